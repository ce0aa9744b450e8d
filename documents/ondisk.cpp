// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <vector>

namespace {
// The line (from 1, as the user counts) of the caret.
int caretLine(const PageEditor *editor) {
    return editor->lineNumberOf(editor->textCursor().block());
}

// The page's format (encoding, line ends) before and after each reading of its file that Undo
// can take back: the text's line breaks are kept relative to the page's own style, so Undo and
// Redo bring back the format that goes with the text they bring back.
class ReadAgainHistory : public QObject {
public:
    explicit ReadAgainHistory(frmEditor &window) : QObject(&window), m_window(window) {
        QTextDocument *doc = window.txtEditor()->document();
        connect(doc, &QTextDocument::undoCommandAdded, this, [this, doc] {
            // A new edit where Undo had gone back to a reading or before: the readings from
            // there on are gone for good.
            const int at = doc->availableUndoSteps() - 1;
            std::erase_if(m_reads, [at](const Read &read) { return read.stepsBefore >= at; });
        });
        // Looked at once the change is over: while Undo works, the document tells neither
        // its steps nor that it keeps any.
        connect(doc, &QTextDocument::contentsChanged, this, &ReadAgainHistory::follow,
                Qt::QueuedConnection);
    }
    static ReadAgainHistory &of(frmEditor &window) {
        const auto *name = "readAgainHistory";
        for (QObject *child : window.children())
            if (child->objectName() == QLatin1String(name))
                if (auto *history = dynamic_cast<ReadAgainHistory *>(child))
                    return *history;
        auto *history = new ReadAgainHistory(window);
        history->setObjectName(QLatin1String(name));
        return *history;
    }
    // The file was just read again, as the latest step of Undo; Undo had stepsBefore steps
    // before it.
    void read(int stepsBefore, const PageFormat &before) {
        m_reads.push_back({stepsBefore, before, m_window.format});
    }

private:
    struct Read {
        int stepsBefore; // Undo's steps (as the document counts them) before it was done
        PageFormat before;
        PageFormat after;
    };
    void follow() {
        if (m_reads.empty())
            return;
        const QTextDocument *doc = m_window.txtEditor()->document();
        if (doc->availableUndoSteps() == 0 && doc->availableRedoSteps() == 0) {
            m_reads.clear(); // a page loaded anew: no way back
            return;
        }
        const int now = doc->availableUndoSteps();
        PageFormat format = m_reads.front().before;
        for (const Read &read : m_reads)
            if (read.stepsBefore < now)
                format = read.after;
        m_window.format = format;
    }

    frmEditor &m_window;
    std::vector<Read> m_reads;
};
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
            ReadAgainHistory &history = ReadAgainHistory::of(*target);
            const PageFormat before = target->format;
            const int stepsBefore = editor->document()->availableUndoSteps();
            target->format = reader.format();
            qsizetype next = 0;
            editor->loadText(
                [&](QString &piece) {
                    if (next == pieces.size())
                        return false;
                    piece = std::exchange(pieces[next++], QString());
                    return true;
                },
                target->format.lineEnd, PageEditor::Undo::OneStep);
            history.read(stepsBefore, before);
            QTextCursor caret = editor->textCursor();
            caret.setPosition(editor->positionOfLine(line)); // the last line if it is shorter
            editor->setTextCursor(caret);
            editor->verticalScrollBar()->setValue(scroll);
            editor->ensureCursorVisible();
            target->IsDirty = false;
            m_disk->track(target, path, stamp);
            return true;
        });
}

namespace {
// A file emptied or cut to less than half is more likely a program that died while writing it
// (or a slip at a shell) than a new version of the page.
bool shrankMuch(const FileStamp &before, const FileStamp &now) {
    return now.exists && before.size > 0 && (now.size == 0 || now.size < before.size / 2);
}
} // namespace

void Documents::pageChangedOnDisk(frmEditor *window) {
    const FileStamp before = m_disk->stampOf(window);
    const FileStamp now = FileStamp::of(window->caption());
    if (!window->IsDirty && !shrankMuch(before, now)) {
        ReloadFile(window); // one step that Undo takes back
        return;
    }
    // A page with changes of its own, or a file that lost most of its text, is asked about
    // when the user is looking at it.
    if (window != active())
        return;
    if (!window->IsDirty) {
        runProcedure(m_context.services, QStringLiteral("FileShrankOnDisk"), [&](Procedure &p) {
            int answer = Answer::No;
            p.step([&] {
                answer = m_context.services.messageBox(
                    {QStringLiteral("'") + window->caption() +
                         (now.size == 0 ? tr("' has been emptied by another program.")
                                        : tr("' has been cut by another program from %1 "
                                             "to %2 bytes.")
                                              .arg(before.size)
                                              .arg(now.size)) +
                         tr("\n\nRead the page again from the file? No keeps the "
                            "page as it is, marked changed."),
                     QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Warning});
            });
            if (answer == Answer::Yes && ReloadFile(window))
                return;
            m_disk->acknowledge(window);
            window->IsDirty = true; // the page holds what the file lost
        });
        return;
    }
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

void Documents::pageMovedOnDisk(frmEditor *window) {
    // Asked about when the user is looking at it, changed or not: never followed quietly.
    if (window != active())
        return;
    const QString path = window->caption();
    const QString how = m_disk->leadsElsewhere(window, path);
    if (how.isEmpty()) {
        m_disk->check(window); // it has come back meanwhile
        return;
    }
    runProcedure(m_context.services, QStringLiteral("FileMovedOnDisk"), [&](Procedure &p) {
        int answer = Answer::No;
        p.step([&] {
            answer = m_context.services.messageBox(
                {QStringLiteral("'") + path +
                     tr("' is no longer the file this page was read from: ") + how +
                     tr(".\n\nRead the page from there? No keeps the page as it is; "
                        "saving it there asks first."),
                 QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Warning});
        });
        if (answer == Answer::Yes && ReloadFile(window))
            return;
        m_disk->acknowledge(window);
        window->IsDirty = true; // its file is elsewhere: the page is the one copy of its text
    });
}

void Documents::pageRemovedFromDisk(frmEditor *window) {
    // The page is now the only copy of its text.
    window->IsDirty = true;
}
