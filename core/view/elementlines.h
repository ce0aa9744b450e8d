// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// An element of a page as the browser's document finds it again: its name in lower case and
// how many elements of that name start before it in the source, which is its index in
// document.getElementsByTagName(name). Counting by name keeps the place right where the
// browser adds elements the source leaves out (html, head, body, tbody).
struct ElementPlace {
    QString name;
    int ordinal = -1;
    bool valid() const { return ordinal >= 0; }
    bool operator==(const ElementPlace &) const = default;
};

// Which element each line of a page belongs to, read once with the lexer so that the caret's
// line is looked up at once: the first element that starts on the line, else the innermost
// element still open where the line starts.
class ElementLines {
public:
    // text's lines end with CR LF, LF or CR.
    static ElementLines read(QStringView text);

    // line counts from 1; a line past the end, or one outside every element, has none.
    ElementPlace at(int line) const;
    int lineCount() const { return int(m_lines.size()); }

private:
    struct Entry {
        qint32 name = -1; // in m_names; -1: no element
        qint32 ordinal = 0;
    };
    QStringList m_names;
    std::vector<Entry> m_lines;
};
