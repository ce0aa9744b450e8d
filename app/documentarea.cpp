/*
 * Paints the document area's background as one pixmap of the viewport's size: the back colour
 * fills it and, if a picture is set, the picture is drawn centred on top. A picture larger than
 * the viewport is scaled down, keeping its aspect ratio, and a smaller one is never enlarged. Each
 * setter and every resize redraws the pixmap at once, so the background always matches the current
 * colour, picture and size.
 */
#include "app/documentarea.h"

#include <QPainter>

DocumentArea::DocumentArea(QWidget *parent) : QMdiArea(parent) {
    setObjectName(QStringLiteral("mdiArea"));
    repaintBackground();
}

void DocumentArea::setBackColor(const QColor &color) {
    m_color = color;
    repaintBackground();
}

void DocumentArea::setPicture(const QPixmap &picture) {
    m_picture = picture;
    repaintBackground();
}

void DocumentArea::resizeEvent(QResizeEvent *event) {
    QMdiArea::resizeEvent(event);
    repaintBackground();
}

void DocumentArea::repaintBackground() {
    // Kept at least 1×1, because the viewport can still be empty before the window is first laid
    // out.
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    QPixmap canvas(size);
    canvas.fill(m_color);
    if (!m_picture.isNull()) {
        QPainter painter(&canvas);
        // A picture that fits keeps its own size. For example, 800×600 in a 400×400 viewport is
        // scaled to 400×300 and drawn 50 pixels from the top.
        const QPixmap shown =
            m_picture.size().boundedTo(size) == m_picture.size()
                ? m_picture
                : m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2,
                           shown);
    }
    setBackground(canvas);
}
