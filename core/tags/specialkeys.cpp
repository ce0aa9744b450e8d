// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/specialkeys.h"

#include <QStringList>
#include <array>

namespace {
struct Row {
    const char *key;
    SpecialKey special;
};

// Java numbers run from 1 to 10 and Hot Stuff numbers from 1 to 12, matching snippetCount, so
// every number names a snippet that exists. Keys are stored in lower case, and some hold an inner
// blank.
constexpr std::array<Row, 26> Table{{
    {"quickstart", {SpecialKey::QuickStart, 0}},
    {"color", {SpecialKey::Color, 0}},
    {"image", {SpecialKey::Image, 0}},
    {"href", {SpecialKey::Href, 0}},
    {"ad space", {SpecialKey::Java, 1}},
    {"banner", {SpecialKey::Java, 2}},
    {"background", {SpecialKey::Java, 3}},
    {"clock", {SpecialKey::Java, 4}},
    {"confirm", {SpecialKey::Java, 5}},
    {"modified", {SpecialKey::Java, 6}},
    {"mouseover", {SpecialKey::Java, 7}},
    {"scroll", {SpecialKey::Java, 8}},
    {"frame on", {SpecialKey::Java, 9}},
    {"goto box", {SpecialKey::Java, 10}},
    {"hottable", {SpecialKey::HotStuff, 1}},
    {"hotserverpull", {SpecialKey::HotStuff, 2}},
    {"hothtmlmouseover", {SpecialKey::HotStuff, 3}},
    {"hotmailform", {SpecialKey::HotStuff, 4}},
    {"hotlowsource", {SpecialKey::HotStuff, 5}},
    {"hotframe", {SpecialKey::HotStuff, 6}},
    {"hotfontstyle", {SpecialKey::HotStuff, 7}},
    {"hotdirectory", {SpecialKey::HotStuff, 8}},
    {"hotimagemap", {SpecialKey::HotStuff, 9}},
    {"hotbutton", {SpecialKey::HotStuff, 10}},
    {"hotbackgroundsound", {SpecialKey::HotStuff, 11}},
    {"hottwobackground", {SpecialKey::HotStuff, 12}},
}};
} // namespace

SpecialKey specialKeyFor(const QString &key) {
    // Only letter case is folded: "Clock" gives {Java, 4}, but " clock" matches no row and gets
    // the default {None, 0}. The search runs linearly over the 26 rows.
    const QString lower = key.toLower();
    for (const Row &row : Table) {
        if (lower == QLatin1String(row.key))
            return row.special;
    }
    return {};
}

QStringList specialKeys() {
    QStringList keys;
    // Keys come out as stored, in table order.
    for (const Row &row : Table)
        keys << QString::fromLatin1(row.key);
    return keys;
}
