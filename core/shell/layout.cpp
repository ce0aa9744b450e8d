// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/layout.h"

#include "core/shell/failure.h"

#include <cmath>
#include <limits>

// Each edge is placed at total * index / count in integer arithmetic, so neighbours meet without
// gaps. Example: a width of 100 over 3 windows gives spans 0–33, 33–66 and 66–100, and the last
// takes 34. A count of zero or less returns the whole area.
QRect tileRect(const QRect &area, int count, int index, bool stacked) {
    if (count <= 0)
        return area;
    const int total = stacked ? area.height() : area.width();
    const int from = total * index / count;
    const int to = total * (index + 1) / count;
    return stacked ? QRect(area.left(), area.top() + from, area.width(), to - from)
                   : QRect(area.left() + from, area.top(), to - from, area.height());
}

namespace MainLayout {

namespace {
// Rounds half to even and throws an Overflow failure when the result does not fit a 32-bit int,
// instead of casting out of range.
int toInteger(double value) {
    const double rounded = std::nearbyint(value); // half to even
    if (rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        throw Failure::make(Err::Overflow);
    return static_cast<int>(rounded);
}
} // namespace

TopPanel topPanel(double windowWidth) {
    const int w = static_cast<int>(std::lround(windowWidth));
    return {w, w - (TestButtonWidth + 180), w - 900};
}

FilePanel moveSeparator(int panelWidth, double delta, double rowWidth) {
    int width = toInteger(panelWidth + delta);
    // The separator, the right-hand panel and the document area's minimum come off the row.
    // Example: a row of 5000 twips leaves 5000 − 2010 = 2990 for the panel.
    const double room = rowWidth - (SeparatorWidth + RightPanelWidth + MinDocumentArea);
    if (width > room)
        width = toInteger(room);
    return filePanelOf(width);
}

FilePanel filePanelOf(int width) {
    // A drag far to the left hides the panel; it keeps no negative width.
    width = std::max(width, 0);
    // The logo is centred in the panel, so its left edge may be negative when the panel is
    // narrower than the logo.
    return {width, width >= MinFilePanel, (width - LogoSize) / 2.0};
}

TabSwitch tabClick(int shown, int tab, const QString &key) {
    const int k = tab - 1;
    return {k, shown != k ? shown : -1, key == QLatin1String("tag"), key == QLatin1String("icon")};
}

} // namespace MainLayout
