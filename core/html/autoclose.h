// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"
#include "core/view/tagmatch.h"

#include <QString>
#include <optional>

// End tags written for the user as they type: after the > of a start tag, and after </.
// Pure functions of the page's text and the lexer's states.

// Text to put in at the caret, and where the caret goes then (counted from the text's start).
struct TypedInsertion {
    QString text;
    int caret = 0;
    bool operator==(const TypedInsertion &) const = default;
};

// The user has just typed the > before column in line, which starts in lineStart: the end tag
// to put after the caret (the caret staying before it) when that > ends the start tag of an
// element that has an end tag, in the case its name was typed (<P> gives </P>). Nothing
// after a void element (<br>, <IMG ...>), a start tag written <p/>, a > in a comment, a
// script, a style or an attribute value, or when the rest of the line already holds that
// element's end tag (nested ones of the same name counted).
std::optional<TypedInsertion> endTagAfterStartTag(QStringView line, int column, LexState lineStart);

// The element a tag typed at a place would end: its name as its start tag writes it, and
// where that start tag is.
struct OpenElement {
    QString name;
    int line = 0;
    int column = 0;        // of its name
    QString lineIndent;    // the leading blanks of the start tag's line
    bool endsLine = false; // nothing but blanks follows the start tag on its line
};

// The innermost element still open before (line, column): read back through the page's
// tags, counting end tags against start tags; void elements, tags written />, comments and
// the code of scripts and styles are passed over, and an element whose end tag may be left
// out (p, li, td...) counts as ended by its parent's end tag or by a later start tag that
// ends it (a p by a div, an li by the next li). At most budget characters of the lines
// above are read, so a large page is never read whole: nothing when the search runs out.
std::optional<OpenElement> innermostOpenElement(const SourceLines &lines, int line, int column,
                                                int budget = 100000);

// The user has just typed the "</" before column: the element that end tag should end (the
// innermost open one). Nothing in a comment, a tag or a value, when a name already follows
// the caret, or inside a script or style unless the </ begins its line (there it ends the
// block; elsewhere it is most likely in a string of the code).
std::optional<OpenElement> elementToEnd(const SourceLines &lines, int line, int column,
                                        int budget = 100000);

// What to put in after that "</": the element's name and the >, unless a > follows already
// (after: the line's text after the caret). The caret goes past what was put in.
TypedInsertion endTagInsertion(const OpenElement &element, QStringView after);
