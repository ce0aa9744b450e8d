// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// Which words of a page's line a spell checker reads: the prose a reader sees, never the markup.
//
// Checked: text content (outside tags), comments, and the values of the attributes that hold
// prose (title, alt, placeholder, label, aria-label, aria-description). Never: tag and attribute
// names, other values, SCRIPT and STYLE blocks, DOCTYPE and other declarations.
//
// A word is a run of letters, marks, and digits with inner apostrophes (' and U+2019) and inner
// hyphens, which the dictionary reads whole ("well-known", "don't"). Character references take
// part as what they stand for: "don&rsquo;t" is one word, "caf&eacute;" is "café", "&shy;"
// joins, "&nbsp;" and "&mdash;" separate; a word holding a reference whose character is not
// known here is left unchecked rather than split. Left out: words with a digit or an underscore
// (identifiers, "mp3"), words in capitals only ("HTML", "NASA"), words over 64 characters, words
// in scripts written without spaces between words (Chinese, Japanese, Thai...), and any
// space-separated piece that looks like an address: "://", "www.", an "@", a dot between two
// letters ("index.html", "example.com", "e.g."), or a leading "/" or "~".
struct SpellWord {
    int start = 0;  // first column in the line (UTF-16, as the lexer counts)
    int length = 0; // columns in the line, a reference counted whole
    QString text;   // what the dictionary reads: references decoded
    bool operator==(const SpellWord &) const = default;
};

struct SpellLine {
    QList<SpellWord> words;
    // The line ends inside a tag whose last attribute named holds prose: the next line's value
    // (title="a long title that goes on over a line break") is then checked.
    bool endsInCheckedAttribute = false;
};

// The words of line, which starts in state (the lexer's, as the highlighter keeps it).
// startsInCheckedAttribute is the line above's endsInCheckedAttribute; the lexer's state does not
// say whose value a line starts in.
SpellLine spellWords(QStringView line, LexState state, bool startsInCheckedAttribute = false);

// Whether an attribute of that name (any case) holds prose that is checked.
bool isCheckedAttribute(QStringView name);

// For the first line shown, whose line above was not read: whether it starts inside a tag whose
// last attribute named holds prose. lineAbove(k) gives the k-th line above (k = 1 is the line
// just above) with the state it starts in, or nothing above the page's first line. At most
// maxLines are read back, to the line where the tag opens; a tag longer than that counts as
// holding no prose.
struct LexedLine {
    QString text;
    LexState state = PageStart;
};
bool startsInCheckedAttribute(LexState state,
                              const std::function<std::optional<LexedLine>(int above)> &lineAbove,
                              int maxLines = 50);
