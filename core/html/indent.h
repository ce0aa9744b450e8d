// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/html/autoclose.h"
#include "core/view/htmllexer.h"

#include <QString>
#include <optional>

// Indentation as the user types: pure functions of a line's text.

// One level of indentation: width spaces, or a tab (a tab then counts width columns).
struct IndentStyle {
    int width = 4;
    bool tabs = false;
    QString unit() const { return tabs ? QStringLiteral("\t") : QString(width, u' '); }
};

struct NewLineIndent {
    QString indent; // the leading blanks of the new line the caret goes to
    // When the caret stood between a start tag that ends its line's text and its end tag
    // (<div>|</div>): the end tag goes on a further line of its own, with these blanks (the
    // blanks of the line split). Null otherwise.
    QString closingIndent;
};

// Enter pressed in a line starting in lineStart, before being the text before the caret and
// after the text after it: the new line keeps the leading blanks of the line as they were,
// one level more when before ends with the start tag of a block element (div, ul, table...)
// that is not ended on the line. A start tag in a comment or a script is not one.
NewLineIndent indentForNewLine(QStringView before, QStringView after, LexState lineStart,
                               const IndentStyle &style);

// The user has just typed "</" after the blanks that begin a line (before: the text before
// the caret, those blanks and the "</"), and it ends element (from elementToEnd): when that
// element opened the level (its start tag ended its line) and sits less deep, the end tag
// takes that level back: the line's new leading blanks, the start tag's line's own.
std::optional<QString> indentForEndTag(QStringView before, const OpenElement &element,
                                       const IndentStyle &style);

// Tab and Shift+Tab over selected lines: a line one level deeper (a blank line stays as it
// is), and one level less deep (as many leading blanks as make one level, fewer if it has
// fewer).
QString indentedLine(QStringView line, const IndentStyle &style);
QString unindentedLine(QStringView line, const IndentStyle &style);

// How many columns blanks take, a tab reaching the next multiple of the style's width.
int blanksWidth(QStringView blanks, const IndentStyle &style);
