// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/htmllexer.h"

#include <array>

namespace {

// A state packs where the lexer is (mode), which element the tag being read opens, where it
// is inside a SCRIPT or STYLE block's code, and how deep a STYLE block's braces go.
enum Mode {
    // Text is 0, so PageStart, also 0, starts a page in text, with no element pending, plain code
    // and brace depth 0. The ten modes fit in the four bits that ModeBits masks.
    Text,
    InTag,       // between a tag's attributes
    AfterName,   // after an attribute's name: an = may follow
    BeforeValue, // after the =
    ValueDq,
    ValueSq,
    InComment,
    Declaration,
    ScriptCode,
    StyleCode,
};
// Stored in the two bits above the mode. It is non-Other only while a SCRIPT or STYLE start tag is
// being read, between its name and its closing >.
enum Element { Other, ScriptElement, StyleElement };
// Stored in three bits. Template is never reset at a line's end by run(), so a backtick string
// carries over line breaks freely, as does a block comment.
enum Code { Plain, BlockComment, StringDq, StringSq, Template };

// Bits 0-3 hold the mode, 4-5 the element, 6-8 the code and 9-11 the depth. Example: a line ending
// inside a double-quoted string of a STYLE block two braces deep packs StyleCode 9 | StringDq 2 <<
// 6 | 2 << 9 = 9 + 128 + 1024 = 1161.
constexpr int ModeBits = 0xF, ElementShift = 4, CodeShift = 6, DepthShift = 9;

bool isSpace(char16_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char16_t c) {
    return c >= '0' && c <= '9';
}
// Digits count too, so a number such as 42 is read as one word. Any code unit from 0x80 up counts,
// so non-ASCII identifiers stay whole.
bool isWordChar(char16_t c) {
    return isLetter(c) || isDigit(c) || c == '_' || c == '$' || c >= 0x80;
}
// Folds ASCII letters only; every word compared through at() is written in lower case to match.
char16_t lower(char16_t c) {
    return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c;
}

// Compared with == in script(), so case matters: Return is not marked as a keyword.
const std::array<QStringView, 42> ScriptKeywords = {
    u"async",    u"await",      u"break",   u"case",   u"catch",    u"class", u"const",
    u"continue", u"debugger",   u"default", u"delete", u"do",       u"else",  u"export",
    u"extends",  u"false",      u"finally", u"for",    u"function", u"if",    u"import",
    u"in",       u"instanceof", u"let",     u"new",    u"null",     u"of",    u"return",
    u"static",   u"super",      u"switch",  u"this",   u"throw",    u"true",  u"try",
    u"typeof",   u"undefined",  u"var",     u"void",   u"while",    u"with",  u"yield",
};

// One Lexer reads one line. The constructor unpacks the state into mode, element, code and depth.
// run() then dispatches on mode until the cursor i reaches the line's end. Each handler either
// consumes text or switches mode, so that another handler consumes it on the next turn.
class Lexer {
public:
    Lexer(QStringView line, LexState state, QList<Span> *spans)
        : s(line.utf16()), n(int(line.size())), out(spans), mode(state & ModeBits),
          element((state >> ElementShift) & 3), code((state >> CodeShift) & 7),
          depth((state >> DepthShift) & 7) {}

    // Every handler stops at n, so a construct cut by the line's end leaves its mode set, and the
    // packed result carries it into the next line.
    LexState run() {
        while (i < n) {
            switch (mode) {
            case Text:
                text();
                break;
            case InTag:
                inTag();
                break;
            case AfterName:
                afterName();
                break;
            case BeforeValue:
                beforeValue();
                break;
            case ValueDq:
                quoted(u'"');
                break;
            case ValueSq:
                quoted(u'\'');
                break;
            case InComment:
                untilEnd(u"-->", SpanKind::Comment, Text);
                break;
            case Declaration:
                untilEnd(u">", SpanKind::Doctype, Text);
                break;
            case ScriptCode:
            case StyleCode:
                rawText();
                break;
            }
        }
        // A string goes on over a line break only after a backslash.
        if ((code == StringDq || code == StringSq) && !(n > 0 && s[n - 1] == '\\'))
            code = Plain;
        // Repacks the four fields in the layout that the constructor unpacks. Equal results
        // therefore mean the next line is read identically.
        return mode | element << ElementShift | code << CodeShift | depth << DepthShift;
    }

private:
    // Does nothing without a span list or for an empty range. A range that continues the last span
    // of the same kind extends it. Example: Script 0..1 followed by Script 1..2 becomes one span
    // 0..2.
    void mark(int from, int to, SpanKind kind) {
        if (!out || to <= from)
            return;
        if (!out->isEmpty()) {
            Span &last = out->last();
            if (last.kind == kind && last.start + last.length == from) {
                last.length = to - last.start;
                return;
            }
        }
        out->append({from, to - from, kind});
    }
    // Checks the bounds first. Only the source side is folded, which is why word must already be
    // lower case.
    bool at(int k, QStringView word) const { // case-insensitive, word in lower case
        if (k + word.size() > n)
            return false;
        for (qsizetype j = 0; j < word.size(); ++j)
            if (lower(s[k + j]) != word[j])
                return false;
        return true;
    }
    // The first unit is compared exactly before at() folds the rest. This suits words that begin
    // with punctuation, as every word passed here does: "-->", ">", "</script", "</style".
    int find(int from, QStringView word) const {
        for (int k = from; k < n; ++k)
            if (s[k] == word[0] && at(k, word))
                return k;
        return -1;
    }

    // Plain text is skipped without a span, up to the next < or &.
    void text() {
        while (i < n && s[i] != '<' && s[i] != '&')
            ++i;
        if (i >= n)
            return;
        if (s[i] == '&') {
            entity();
            return;
        }
        if (at(i, u"<!--")) {
            mark(i, i + 4, SpanKind::Comment);
            i += 4;
            mode = InComment;
        } else if (i + 1 < n && (s[i + 1] == '!' || s[i + 1] == '?')) {
            mode = Declaration;
        } else if (i + 2 < n && s[i + 1] == '/' && isLetter(s[i + 2])) {
            mark(i, i + 2, SpanKind::Bracket);
            i += 2;
            tagName(false);
        } else if (i + 1 < n && isLetter(s[i + 1])) {
            mark(i, i + 1, SpanKind::Bracket);
            ++i;
            tagName(true);
        } else {
            // Only the < is consumed. The rest of the line goes back through text().
            ++i; // a lone < is text
        }
    }
    // Accepts &name;, &#digits; and &#xhex; with at least one letter or digit before the ;.
    // Example: "&#xA0;" steps k over # and x to 3, the name runs 3..5, s[5] is ;, and 0..6 is
    // marked. Anything else consumes only the & as plain text.
    void entity() {
        int k = i + 1;
        if (k < n && s[k] == '#') {
            ++k;
            if (k < n && lower(s[k]) == 'x')
                ++k;
        }
        const int nameStart = k;
        // Stops 40 units after the &, so a long run of letters without a ; costs little.
        while (k < n && k - i < 40 && (isLetter(s[k]) || isDigit(s[k])))
            ++k;
        if (k > nameStart && k < n && s[k] == ';') {
            mark(i, k + 1, SpanKind::Entity);
            i = k + 1;
        } else {
            ++i;
        }
    }
    // The name ends at a space, > or /, or at the line's end; in that last case mode InTag carries
    // over. Only start tags set element, so </script> never opens a block.
    void tagName(bool opening) {
        const int start = i;
        while (i < n && !isSpace(s[i]) && s[i] != '>' && s[i] != '/')
            ++i;
        mark(start, i, SpanKind::TagName);
        const QStringView name(s + start, i - start);
        element = Other;
        if (opening && name.compare(u"script", Qt::CaseInsensitive) == 0)
            element = ScriptElement;
        else if (opening && name.compare(u"style", Qt::CaseInsensitive) == 0)
            element = StyleElement;
        mode = InTag;
    }
    void inTag() {
        while (i < n && isSpace(s[i]))
            ++i;
        if (i >= n)
            return;
        // Both > and /> end the tag. For a SCRIPT or STYLE start tag this switches into its block.
        if (s[i] == '>' || (s[i] == '/' && i + 1 < n && s[i + 1] == '>')) {
            const int end = s[i] == '>' ? i + 1 : i + 2;
            mark(i, end, SpanKind::Bracket);
            i = end;
            // As browsers read it: a SCRIPT or STYLE start tag opens its block even when
            // written as />.
            mode = element == ScriptElement  ? ScriptCode
                   : element == StyleElement ? StyleCode
                                             : Text;
            // The block starts clean, whatever the code and depth fields held before.
            element = Other;
            code = Plain;
            depth = 0;
            return;
        }
        // A / not followed by > is skipped without a span.
        if (s[i] == '/') {
            ++i;
            return;
        }
        // The first unit is taken even when it is =, so a stray = cannot stop the cursor from
        // moving.
        const int start = i++;
        while (i < n && !isSpace(s[i]) && s[i] != '>' && s[i] != '/' && s[i] != '=')
            ++i;
        mark(start, i, SpanKind::AttributeName);
        mode = AfterName;
    }
    // Without an = the mode drops back to InTag without consuming anything, and InTag reads the
    // next attribute.
    void afterName() {
        while (i < n && isSpace(s[i]))
            ++i;
        if (i >= n)
            return;
        if (s[i] == '=') {
            ++i;
            mode = BeforeValue;
        } else {
            mode = InTag;
        }
    }
    void beforeValue() {
        while (i < n && isSpace(s[i]))
            ++i;
        if (i >= n)
            return;
        if (s[i] == '"' || s[i] == '\'') {
            mode = s[i] == '"' ? ValueDq : ValueSq;
            mark(i, i + 1, SpanKind::AttributeValue);
            ++i;
            return;
        }
        // An = followed at once by > has no value. InTag then sees the > and closes the tag.
        if (s[i] == '>') {
            mode = InTag;
            return;
        }
        // An unquoted value stops only at a space or >. Example: in href=a/> the value is "a/" and
        // the > closes the tag.
        const int start = i;
        while (i < n && !isSpace(s[i]) && s[i] != '>')
            ++i;
        mark(start, i, SpanKind::AttributeValue);
        mode = InTag;
    }
    // The span includes the closing quote. When the line ends first, the mode stays ValueDq or
    // ValueSq, so the next line goes on inside the value.
    void quoted(char16_t quote) {
        const int start = i;
        while (i < n && s[i] != quote)
            ++i;
        if (i < n) {
            ++i;
            mode = InTag;
        }
        mark(start, i, SpanKind::AttributeValue);
    }
    // Consumes through the terminator, or to the line's end if it is missing. The mode changes
    // only when the terminator is found.
    void untilEnd(QStringView end, SpanKind kind, int next) {
        const int start = i;
        const int found = find(i, end);
        i = found < 0 ? n : found + int(end.size());
        if (found >= 0)
            mode = next;
        mark(start, i, kind);
    }

    // A SCRIPT or STYLE block runs to its end tag, whatever its code says.
    void rawText() {
        const QStringView endTag = mode == ScriptCode ? QStringView(u"</script") : u"</style";
        int end = i;
        // A match counts only when followed by a space, >, / or the line's end. Example: </scripts
        // is skipped, and the search resumes one unit later through ++end.
        for (;; ++end) {
            end = find(end, endTag);
            if (end < 0) {
                end = n;
                break;
            }
            const int after = end + int(endTag.size());
            if (after >= n || isSpace(s[after]) || s[after] == '>' || s[after] == '/')
                break;
        }
        // Only the code before the end tag is read here. The end tag itself is left for text(),
        // which marks its </ and name once the mode is reset.
        if (mode == ScriptCode)
            script(end);
        else
            style(end);
        // end < n means an end tag was found on this line. Otherwise code and depth carry on into
        // the next line of the block.
        if (end < n) {
            mode = Text;
            code = Plain;
            depth = 0;
        }
    }

    // Comments, strings and keywords of the code in [i, end).
    void script(int end) {
        while (i < end) {
            const char16_t c = s[i];
            if (code == BlockComment) {
                blockComment(end, SpanKind::ScriptComment);
            } else if (code != Plain) {
                quoted(end, SpanKind::ScriptString);
            } else if (c == '/' && i + 1 < end && s[i + 1] == '/') {
                mark(i, end, SpanKind::ScriptComment);
                i = end;
            } else if (c == '/' && i + 1 < end && s[i + 1] == '*') {
                mark(i, i + 2, SpanKind::ScriptComment);
                i += 2;
                code = BlockComment;
            } else if (c == '"' || c == '\'' || c == '`') {
                code = c == '"' ? StringDq : c == '\'' ? StringSq : Template;
                mark(i, i + 1, SpanKind::ScriptString);
                ++i;
            } else if (isWordChar(c)) {
                const int start = i;
                while (i < end && isWordChar(s[i]))
                    ++i;
                const QStringView word(s + start, i - start);
                bool keyword = false;
                // A linear scan over the 42 words for each word read.
                for (QStringView k : ScriptKeywords)
                    keyword = keyword || word == k;
                mark(start, i, keyword ? SpanKind::ScriptKeyword : SpanKind::Script);
            } else {
                mark(i, i + 1, SpanKind::Script);
                ++i;
            }
        }
    }
    // The rest of a /* comment, to its end or the end of the range.
    void blockComment(int end, SpanKind kind) {
        const int start = i;
        while (i < end && !(s[i] == '*' && i + 1 < end && s[i + 1] == '/'))
            ++i;
        if (i < end) {
            i += 2;
            code = Plain;
        }
        mark(start, i, kind);
    }
    // The rest of a string opened by the quote that code names, escapes stepped over.
    void quoted(int end, SpanKind kind) {
        // Template strings end at a backtick.
        const char16_t quote = code == StringDq ? '"' : code == StringSq ? '\'' : '`';
        const int start = i;
        while (i < end && s[i] != quote)
            i += s[i] == '\\' ? 2 : 1;
        if (i < end) {
            ++i;
            code = Plain;
        } else {
            i = end;
        }
        mark(start, i, kind);
    }

    // Unlike script(), there are no // comments and no template strings here.
    void style(int end) {
        while (i < end) {
            const char16_t c = s[i];
            if (code == BlockComment) {
                blockComment(end, SpanKind::StyleComment);
            } else if (code == StringDq || code == StringSq) {
                quoted(end, SpanKind::StyleString);
            } else if (c == '/' && i + 1 < end && s[i + 1] == '*') {
                mark(i, i + 2, SpanKind::StyleComment);
                i += 2;
                code = BlockComment;
            } else if (c == '"' || c == '\'') {
                code = c == '"' ? StringDq : StringSq;
                mark(i, i + 1, SpanKind::StyleString);
                ++i;
            } else if (c == '@' || (c == '!' && at(i, u"!important"))) {
                const int start = i++;
                while (i < end && (isWordChar(s[i]) || s[i] == '-'))
                    ++i;
                mark(start, i, SpanKind::StyleKeyword);
            } else if (depth > 0 && (isLetter(c) || c == '-')) {
                const int start = i;
                while (i < end && (isWordChar(s[i]) || s[i] == '-'))
                    ++i;
                mark(start, i, isProperty(i, end) ? SpanKind::StyleProperty : SpanKind::Style);
            } else {
                // Depth stops at 7 so that it fits its three bits in the state.
                if (c == '{' && depth < 7)
                    ++depth;
                else if (c == '}' && depth > 0)
                    --depth;
                mark(i, i + 1, SpanKind::Style);
                ++i;
            }
        }
    }

    // Inside braces, a name followed by a colon is a property, unless a brace opens before
    // the declaration ends: then it is a selector with a pseudo-class (a:hover {) in a block
    // such as @media.
    bool isProperty(int k, int end) const {
        while (k < end && isSpace(s[k]))
            ++k;
        if (k >= end || s[k] != ':')
            return false;
        while (k < end && s[k] != ';' && s[k] != '}' && s[k] != '{')
            ++k;
        // Reaching the end of the range without a brace counts as a property, so a declaration
        // that is cut off by the line's end is still marked.
        return k >= end || s[k] != '{';
    }

    // Points into the line being read, and is used only while lexLine runs.
    const char16_t *s;
    int n;
    int i = 0;
    QList<Span> *out;
    int mode, element, code, depth;
};

} // namespace

// Nothing survives between calls but the returned state, so lines can be read in any order if each
// is given its start state.
LexState lexLine(QStringView line, LexState state, QList<Span> *spans) {
    return Lexer(line, state, spans).run();
}

// Looks only at the mode bits. Text mode, and any value outside the known modes, gives Text.
LexPlace placeOf(LexState state) {
    switch (state & ModeBits) {
    case InTag:
    case AfterName:
        return LexPlace::Tag;
    case BeforeValue:
        return LexPlace::BeforeValue;
    case ValueDq:
    case ValueSq:
        return LexPlace::QuotedValue;
    case InComment:
        return LexPlace::Comment;
    case Declaration:
        return LexPlace::Declaration;
    case ScriptCode:
        return LexPlace::Script;
    case StyleCode:
        return LexPlace::Style;
    default:
        return LexPlace::Text;
    }
}
