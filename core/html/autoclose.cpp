// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/autoclose.h"

#include "core/html/linetags.h"
#include "core/html/vocabulary.h"

#include <QSet>
#include <algorithm>

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the tags of a line after the caret hold the end tag of an element named name that
// the caret stands in, its nested ones of the same name counted.
bool endTagFollows(QStringView rest, LexState state, QStringView name) {
    // Most lines hold no such end tag: a look for its text spares reading their tags.
    if (!rest.contains(QStringLiteral("</") + name.toString(), Qt::CaseInsensitive))
        return false;
    const LineTags after = tagsOfLine(rest, state);
    int depth = 0;
    for (const LineTag &tag : after.tags) {
        if (!sameName(rest.mid(tag.nameStart, tag.nameLength), name))
            continue;
        if (!tag.closing)
            ++depth;
        else if (depth-- == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<TypedInsertion> endTagAfterStartTag(QStringView line, int column,
                                                  LexState lineStart) {
    if (column <= 0 || column > line.size() || line[column - 1] != u'>')
        return std::nullopt;
    const QStringView before = line.first(column);
    const LineTags tags = tagsOfLine(before, lineStart);
    // The > must end the line's last tag: otherwise it is text, or in a comment, a value or a
    // script. A start tag begun on a line above has no name here and is left alone.
    if (tags.tags.isEmpty())
        return std::nullopt;
    const LineTag &tag = tags.tags.last();
    if (tag.closing || tag.end != column || tag.selfClosing)
        return std::nullopt;
    const QStringView name = before.mid(tag.nameStart, tag.nameLength);
    const HtmlElement *element = HtmlVocabulary::instance().element(name);
    if (element && element->isVoid)
        return std::nullopt;
    if (endTagFollows(line.mid(column), tags.after, name))
        return std::nullopt;
    return TypedInsertion{QStringLiteral("</") + name.toString() + u'>', 0};
}

std::optional<OpenElement> innermostOpenElement(const SourceLines &lines, int line, int column,
                                                int budget) {
    if (line < 0 || line >= lines.count)
        return std::nullopt;
    const HtmlVocabulary &vocabulary = HtmlVocabulary::instance();
    // End tags met on the way back whose start tags are still to come, innermost last.
    QStringList pending;
    // The names of the start tags met at the level looked for (no end tag pending): they may
    // have ended an element whose end tag was left out (a div ends a p).
    QSet<QString> levelStarts;
    // The end of a tag whose name is on a line above: read from the line below it.
    bool carriedSelfClosing = false;
    int read = 0;
    for (int l = line; l >= 0; --l) {
        QString text = lines.text(l);
        if (l == line)
            text.truncate(column);
        else if ((read += int(text.size()) + 1) > budget)
            return std::nullopt;
        const LineTags found = tagsOfLine(text, lines.stateBefore(l));
        for (qsizetype k = found.tags.size() - 1; k >= 0; --k) {
            const LineTag &tag = found.tags[k];
            const QString name = text.mid(tag.nameStart, tag.nameLength).toLower();
            const HtmlElement *element = vocabulary.element(name);
            if (tag.closing) {
                if (!element || !element->isVoid)
                    pending << name;
                continue;
            }
            const bool selfClosing = tag.end < 0 ? carriedSelfClosing : tag.selfClosing;
            if (selfClosing || (element && element->isVoid)) {
                if (pending.isEmpty())
                    levelStarts << name;
                continue;
            }
            if (!pending.isEmpty()) {
                // Its end tag, or an end tag that also ended it (</ul> ends an open li);
                // end tags after a match had no start tag and are dropped.
                const qsizetype match = pending.lastIndexOf(name);
                if (match >= 0)
                    pending.resize(match);
                if (pending.isEmpty())
                    levelStarts << name;
                continue;
            }
            if (element && element->optionalEnd &&
                std::any_of(element->closedBy.cbegin(), element->closedBy.cend(),
                            [&](const QString &closer) { return levelStarts.contains(closer); })) {
                levelStarts << name;
                continue;
            }
            const QStringView rest = tag.end < 0 ? QStringView() : QStringView(text).mid(tag.end);
            return OpenElement{text.mid(tag.nameStart, tag.nameLength), l, tag.nameStart,
                               leadingBlanks(text).toString(), tag.end >= 0 && isBlank(rest)};
        }
        if (found.carriedEnd >= 0)
            carriedSelfClosing = found.carriedSelfClosing;
    }
    return std::nullopt;
}

std::optional<OpenElement> elementToEnd(const SourceLines &lines, int line, int column,
                                        int budget) {
    if (line < 0 || line >= lines.count)
        return std::nullopt;
    const QString text = lines.text(line);
    if (column < 2 || column > text.size() || QStringView(text).mid(column - 2, 2) != u"</")
        return std::nullopt;
    if (column < text.size() && isNameChar(text[column]))
        return std::nullopt;
    const QStringView before = QStringView(text).first(column - 2);
    const LexPlace place = placeOf(lexLine(before, lines.stateBefore(line)));
    const bool block = place == LexPlace::Script || place == LexPlace::Style;
    if (place != LexPlace::Text && !(block && isBlank(before)))
        return std::nullopt;
    return innermostOpenElement(lines, line, column - 2, budget);
}

TypedInsertion endTagInsertion(const OpenElement &element, QStringView after) {
    const QString text = after.startsWith(u'>') ? element.name : element.name + u'>';
    return {text, int(text.size())};
}
