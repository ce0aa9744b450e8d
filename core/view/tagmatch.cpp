// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/tagmatch.h"

#include <QList>

namespace {

// The place of one tag name in its line, and whether it belongs to an end tag.
struct Tag {
    int start;
    int length;
    bool closing;
};

// The tag names of one line, in order.
QList<Tag> tagsOf(const QString &text, LexState state, LexState *end = nullptr) {
    QList<Span> spans;
    // A name right after </ starts at column 2 or later, which the start >= 2 test relies on
    // before reading the unit before it.
    const LexState after = lexLine(text, state, &spans);
    if (end)
        *end = after;
    QList<Tag> tags;
    for (const Span &span : spans)
        if (span.kind == SpanKind::TagName)
            tags.append({span.start, span.length, span.start >= 2 && text[span.start - 1] == '/'});
    return tags;
}

// Compares without regard to case, since names are taken straight from the page.
bool isVoid(QStringView name) {
    static const QStringView Void[] = {u"area",  u"base",   u"br",    u"col",  u"embed",
                                       u"hr",    u"img",    u"input", u"link", u"meta",
                                       u"param", u"source", u"track", u"wbr",  u"keygen"};
    for (QStringView v : Void)
        if (name.compare(v, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

std::optional<std::pair<TagPlace, TagPlace>> matchTags(const SourceLines &lines, int line,
                                                       int column, int budget) {
    if (line < 0 || line >= lines.count)
        return std::nullopt;
    const QString text = lines.text(line);
    LexState state = lines.stateBefore(line);
    // The state after the caret's line is kept in state, so the forward search can chain it line
    // by line.
    const QList<Tag> here = tagsOf(text, state, &state);
    int index = -1;
    // The last tag whose name contains the column, or ends right at it, wins. Example: for "<a>"
    // the name at 1 of length 1 matches columns 1 and 2.
    for (int k = 0; k < here.size(); ++k)
        if (column >= here[k].start && column <= here[k].start + here[k].length)
            index = int(k);
    if (index < 0)
        return std::nullopt;
    const Tag caret = here[index];
    const QStringView name = QStringView(text).mid(caret.start, caret.length);
    if (isVoid(name))
        return std::nullopt;
    const TagPlace at{line, caret.start, caret.length};

    // Nested tags of the same name count up, their partners down; the partner is the one met
    // at depth zero. Start tags look forward, end tags back.
    int depth = 0;
    // compare() is non-zero when the names differ. A tag of the caret's kind deepens the nesting;
    // one of the other kind at depth 0 is the partner, otherwise it closes one level. Example:
    // caret on the outer <div> of <div><div></div></div>. The inner start tag makes depth 1, the
    // first </div> brings it back to 0, and the second </div> is the partner.
    auto visit = [&](const QString &lineText, const Tag &tag) {
        if (QStringView(lineText).mid(tag.start, tag.length).compare(name, Qt::CaseInsensitive))
            return false;
        if (tag.closing == caret.closing)
            ++depth;
        else if (depth-- == 0)
            return true;
        return false;
    };
    // Counts the characters of each line read beyond the caret's line, plus one for its break. It
    // is checked before each line is read, so the last line read may go past budget.
    int read = 0;
    if (!caret.closing) {
        for (int k = index + 1; k < here.size(); ++k)
            if (visit(text, here[k]))
                return std::pair{at, TagPlace{line, here[k].start, here[k].length}};
        for (int l = line + 1; l < lines.count && read < budget; ++l) {
            const QString next = lines.text(l);
            read += int(next.size()) + 1;
            for (const Tag &tag : tagsOf(next, state, &state))
                if (visit(next, tag))
                    return std::pair{at, TagPlace{l, tag.start, tag.length}};
        }
    } else {
        for (int k = index - 1; k >= 0; --k)
            if (visit(text, here[k]))
                return std::pair{at, TagPlace{line, here[k].start, here[k].length}};
        for (int l = line - 1; l >= 0 && read < budget; --l) {
            const QString previous = lines.text(l);
            read += int(previous.size()) + 1;
            // States only run forward, so each earlier line is lexed from its own stateBefore. Its
            // tags are then visited right to left.
            const QList<Tag> tags = tagsOf(previous, lines.stateBefore(l));
            for (auto tag = tags.crbegin(); tag != tags.crend(); ++tag)
                if (visit(previous, *tag))
                    return std::pair{at, TagPlace{l, tag->start, tag->length}};
        }
    }
    return std::nullopt;
}
