// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colorvalue.h"

// Red is the low byte, green the next byte and blue the third; the top byte is ignored.
QColor colorFromValue(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

quint32 valueFromColor(const QColor &color) {
    // The top byte always comes out zero, and alpha is dropped.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}
