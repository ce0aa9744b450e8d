// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"

#include <QList>
#include <QString>

// What the completion list offers at the caret, read from the caret's line alone (and the
// state it starts in), so that it can be asked again on every key.

enum class CompletionKind : quint8 {
    None,
    ElementName,       // after < : element names
    EndTagName,        // after </ : element names, each with its >
    AttributeName,     // after a start tag's name and a blank
    AttributeValue,    // in a value of an attribute that has a set of values
    CharacterReference // after & in text
};

struct CompletionEntry {
    QString text;    // what replaces [start, end) of the line
    QString display; // what the list shows
    QString detail;  // shown beside it: a reference's characters, an attribute's kind
    int caret = 0;   // where the caret goes, counted from the start of text
};

struct Completion {
    CompletionKind kind = CompletionKind::None;
    int start = 0; // the part of the line an entry replaces; end is the caret
    int end = 0;
    QString prefix;    // what the user typed of it so far: the list holds what it begins
    QString element;   // the tag's element as typed, for attributes and values (empty: unknown)
    QString attribute; // the attribute of a value
    QList<CompletionEntry> entries;
};

// The completion at column (the caret) of line, which starts in lineStart. Entries begin
// with the prefix, its case ignored: element and attribute names come in upper case when
// the prefix is (<TA gives TABLE), or, with no prefix, when the element (for attribute
// names) or parent (for element names) is written so; a character reference keeps its own
// case, those whose case matches the prefix first. parent, when known (innermostOpenElement
// at the <), puts what it usually holds first (tr inside a table), or itself for an end tag. An
// attribute already in the tag is not offered again; a boolean one is put in bare, any other as
// name="" with the caret between the quotes. The names of obsolete elements and the references
// without a semicolon are never offered.
Completion completionAt(QStringView line, int column, LexState lineStart, QStringView parent = {});
