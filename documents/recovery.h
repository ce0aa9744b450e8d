// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/recovery/recoverystore.h"

#include <QObject>
#include <QSet>
#include <QTimer>

class Documents;
class Services;
class frmEditor;

// Keeps a copy of every page with unsaved changes in the recovery store, a few seconds after
// it changed, so that a crash or a kill loses at most those seconds. Only pages changed since
// their last copy are written; a page's copy goes when the page is saved (or read again) or
// closed. A page written over its own bytes gets a copy at once, synced to the disk, which
// goes once the page's file is whole again. At start-up it brings back what an ended run left.
//
// A store that cannot keep the copies (a folder that cannot be written, a full disk) is said
// once per run: by unavailable(), for the status bar, and in a message.
class Recovery : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 3000;

    Recovery(Documents &documents, RecoveryStore &store, Services &services,
             QObject *parent = nullptr);
    // How long after a change its copy is written (tests shorten it).
    void setInterval(int ms) { m_timer.setInterval(ms); }

    // Writes the copies of the pages changed since their last copy (the timer does it); false
    // when one could not be written (it is tried again later).
    bool writeChanged();

    // The pages that ended runs left, oldest first, held until restore(), discard() or keep().
    std::vector<RecoveredPage> leftovers() { return m_store.leftovers(); }
    // Opens the chosen ones (indexes into pages) as changed pages, keeps their copies at once,
    // and removes everything the ended runs left (kept, should a copy fail to be written).
    void restore(const std::vector<RecoveredPage> &pages, const QList<int> &chosen);
    void discard() { m_store.discardLeftovers(); }
    // Leaves them for the next start.
    void keep() { m_store.keepLeftovers(); }

signals:
    // The copies cannot be kept: text says so in a line (told once per run).
    void unavailable(const QString &text);

private:
    void follow(frmEditor &window);
    void changed(frmEditor *window);
    // A copy of window's page, changed or not, as the page of path, on the disk before this
    // returns.
    bool keepNow(frmEditor *window, const QString &path);
    void warn(const QString &why);
    void showWarning();

    Documents &m_documents;
    RecoveryStore &m_store;
    Services &m_services;
    QTimer m_timer;
    QSet<frmEditor *> m_pending;
    bool m_warned = false;
    QString m_status;  // the status bar's line, still to be said
    QString m_warning; // the message still to be shown
};
