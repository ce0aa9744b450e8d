// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/lineplace.h"

#include <QString>
#include <limits>

namespace {
std::optional<int> number(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Clamped at each digit so the value never overflows: "99999999999" gives 2147483647;
        // signs and inner spaces make no number.
        value = qMin<qint64>(value * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(value);
}
} // namespace

std::optional<LinePlace> parseLinePlace(QStringView text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Only the first colon splits, so "3:4:5" is no place.
    const auto line = number(colon < 0 ? text : text.first(colon));
    if (!line)
        return std::nullopt;
    // Without a colon the column is 1; "12:" is no place, its empty column being no number.
    if (colon < 0)
        return LinePlace{*line, 1};
    const auto column = number(text.sliced(colon + 1));
    if (!column)
        return std::nullopt;
    return LinePlace{*line, *column};
}
