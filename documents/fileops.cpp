// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, saving and closing pages, and the recent files.
#include "core/documents/filestamp.h"
#include "core/documents/pagefile.h"
#include "core/recovery/recoverystore.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/diskwatcher.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>

namespace {
const char *const PageFilter =
    QT_TRANSLATE_NOOP("Documents", "Html Files (*.html; *.htm)|*.html; *.htm|All Files (*.*)|*.*");
// Tested only in FileOpen; OpenFile itself reads a page of any size, so other ways of reaching it
// are not held to this limit.
constexpr qint64 OpenLimit = 65000; // bytes; File Open refuses longer pages

// The name and value pair that a procedure's setVariables callback hands back, so that a failure
// report can show the path it was working on.
QStringList pathVariable(const QString &path) {
    return {QStringLiteral("psPath"), path};
}
} // namespace

void Documents::FileOpen() {
    runProcedure(m_context.services, QStringLiteral("FileOpen"), [&](Procedure &p) {
        CommonDialog &dialog = m_context.dlgCommon;
        QString path;
        // The dialog starts in the folder of the active page's file, or in its default folder when
        // no page is active or the active page has never been saved; if this step does not
        // succeed, nothing is opened.
        if (!p.step([&] {
                frmEditor *page = active();
                dialog.prepare(
                    tr("Open"), tr(PageFilter),
                    dialog.startFolder(page && !page->IsNew ? page->caption() : QString()));
                dialog.ShowOpen();
                path = dialog.FileName;
            }))
            return;
        // QFileInfo gives 0 for a file that does not exist, so such a path passes here and it is
        // OpenFile that reports it.
        if (QFileInfo(path).size() > OpenLimit) {
            m_context.services.messageBox({tr("The file is too large to open."),
                                           QStringLiteral("Tollivane"), Buttons::OK,
                                           BoxIcon::None});
            return;
        }
        OpenFile(path);
    });
}

frmEditor *Documents::OpenFile(const QString &path) {
    return runProcedure<frmEditor *>(
        m_context.services, QStringLiteral("OpenFile"), nullptr, [&](Procedure &p) -> frmEditor * {
            p.setVariables([&] { return pathVariable(path); });
            // A path already open in a window brings that window forward instead of reading the
            // file a second time.
            if (frmEditor *open = windowHolding(path)) {
                m_workspace.activate(open);
                return open;
            }
            // The whole file is read once before anything is made, so that a file that
            // cannot be read is reported with no window left behind.
            PageFileReader reader;
            FileStamp stamp; // the file as read, to tell later whether another program wrote it
            if (!p.step([&] { stamp = openStamped(reader, path); }))
                return nullptr;
            // The size and line count come from the reader, which has read the whole file by now,
            // so the question can be asked before any window exists.
            if (!mayTakeTheMemory(p, path, reader))
                return nullptr;
            // newWindow can give null, and then nothing is left to undo.
            frmEditor *window = newWindow(p);
            if (!window)
                return nullptr;
            window->setCaption(path);
            // Shown before the text goes in, so that the editor has its final width and the
            // text is laid out once.
            m_workspace.show(window);
            // The first run uses the reader and stamp filled at the step above; a retry of this
            // step opens and stamps the file again, since the first attempt has already drawn its
            // pieces from the reader.
            bool again = false;
            const bool read = p.step([&] {
                if (again)
                    stamp = openStamped(reader, path);
                again = true;
                window->format = reader.format();
                const qint64 total = reader.size();
                // Progress is reported only when a callback is set and the page is larger than
                // ProgressBytes; the final call with bytes equal to total tells the callback the
                // read is done.
                const bool told = m_readProgress && total > ProgressBytes;
                window->txtEditor()->loadText(
                    [&](QString &piece) {
                        if (told)
                            m_readProgress(path, reader.bytesRead(), total);
                        return reader.next(piece);
                    },
                    window->format.lineEnd);
                if (told)
                    m_readProgress(path, total, total);
                reader.finish();
            });
            if (!read) {
                // Half a page must never be saved over the whole one.
                delete window;
                return nullptr;
            }
            // Cleared after loading, since the text now matches its file.
            window->IsDirty = false;
            // The stamp recorded is the one taken when the file was read, so a write by another
            // program after that moment is still noticed.
            m_disk->track(window, path, stamp);
            // add is true when the recent list changed, and only then is the menu rebuilt.
            if (m_context.recent.add(path))
                showRecentFiles();
            return window;
        });
}

bool Documents::mayTakeTheMemory(Procedure &p, const QString &path, const PageFileReader &reader) {
    // Share is a percentage of physical memory; zero or less turns the question off, as does a
    // memory size that cannot be found.
    const int share =
        m_context.options.number(QLatin1String(LargePageShareKey), DefaultLargePageShare);
    const qint64 memory = physicalMemory();
    const qint64 needed = memoryToShow(reader.size(), reader.lineCount());
    // Dividing before multiplying keeps the product in range: with 16 GiB (17179869184 bytes) and
    // a share of 25, 17179869184 / 100 = 171798691, times 25 gives 4294967275, so a page needing
    // more than about 4 GiB is asked about.
    if (share <= 0 || memory <= 0 || needed <= memory / 100 * share)
        return true;
    const QLocale locale;
    // No unless the user answers Yes, so a failed message step leaves the page unopened.
    int answer = Answer::No;
    p.step([&] {
        answer = m_context.services.messageBox(
            {tr("'%1' is %2 in %3 lines. Showing it would take about %4 of "
                "memory, more than %5% of this computer's %6 (Tools > Preferences "
                "> Files).\n\nOpen it anyway?")
                 .arg(path, locale.formattedDataSize(reader.size()),
                      locale.toString(reader.lineCount()), locale.formattedDataSize(needed))
                 .arg(share)
                 .arg(locale.formattedDataSize(memory)),
             QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Warning});
    });
    return answer == Answer::Yes;
}

frmEditor *Documents::RestorePage(const RecoveredPage &page) {
    return runProcedure<frmEditor *>(
        m_context.services, QStringLiteral("RestorePage"), nullptr,
        [&](Procedure &p) -> frmEditor * {
            frmEditor *window = newWindow(p);
            if (!window)
                return nullptr;
            // A recovered page without a path was never saved and gets a tag-based caption like
            // any new page.
            window->IsNew = page.path.isEmpty();
            window->setCaption(window->IsNew ? QStringLiteral("Tollivane:") + window->tag()
                                             : page.path);
            window->format = page.format;
            m_workspace.show(window);
            window->txtEditor()->loadText(page.text, page.format.lineEnd);
            // Marked changed because the recovered text is not what its file holds.
            window->IsDirty = true;
            if (!window->IsNew) {
                // Compared with its file as the page last knew it: a file changed since then
                // is asked about like any change by another program.
                m_disk->track(window, page.path, page.stamp);
                // Checked at once, so a file changed since the page's stamp is asked about as soon
                // as the page is back.
                m_disk->check(window);
            }
            return window;
        });
}

bool Documents::FileSave(frmEditor *target) {
    if (!target)
        return false;
    return runProcedure<bool>(m_context.services, QStringLiteral("FileSave"), false,
                              [&](Procedure &) {
                                  // A page never saved has no path of its own to save to, so it
                                  // goes through the Save As dialog.
                                  if (target->IsNew)
                                      return FileSaveAs(target);
                                  return gSaveAsFile(target, target->caption());
                              });
}

bool Documents::FileSaveAs(frmEditor *target) {
    if (!target)
        return false;
    return runProcedure<bool>(
        m_context.services, QStringLiteral("FileSaveAs"), false, [&](Procedure &p) {
            // A new page is offered a name built from its tag with an .html ending; a saved one is
            // offered its current path.
            QString name = target->IsNew ? QStringLiteral("Tollivane") + target->tag() +
                                               QStringLiteral(".html")
                                         : target->caption();
            CommonDialog &dialog = m_context.dlgCommon;
            if (!p.step([&] {
                    dialog.prepare(
                        tr("Save As"), tr(PageFilter),
                        dialog.startFolder(target->IsNew ? QString() : target->caption()));
                    dialog.FileName = name;
                    dialog.Flags = CommonDialog::OverwritePrompt;
                    dialog.ShowSave();
                    name = dialog.FileName;
                    // The dialog is shared, so its name and filter are cleared for whoever uses it
                    // next.
                    dialog.FileName.clear();
                    dialog.Filter.clear();
                }))
                return false;
            // Reached only after the dialog step succeeded; when it does not, false is returned
            // and the page keeps its changes.
            return gSaveAsFile(target, name);
        });
}

bool Documents::gSaveAsFile(frmEditor *target, const QString &path) {
    if (!target)
        return false;
    return runProcedure<bool>(
        m_context.services, QStringLiteral("gSaveAsFile"), false, [&](Procedure &p) {
            p.setVariables([&] { return pathVariable(path); });
            // A path that now leads to a different file is asked about first; outside changes are
            // asked about only when it does not.
            const QString elsewhere = m_disk->leadsElsewhere(target, path);
            if (!elsewhere.isEmpty()) {
                // No unless answered Yes, so a failed message step does not overwrite anything.
                int answer = Answer::No;
                p.step([&] {
                    answer = m_context.services.messageBox(
                        {QStringLiteral("'") + path +
                             tr("' is no longer the file this page was read from: ") + elsewhere +
                             tr(".\n\nSave the page into it? What it holds would "
                                "be lost."),
                         QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Warning});
                });
                if (answer != Answer::Yes)
                    return false;
            } else if (m_disk->holdsOutsideChanges(target, path)) {
                int answer = Answer::No;
                p.step([&] {
                    answer = m_context.services.messageBox(
                        {QStringLiteral("'") + path +
                             tr("' has been changed by another program since it was "
                                "opened or saved here.\n\nSave over it? What the "
                                "other program wrote would be lost."),
                         QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Warning});
                });
                if (answer != Answer::Yes)
                    return false;
            }
            // Written over its own bytes, the page is kept whole in the recovery folder first:
            // a kill or a crash part-way leaves a torn file and the page offered back whole.
            bool begun = false;
            bool whole = false;
            // The first callback runs when writing over the file's own bytes begins and the second
            // when that write has finished; the flags record how far it got.
            const InPlaceWrite watch{[&] {
                                         begun = true;
                                         if (m_safetyCopy.keep)
                                             m_safetyCopy.keep(target, path);
                                     },
                                     [&] {
                                         whole = true;
                                         if (m_safetyCopy.drop)
                                             m_safetyCopy.drop(target);
                                     }};
            // Ignore after a failed write goes on without marking the page saved: it is not.
            if (!p.step([&] {
                    // Reset on each try, so a retry is judged by its own progress and not by an
                    // earlier attempt's.
                    begun = whole = false;
                    writePageFile(path, target->format, target->fileLines(), LastLineBreak::Written,
                                  watch);
                })) {
                // Its file may hold part of it now: the page is the one whole copy.
                if (begun && !whole)
                    target->IsDirty = true;
                return false;
            }
            // Tracked by a digest of what was just written, so later writes by other programs can
            // be told from this one.
            m_disk->track(target, path, FileStamp::withDigestOf(path));
            target->setCaption(path);
            target->IsDirty = false;
            target->IsNew = false;
            return true;
        });
}

Documents::SaveChange Documents::giSaveChangeMessage(const QString &name) {
    return runProcedure<SaveChange>(
        m_context.services, QStringLiteral("giSaveChangeMessage"), SaveChange::Cancel,
        [&](Procedure &p) {
            // Any answer but Yes or No, including a failed message step, counts as Cancel.
            int answer = Answer::Cancel;
            p.step([&] {
                answer = m_context.services.messageBox(
                    {tr("Save changes to '    ") + name + QLatin1Char('\''), tr("Hey you!"),
                     Buttons::YesNoCancel, BoxIcon::None});
            });
            return answer == Answer::Yes  ? SaveChange::Yes
                   : answer == Answer::No ? SaveChange::No
                                          : SaveChange::Cancel;
        },
        Report::LocalBox);
}

bool Documents::mayClose(frmEditor *window) {
    if (!window->IsDirty)
        return true;
    // A page with no unsaved changes closes without being asked about.
    switch (giSaveChangeMessage(window->caption())) {
    case SaveChange::Yes:
        // Always through the dialog, which offers the current path; this window, whichever
        // is active.
        return FileSaveAs(window);
    case SaveChange::No:
        // No closes the window, and its changes are lost.
        return true;
    case SaveChange::Cancel:
        break;
    }
    return false;
}

void Documents::showRecentFiles() {
    bool any = false;
    // Entries 1 to Size hold the recent files; an entry with an empty caption is hidden.
    for (int i = 1; i <= RecentFilesList::Size; ++i) {
        QAction *entry = recentFileEntry(i);
        const QString caption = m_context.recent.caption(i);
        entry->setText(
            QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"))); // no access key
        entry->setVisible(!caption.isEmpty());
        any = any || !caption.isEmpty();
    }
    // Entry 0 is shown only while at least one recent file is shown.
    recentFileEntry(0)->setVisible(any);
}
