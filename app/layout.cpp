/*
 * Splits the area's height (stacked) or its width into count bands using integer division, so that
 * neighbouring bands meet exactly. For example, 100 split into 3 gives 0–33, 33–66 and 66–100.
 */
#include "app/layout.h"

QRect tileRect(const QRect &area, int count, int index, bool stacked) {
    if (count <= 0)
        return area;
    const int total = stacked ? area.height() : area.width();
    const int from = total * index / count;
    const int to = total * (index + 1) / count;
    return stacked ? QRect(area.left(), area.top() + from, area.width(), to - from)
                   : QRect(area.left() + from, area.top(), to - from, area.height());
}
