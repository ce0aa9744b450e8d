// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/recovery/recoverystore.h"

#include <QDialog>

struct AppContext;
class QListWidget;
class Recovery;

// The start-up offer after a crash: the pages that were not saved, each ticked, with Restore
// (the default) and Discard. Closing it otherwise decides nothing: the pages are offered again
// at the next start.
class RecoverDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { Discard = 2 }; // besides Accepted (Restore) and Rejected

    RecoverDialog(AppContext &context, const std::vector<RecoveredPage> &pages,
                  QWidget *parent = nullptr);

    // The pages ticked, as indexes into the list given.
    QList<int> chosen() const;

private:
    QListWidget *m_pageList;
};

// Offers pages, what ended runs left behind (recovery.leftovers()), if there are any, and does
// what the user chose.
void offerRecovery(AppContext &context, Recovery &recovery, const std::vector<RecoveredPage> &pages,
                   QWidget *parent);
