// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documentarea.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "shell/colorvalue.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// The SVG is drawn at its own size, or at 640 by 400 when it gives none, on a transparent pixmap
// so the back colour shows around and through it.
QPixmap builtInBackground() {
    QSvgRenderer svg(QStringLiteral(":/icons/background.svg"));
    QPixmap picture(svg.defaultSize().isValid() ? svg.defaultSize() : QSize(640, 400));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}
} // namespace

// m_picture is set in the initializer list because repaintBackground reads it. m_color starts as
// black.
DocumentArea::DocumentArea(QWidget *parent) : QMdiArea(parent), m_picture(builtInBackground()) {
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

void DocumentArea::SetPreference(AppContext &context) {
    // Each setting is applied in its own step. The user's picture step throws FileNotFound for a
    // missing path, and PathFileAccess for something that is not a regular file or does not load.
    runProcedure(context.services, QStringLiteral("SetPreference"), [&](Procedure &p) {
        const SettingsRecord &s = context.settings;
        p.step([&] { setBackColor(colorFromValue(quint32(s.glBackColor))); });
        // A nonzero giShowColorOnly wins over any picture choice and clears the picture.
        if (s.giShowColorOnly != 0) {
            p.step([&] { setPicture({}); });
        } else if (s.giDefaultImage == 0) {
            p.step([&] {
                QPixmap picture;
                // An empty gsImage leaves picture null, so only the colour is shown.
                if (!s.gsImage.isEmpty()) {
                    // Only a regular file: reading a pipe or a device would wait forever.
                    const QFileInfo file(s.gsImage);
                    if (!file.exists())
                        throw Failure::make(Err::FileNotFound, s.gsImage);
                    if (!file.isFile() || !picture.load(s.gsImage))
                        throw Failure::make(Err::PathFileAccess, s.gsImage);
                }
                setPicture(picture);
            });
        } else if (!hasPicture()) {
            // The built-in picture comes back at once when it is chosen again.
            p.step([&] { setPicture(builtInBackground()); });
        }
    });
}

void DocumentArea::resizeEvent(QResizeEvent *event) {
    QMdiArea::resizeEvent(event);
    repaintBackground();
}

void DocumentArea::repaintBackground() {
    // The size is at least 1 by 1, so the canvas is never a null pixmap while the viewport has no
    // size yet.
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    QPixmap canvas(size);
    canvas.fill(m_color);
    if (!m_picture.isNull()) {
        QPainter painter(&canvas);
        // A picture that fits in both directions is drawn at its own size, otherwise it is scaled
        // down keeping its shape. For example, 800 by 600 in a 400 by 400 view becomes 400 by 300,
        // drawn at y 50.
        const QPixmap shown =
            m_picture.size().boundedTo(size) == m_picture.size()
                ? m_picture
                : m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2,
                           shown);
    }
    setBackground(canvas);
}

void DocumentArea::setDropTest(std::function<bool(const QMimeData *)> test) {
    // Drops are accepted on the viewport only once a test exists.
    m_takesDrop = std::move(test);
    viewport()->setAcceptDrops(true);
}

bool DocumentArea::takeDrop(QDropEvent *event) const {
    // Only where no document window lies under the pointer: a window's frame is not the area.
    if (!m_takesDrop || viewport()->childAt(event->position().toPoint()) ||
        !m_takesDrop(event->mimeData()))
        return false;
    event->setDropAction(Qt::CopyAction); // never a move, which would take the file away
    event->accept();
    return true;
}

void DocumentArea::dragEnterEvent(QDragEnterEvent *event) {
    // Ignoring tells the drag that this spot takes nothing, so the pointer shows no drop there.
    if (!takeDrop(event))
        event->ignore();
}

void DocumentArea::dragMoveEvent(QDragMoveEvent *event) {
    if (!takeDrop(event))
        event->ignore();
}

void DocumentArea::dropEvent(QDropEvent *event) {
    // The drop is checked again at its final position before itemDropped is emitted.
    if (takeDrop(event))
        emit itemDropped(event->mimeData());
}
