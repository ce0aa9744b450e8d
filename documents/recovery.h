// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/recovery/recoverystore.h"

#include <QObject>
#include <QSet>
#include <QTimer>

class Documents;
class frmEditor;

// Keeps a copy of every page with unsaved changes in the recovery store, a few seconds after
// it changed, so that a crash or a kill loses at most those seconds. Only pages changed since
// their last copy are written; a page's copy goes when the page is saved (or read again) or
// closed. At start-up it brings back what an ended run left.
class Recovery : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 3000;

    Recovery(Documents &documents, RecoveryStore &store, QObject *parent = nullptr);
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

private:
    void follow(frmEditor &window);
    void changed(frmEditor *window);

    Documents &m_documents;
    RecoveryStore &m_store;
    QTimer m_timer;
    QSet<frmEditor *> m_pending;
};
