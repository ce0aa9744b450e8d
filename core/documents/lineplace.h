// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>

// A place in a page as the user types it into Go to Line: "12" or "12:5" (line and column,
// both from 1). Numbers are taken as typed, however large or small (the editor clamps them to
// the page); anything else is no place.
struct LinePlace {
    int line = 1;
    int column = 1;
    bool operator==(const LinePlace &) const = default;
};
std::optional<LinePlace> parseLinePlace(QStringView text);
