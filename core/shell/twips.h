// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>
#include <utility>

// Layout is reckoned in twips (1440 to the inch) and converted at the widget boundary.
namespace Twips {
constexpr int PerInch = 1440;

inline int toPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / PerInch));
}
inline int fromPixels(double pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * PerInch / dpi));
}

// Where a window of the given size is centred on the screen, or nothing when it does not fit
// inside the screen in both directions (it then stays where it is).
inline std::optional<std::pair<double, double>> centred(double screenWidth, double screenHeight,
                                                        double width, double height) {
    if (screenWidth > width && screenHeight > height)
        return std::pair{(screenWidth - width) / 2, (screenHeight - height) / 2};
    return std::nullopt;
}
} // namespace Twips
