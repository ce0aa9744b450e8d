// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/linkhistory.h"

// A row of blanks alone is dropped, but a kept row keeps its text as stored, so " a.html" comes
// back with its leading blank.
QStringList linkEntries(const QList<LinkRow> &rows) {
    QStringList entries;
    for (const LinkRow &row : rows)
        if (!row.text.trimmed().isEmpty())
            entries << row.text;
    return entries;
}

QList<LinkRow> linkRows(const QStringList &entries) {
    QList<LinkRow> rows;
    // One more than the entries, for the empty row added last, which is there even when entries is
    // empty.
    rows.reserve(entries.size() + 1);
    for (const QString &entry : entries)
        rows.append({0, entry});
    rows.append(LinkRow{});
    return rows;
}

QString linkStartTag(MarkupStyle style, const QString &address) {
    return startTagOpen(style, u"a") + attribute(style, u"href", address, ClassicValue::AsTyped) +
           QLatin1Char('>');
}

QString linkEndTag(MarkupStyle style) {
    return endTag(style, u"a");
}
