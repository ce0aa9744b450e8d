// A page whose file another program changed or removed: read again, or kept as it is.
#include "core/documents/filestamp.h"
#include "core/documents/pagefile.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/diskwatcher.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QScrollBar>
#include <QTextBlock>

namespace {
// The line (from 1, as the user counts) of the caret.
int caretLine(const PageEditor *editor) {
    return editor->lineNumberOf(editor->textCursor().block());
}

// Puts the caret at the start of line (from 1), or of the last line when the page is shorter.
void putCaretOnLine(PageEditor *editor, int line) {
    QTextBlock target = editor->document()->firstBlock();
    int number = 1;
    for (QTextBlock block = target.next(); block.isValid() && number < line; block = block.next()) {
        if (editor->isContinuation(block))
            continue; // the same line, shown in pieces
        target = block;
        ++number;
    }
    editor->setTextCursor(QTextCursor(target));
}
} // namespace

bool Documents::ReloadFile(frmEditor *target) {
    if (!target)
        return false;
    const QString path = target->caption();
    return runProcedure<bool>(
        m_context.services, QStringLiteral("ReloadFile"), false, [&](Procedure &p) {
            p.setVariables([&] { return QStringList{QStringLiteral("psPath"), path}; });
            // Read whole, as Open reads a page, before the page is touched: a file that cannot
            // be read (or changes while it is read) leaves the page as it was.
            FileStamp stamp;
            PageFileReader reader;
            QStringList pieces;
            const bool read = p.step([&] {
                stamp = openStamped(reader, path);
                pieces.clear();
                for (QString piece; reader.next(piece);)
                    pieces << piece;
                reader.finish();
            });
            if (!read) {
                // The page is no longer what its file holds; asked about again only after
                // the next change.
                m_disk->acknowledge(target);
                target->IsDirty = true;
                return false;
            }
            PageEditor *editor = target->txtEditor();
            const int line = caretLine(editor);
            const int scroll = editor->verticalScrollBar()->value();
            target->format = reader.format();
            qsizetype next = 0;
            editor->loadText(
                [&](QString &piece) {
                    if (next == pieces.size())
                        return false;
                    piece = std::exchange(pieces[next++], QString());
                    return true;
                },
                target->format.lineEnd);
            putCaretOnLine(editor, line);
            editor->verticalScrollBar()->setValue(scroll);
            editor->ensureCursorVisible();
            target->IsDirty = false;
            m_disk->track(target, path, stamp);
            return true;
        });
}

void Documents::pageChangedOnDisk(frmEditor *window) {
    if (!window->IsDirty) {
        ReloadFile(window);
        return;
    }
    // A page with changes of its own is asked about when the user is looking at it.
    if (window != active())
        return;
    runProcedure(m_context.services, QStringLiteral("FileChangedOnDisk"), [&](Procedure &p) {
        int answer = Answer::Yes;
        p.step([&] {
            answer = m_context.services.messageBox(
                {QStringLiteral("'") + window->caption() +
                     tr("' has been changed by another program.\n\nKeep the "
                        "changes made here? No reads the page again from the "
                        "file, and the changes made here are lost."),
                 QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Question});
        });
        if (answer == Answer::No)
            ReloadFile(window);
        else
            m_disk->acknowledge(window);
    });
}

void Documents::pageRemovedFromDisk(frmEditor *window) {
    // The page is now the only copy of its text.
    window->IsDirty = true;
}
