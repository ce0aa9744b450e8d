// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/twipspanel.h"

#include "core/shell/twips.h"

// Raised panel frame; the name given becomes its object name.
TwipsPanel::TwipsPanel(const QString &name, QWidget *parent) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

// Rounding is left to Twips::toPixels, and the horizontal logical DPI also serves for tops and
// heights.
int TwipsPanel::toPixels(double twips) const {
    return Twips::toPixels(twips, logicalDpiX());
}

// The inverse of toPixels, without rounding: pixels × Twips::PerInch ÷ logical DPI. At 96 DPI, 96
// pixels give one inch's worth of twips.
double TwipsPanel::toTwips(int pixels) const {
    return pixels * double(Twips::PerInch) / logicalDpiX();
}

// Placing the same child again replaces its stored rectangle, since m_places is keyed by the
// widget pointer.
void TwipsPanel::place(QWidget *child, double left, double top, double width, double height) {
    child->setParent(this);
    m_places.insert(child, QRectF(left, top, width, height));
    apply(child);
}

// Meant for a child already placed: its top and size stay, and only the left edge moves.
void TwipsPanel::setLeft(QWidget *child, double left) {
    m_places[child].moveLeft(left);
    apply(child);
}

void TwipsPanel::setWidth(QWidget *child, double width) {
    m_places[child].setWidth(width);
    apply(child);
}

// A stored width or height of 0 or less falls back to the child's sizeHint in that direction.
void TwipsPanel::apply(QWidget *child) {
    const QRectF r = m_places.value(child);
    const QSize preferred = child->sizeHint();
    const QSize size(r.width() > 0 ? toPixels(r.width()) : preferred.width(),
                     r.height() > 0 ? toPixels(r.height()) : preferred.height());
    // Fixed, so that no widget of its own accord (a toolbar laying itself out) leaves its place.
    child->setFixedSize(size);
    child->move(toPixels(r.left()), toPixels(r.top()));
}
