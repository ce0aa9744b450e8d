// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colorpanel.h"

#include "dialogs/dialogframe.h"
#include "shell/colorvalue.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ColorPanel::ColorPanel(const QString &name, QWidget *parent) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Sets the palette's Window role at once, so the panel shows black before any colour is given.
    setShownColor(0);
}

void ColorPanel::setShownColor(quint32 color) {
    // The top byte is dropped, so shownColor() returns the 0x00BBGGRR bits alone.
    m_shown = color & 0x00FFFFFFu;
    setRoleColor(this, QPalette::Window, m_shown);
}

QSize ColorPanel::sizeHint() const {
    const int line = fontMetrics().height();
    // Four text lines wide and one line plus 8 pixels high, scaling with the font.
    return {line * 4, line + 8};
}

void ColorPanel::mousePressEvent(QMouseEvent *event) {
    // Only the left button sinks the panel; every press still reaches QFrame.
    if (event->button() == Qt::LeftButton)
        setFrameShadow(QFrame::Sunken);
    QFrame::mousePressEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    setFrameShadow(QFrame::Raised);
    // Releasing outside the panel raises it again without a click. Left releases are not passed on
    // to QFrame.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColorPanel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad carries KeypadModifier. Keys with any other modifier go on to
        // QFrame.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

void ColorPanel::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus mark in the colour's opposite, so that it shows on any colour.
    QPainter painter(this);
    const QColor shown = colorFromValue(m_shown);
    // Black on colours with a lightness above 128, white on the rest.
    painter.setPen(QPen(shown.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(2, 2, -3, -3));
}
