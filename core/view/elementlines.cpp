// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/elementlines.h"

#include "core/view/htmllexer.h"

#include <algorithm>

namespace {

bool isVoid(QStringView name) {
    static const QStringView Void[] = {u"area",  u"base",   u"br",    u"col",  u"embed",
                                       u"hr",    u"img",    u"input", u"link", u"meta",
                                       u"param", u"source", u"track", u"wbr",  u"keygen"};
    return std::find(std::begin(Void), std::end(Void), name) != std::end(Void);
}

// Elements whose end tag the source often leaves out: a second one of the same name ends the
// first, as the browser does, so that lists and paragraphs do not nest deeper and deeper.
bool endsItsTwin(QStringView name) {
    static const QStringView Twins[] = {u"p", u"li", u"option", u"dt", u"dd", u"tr", u"td", u"th"};
    return std::find(std::begin(Twins), std::end(Twins), name) != std::end(Twins);
}

// How far down the open elements an end tag looks for its start: a stray end tag in a page of
// thousands of unclosed elements costs no more than this.
constexpr int EndTagReach = 64;

} // namespace

ElementLines ElementLines::read(QStringView text) {
    ElementLines result;
    QHash<QString, int> nameIndex;
    std::vector<int> counts; // start tags seen, by name
    std::vector<Entry> open; // the elements open, innermost last
    QList<Span> spans;
    LexState state = PageStart;
    qsizetype from = 0;
    const qsizetype size = text.size();
    while (from <= size) {
        qsizetype end = from;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(from, end - from);
        spans.clear();
        state = lexLine(line, state, &spans);
        Entry entry = open.empty() ? Entry{} : open.back();
        bool startSeen = false;
        for (const Span &span : std::as_const(spans)) {
            if (span.kind != SpanKind::TagName || span.start == 0 || span.length == 0)
                continue;
            const QString name = line.sliced(span.start, span.length).toString().toLower();
            if (line[span.start - 1] == u'/') { // an end tag
                for (int k = int(open.size()) - 1; k >= 0 && k >= int(open.size()) - EndTagReach;
                     --k) {
                    if (result.m_names[open[k].name] == name) {
                        open.resize(k);
                        break;
                    }
                }
                continue;
            }
            auto found = nameIndex.constFind(name);
            if (found == nameIndex.cend()) {
                found = nameIndex.insert(name, int(result.m_names.size()));
                result.m_names << name;
                counts.push_back(0);
            }
            const Entry element{qint32(*found), qint32(counts[*found]++)};
            if (!startSeen) {
                entry = element;
                startSeen = true;
            }
            if (!open.empty() && open.back().name == element.name && endsItsTwin(name))
                open.pop_back();
            if (!isVoid(name))
                open.push_back(element);
        }
        result.m_lines.push_back(entry);
        if (end >= size)
            break;
        from = end + (text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n' ? 2 : 1);
    }
    return result;
}

ElementPlace ElementLines::at(int line) const {
    if (line < 1 || line > lineCount())
        return {};
    const Entry &entry = m_lines[line - 1];
    if (entry.name < 0)
        return {};
    return {m_names[entry.name], entry.ordinal};
}
