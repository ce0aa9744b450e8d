// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"

#include <QList>
#include <QStringView>

// The tags of one line as the lexer reads them (so none in comments, scripts or styles):
// what the typing aids look at instead of parsing the page again.

struct LineTag {
    int nameStart = 0;
    int nameLength = 0;
    bool closing = false;     // an end tag
    int end = -1;             // the column just past its > or />; -1: it goes on past the line
    bool selfClosing = false; // written with />
};

struct LineTags {
    QList<LineTag> tags;
    // The line began inside a tag (its name on a line above): the column just past that tag's
    // end here (-1: it goes on past this line too) and whether the end is />.
    int carriedEnd = -1;
    bool carriedSelfClosing = false;
    LexState after = PageStart; // the state the line ends in
    QList<Span> spans;          // the lexer's spans of the line
};

LineTags tagsOfLine(QStringView line, LexState state);

// A line's leading blanks (spaces and tabs).
QStringView leadingBlanks(QStringView line);
bool isBlank(QStringView text);
