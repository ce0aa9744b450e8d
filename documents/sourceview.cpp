// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/sourceview.h"

#include "documents/caretmarks.h"
#include "documents/frmeditor.h"
#include "documents/linenumbermargin.h"
#include "documents/pageeditor.h"
#include "documents/sourcehighlighter.h"
#include "documents/workspace.h"

void attachSourceView(Workspace &workspace) {
    workspace.addEditorAddOn([](frmEditor &window) {
        PageEditor *editor = window.txtEditor();
        // Each new document window gets its own highlighter, line-number margin and caret marks.
        // The highlighter is made first because CaretMarks takes it by reference, and later
        // add-ons can look it up with SourceHighlighter::of.
        auto *highlighter = new SourceHighlighter(editor);
        new LineNumberMargin(editor);
        new CaretMarks(editor, *highlighter);
    });
}
