// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/recovery.h"

#include "core/shell/procedure.h"
#include "core/shell/services.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"

#include <QApplication>

// A single-shot timer batches the changes: the first change starts it, and every change made
// before it fires is written in the same round. The hooks given to the documents keep a synced
// copy before a save (keepNow) and drop a page's copy.
Recovery::Recovery(Documents &documents, RecoveryStore &store, Services &services, QObject *parent)
    : QObject(parent), m_documents(documents), m_store(store), m_services(services) {
    setObjectName(QStringLiteral("recovery"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::writeChanged);
    // follow is registered as an add-on of the workspace's editor windows.
    documents.workspace().addEditorAddOn([this](frmEditor &window) { follow(window); });
    documents.setSafetyCopy(
        {[this](frmEditor *window, const QString &path) { return keepNow(window, path); },
         [this](frmEditor *window) {
             // Drops both the queued write and the stored copy, keyed by the window's tag.
             m_pending.remove(window);
             m_store.remove(window->tag().toInt());
         }});
    if (!m_store.started())
        warn(m_store.errorString());
}

// The key is read here and not later, because when destroyed fires, the frmEditor part of the
// window is already gone and its tag can no longer be asked.
void Recovery::follow(frmEditor &window) {
    frmEditor *w = &window;
    const int key = window.tag().toInt();
    connect(window.txtEditor(), &QPlainTextEdit::textChanged, this, [this, w] { changed(w); });
    connect(&window, &frmEditor::dirtyChanged, this, [this, w, key](bool dirty) {
        if (dirty) {
            // A page that turns clean, by a save or a reload, loses its copy at once.
            changed(w); // also a page whose file went away
        } else {
            m_pending.remove(w);
            m_store.remove(key);
        }
    });
    connect(&window, &QObject::destroyed, this, [this, w, key] {
        m_pending.remove(w);
        m_store.remove(key);
    });
    // A page that is already dirty when followed gets a copy without waiting for an edit.
    if (window.IsDirty)
        changed(w);
}

// The set drops duplicates. The timer is not restarted while it runs, so steady typing still
// writes every IntervalMs: with a key every second, copies are written at 3 s, 6 s and so on.
void Recovery::changed(frmEditor *window) {
    m_pending.insert(window);
    if (!m_timer.isActive())
        m_timer.start();
}

namespace {
RecoveredPage pageOf(frmEditor *window, const Documents &documents) {
    RecoveredPage page;
    page.path = window->IsNew ? QString() : window->caption();
    page.format = window->format;
    page.stamp = documents.fileStampOf(window);
    return page;
}
} // namespace

bool Recovery::writeChanged() {
    bool all = true;
    // The set is taken and emptied before the loop, so pages changed during the writes, or queued
    // again after a failure, wait for the next round.
    const QSet<frmEditor *> pending = std::exchange(m_pending, {});
    for (frmEditor *window : pending) {
        // Skips a page that was saved after it was queued; its copy was removed then.
        if (!window->IsDirty)
            continue;
        if (!m_store.write(window->tag().toInt(), pageOf(window, m_documents), window->lines())) {
            all = false;
            // Queueing the page again restarts the timer, so the write is retried after one
            // interval.
            changed(window); // tried again later (a full disk may have room by then)
            warn(m_store.errorString());
        }
    }
    return all;
}

// Drops any queued write, since this copy replaces it. The path given overrides the caption, and
// the final true asks for the copy to be synced.
bool Recovery::keepNow(frmEditor *window, const QString &path) {
    m_pending.remove(window);
    RecoveredPage page = pageOf(window, m_documents);
    page.path = path;
    if (m_store.write(window->tag().toInt(), page, window->lines(), true))
        return true;
    warn(m_store.errorString());
    return false;
}

void Recovery::restore(const std::vector<RecoveredPage> &pages, const QList<int> &chosen) {
    // Indexes outside pages are skipped without notice.
    for (const int i : chosen)
        if (i >= 0 && std::size_t(i) < pages.size())
            m_documents.RestorePage(pages[std::size_t(i)]);
    // This run's copies first: the old ones go only once the pages are safe again.
    if (writeChanged())
        m_store.discardLeftovers();
    else
        m_store.keepLeftovers();
}

void Recovery::warn(const QString &why) {
    // Only the first failure of a run is reported; later ones are only retried.
    if (m_warned)
        return;
    m_warned = true;
    m_status = tr("Changed pages are not kept for recovery: ") + why;
    m_warning = tr("Copies of the changed pages cannot be kept for recovery:\n\n") + why +
                tr("\n\nShould the program crash or be stopped, the changes made "
                   "since a page was last saved would be lost. Save your pages, "
                   "and make room in that folder or let it be written.");
    // Said from the event loop (also when found while this is being made, before anyone
    // listens), the message when nothing else is under way: a copy may fail in the middle of
    // a save, or while a dialog is open.
    QTimer::singleShot(0, this, &Recovery::showWarning);
}

// The status line is emitted at once, and only once, since it is emptied as it goes. The message
// box waits, checking every 500 ms, until no procedure, modal dialog or popup is active.
void Recovery::showWarning() {
    if (!m_status.isEmpty())
        emit unavailable(std::exchange(m_status, QString()));
    if (procedureRunning() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        QTimer::singleShot(500, this, &Recovery::showWarning);
        return;
    }
    m_services.messageBox({std::exchange(m_warning, QString()), QStringLiteral("Tollivane"),
                           Buttons::OK, BoxIcon::Warning});
}
