// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/filereplace.h"

class PageEditor;

// What a search in files does to a page that is open in a window: it selects a match there,
// and it replaces matches through the editor, so that the change is the user's to keep or undo.

// Selects the match (its line and column as the search found them, clamped to the page).
void selectMatch(PageEditor &editor, const FileMatch &match);

struct EditorReplacement {
    int replaced = 0;
    // Ticked matches no longer found where they were (the page was edited since): left alone.
    int missing = 0;
};
// Replaces the ticked matches of result in the editor's text as one edit (one undo step, none
// when nothing is replaced). Each is checked against the page as it stands: it must still be
// a match of matcher at its line and column, and its replacement is made from it as it is.
EditorReplacement replaceInEditor(PageEditor &editor, const TextMatcher &matcher,
                                  const FileResult &result, const QString &with);
