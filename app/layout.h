#pragma once

#include <QRect>

// Window n of count when count windows share area: stacked one above the other at full
// width, or side by side at full height. The last one takes what rounding leaves.
QRect tileRect(const QRect &area, int count, int index, bool stacked);
