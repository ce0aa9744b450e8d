// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// The kinds of text a page's source is shown in. Text outside any tag has no kind.
enum class SpanKind : quint8 {
    Bracket,        // < </ > />
    TagName,        // the name after < or </
    AttributeName,  // an attribute's name inside a tag
    AttributeValue, // its value, quoted (with the quotes) or not
    Comment,        // <!-- ... -->, across lines
    Entity,         // &amp; &#160; &#xA0;
    Doctype,        // <!DOCTYPE ...>, other <!...> declarations and <?...?>
    Script,         // the code of a SCRIPT block
    ScriptKeyword,
    ScriptString,
    ScriptComment,
    Style,         // the rules of a STYLE block
    StyleKeyword,  // at-rules and !important
    StyleProperty, // a declaration's property name
    StyleString,
    StyleComment,
};
inline constexpr int SpanKindCount = int(SpanKind::StyleComment) + 1;

struct Span {
    int start;
    int length;
    SpanKind kind;
    bool operator==(const Span &) const = default;
};

// Where the lexer stands at the end of a line: what the next line starts in (a comment, a
// quoted value, a SCRIPT block's string...). Equal states mean equal futures, which is what
// lets a highlighter stop re-reading lines after an edit as soon as a line ends as it did.
using LexState = int;
inline constexpr LexState PageStart = 0;

// Reads one line (without its line break) that starts in state, appends the kinds of its
// text to spans when given, and returns the state the line ends in. Adjacent spans of one
// kind are merged; text with no kind gets no span.
LexState lexLine(QStringView line, LexState state, QList<Span> *spans = nullptr);

// What a state says about the place it stands for, as the typing aids need it: whether a tag
// is open there and at which point of it, or which kind of block the text is in.
enum class LexPlace : quint8 {
    Text,        // outside any tag, comment or block
    Tag,         // inside a tag, between its attributes or just after an attribute's name
    BeforeValue, // after an attribute's =, its value not begun
    QuotedValue, // inside a quoted attribute value
    Comment,
    Declaration, // <!DOCTYPE ...>, <?...?>
    Script,      // the code of a SCRIPT block
    Style,       // the rules of a STYLE block
};
LexPlace placeOf(LexState state);
