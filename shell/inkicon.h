// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>

// The program's pictures are drawn in one dark ink (InkColor: the strokes of the B, the
// paragraph mark, the align buttons...), which nearly vanishes on a dark theme. An ink icon
// draws that ink in the palette's text colour when the palette is dark, and its other colours
// mirrored from light to dark so that each keeps its contrast with the ink and with each other
// (letters on their plate, the holes of a film strip); at the moment it is painted, so the pictures
// follow a change of theme too. On a light palette they stay as drawn.
QIcon inkIcon(const QString &svgFile);

inline const QColor InkColor = QColor(0x34, 0x49, 0x5e);
// The colour the ink is drawn in on palette.
QColor inkFor(const QPalette &palette);
