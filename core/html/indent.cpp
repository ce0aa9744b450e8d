// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/indent.h"

#include "core/html/linetags.h"
#include "core/html/vocabulary.h"

#include <algorithm>

namespace {

// At least 1, so a width of 0 or less never divides by zero in the tab-stop arithmetic.
int tabWidth(const IndentStyle &style) {
    return std::max(1, style.width);
}

} // namespace

int blanksWidth(QStringView blanks, const IndentStyle &style) {
    const int tab = tabWidth(style);
    int column = 0;
    for (QChar c : blanks)
        column = c == u'\t' ? (column / tab + 1) * tab : column + 1;
    return column;
}

// By default the new line keeps the line's blanks. Only the line's last tag matters, and it must
// be a start tag ended on this line, not written />, followed by nothing but blanks, and a
// non-void block element in the vocabulary.
NewLineIndent indentForNewLine(QStringView before, QStringView after, LexState lineStart,
                               const IndentStyle &style) {
    NewLineIndent out;
    out.indent = leadingBlanks(before).toString();
    const LineTags found = tagsOfLine(before, lineStart);
    if (found.tags.isEmpty())
        return out;
    const LineTag &tag = found.tags.last();
    if (tag.closing || tag.end < 0 || tag.selfClosing || !isBlank(before.mid(tag.end)))
        return out;
    const QStringView name = before.mid(tag.nameStart, tag.nameLength);
    const HtmlElement *element = HtmlVocabulary::instance().element(name);
    if (!element || !element->block || element->isVoid)
        return out;
    const QString base = out.indent;
    out.indent += style.unit();
    // Its end tag right after the caret (as auto-close left it) goes below the new line.
    const QStringView rest = after.mid(leadingBlanks(after).size());
    // The tail check keeps "</divx" from matching div, while "</div>", "</div" and "</div " all
    // match.
    if (rest.startsWith(u"</") && rest.mid(2).startsWith(name, Qt::CaseInsensitive)) {
        const QStringView tail = rest.mid(2 + name.size());
        if (tail.isEmpty() || tail[0] == u'>' || tail[0].isSpace())
            out.closingIndent = base;
    }
    return out;
}

// The start tag's line indent is returned only when it is shallower. If the element's line has 4
// spaces and "</" follows 8, the line gets the 4 spaces back.
std::optional<QString> indentForEndTag(QStringView before, const OpenElement &element,
                                       const IndentStyle &style) {
    if (!before.endsWith(u"</"))
        return std::nullopt;
    const QStringView blanks = before.first(before.size() - 2);
    if (!isBlank(blanks) || !element.endsLine)
        return std::nullopt;
    if (blanksWidth(element.lineIndent, style) >= blanksWidth(blanks, style))
        return std::nullopt;
    return element.lineIndent;
}

QString indentedLine(QStringView line, const IndentStyle &style) {
    if (isBlank(line))
        return line.toString();
    return style.unit() + line.toString();
}

// At most one level is taken off. The loop stops at the first non-blank, or at a tab that would
// pass the level. With width 4, "  \tx" gives "x", 5 spaces give 1 space, and "\t x" gives " x".
QString unindentedLine(QStringView line, const IndentStyle &style) {
    const int level = tabWidth(style);
    int column = 0;
    qsizetype k = 0;
    while (k < line.size() && column < level) {
        const QChar c = line[k];
        if (c != u' ' && c != u'\t')
            break;
        const int next = c == u'\t' ? (column / level + 1) * level : column + 1;
        if (next > level)
            break;
        column = next;
        ++k;
    }
    return line.mid(k).toString();
}
