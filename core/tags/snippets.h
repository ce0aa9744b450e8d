// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class EditBox;
class Services;

// The ready-made fragments of the Java and Hot Stuff pages, built into the program.
enum class SnippetSet {
    Java,     // ten small browser scripts with the HTML that drives them
    HotStuff, // twelve HTML page tricks without scripts
};

// How many snippets a set holds: 10 and 12.
int snippetCount(SnippetSet set);
// Snippet n (from 1) of a set, exactly as stored, with CR LF line breaks; Err::KeyNotFound
// when there is no such snippet.
QString snippetText(SnippetSet set, int n);
// The display font of inserted snippets.
QString snippetFontName();

// Inserts snippet n in place of the selection, shown in the snippet font, and sets the font
// of what is typed next back to the one before. Failures, a number out of range among them,
// are reported under "gInsertJava" and "gInsertHotStuff".
void gInsertJava(Services &services, EditBox &box, int n);
void gInsertHotStuff(Services &services, EditBox &box, int n);
