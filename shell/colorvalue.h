// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Colour values of the settings and the tag engine (0x00BBGGRR) to and from QColor.
QColor colorFromValue(quint32 value);
quint32 valueFromColor(const QColor &color);
