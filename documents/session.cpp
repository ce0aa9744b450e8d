// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/session.h"

#include "core/shell/options.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"

#include <QFileInfo>
#include <QTextBlock>

namespace {
const QString PagesKey = QStringLiteral("Session/pages");
const QString LinesKey = QStringLiteral("Session/lines");
const QString ActiveKey = QStringLiteral("Session/active");
} // namespace

// Pages without a file are left out, and active counts only the pages kept: windows new, a, b with
// b active give pages a, b and active 1.
Session::Pages Session::taken(const Workspace &workspace) {
    Pages session;
    QStringList &pages = session.pages, &lines = session.lines;
    int &active = session.active;
    for (frmEditor *window : workspace.windows()) {
        if (window->IsNew)
            continue;
        if (window == workspace.active())
            active = int(pages.size());
        pages << window->caption();
        const PageEditor *editor = window->txtEditor();
        // The caret's line is stored as text, paired by index with its page.
        lines << QString::number(editor->lineNumberOf(editor->textCursor().block()));
    }
    return session;
}

void Session::keep(const Pages &session, Options &options) {
    options.setValue(PagesKey, session.pages);
    options.setValue(LinesKey, session.lines);
    options.setValue(ActiveKey, session.active);
}

void Session::reopen(Documents &documents, const Options &options) {
    if (!options.flag(QLatin1String(ReopenKey), true))
        return;
    const QStringList pages = options.value(PagesKey).toStringList();
    const QStringList lines = options.value(LinesKey).toStringList();
    // -1 when none was kept, so no index matches.
    const int active = options.number(ActiveKey, -1);
    frmEditor *activate = nullptr;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // A skipped page does not shift the index, so lines[i] still belongs to pages[i].
        if (!QFileInfo(pages[i]).isFile())
            continue; // gone since: nothing to ask about
        frmEditor *window = documents.OpenFile(pages[i]);
        if (!window)
            continue;
        PageEditor *editor = window->txtEditor();
        QTextCursor cursor = editor->textCursor();
        // A missing or unreadable line entry reads as 0.
        cursor.setPosition(editor->positionOfLine(lines.value(i).toInt()));
        editor->setTextCursor(cursor);
        editor->centerCursor();
        if (i == active)
            activate = window;
    }
    // Done after the loop, so the page that was active ends up in front once every page is open.
    if (activate)
        documents.workspace().activate(activate); // shown already: brought to the front
}
