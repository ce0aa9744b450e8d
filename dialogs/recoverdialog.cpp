// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/recoverdialog.h"

#include "core/shell/appcontext.h"
#include "core/shell/services.h"
#include "dialogs/dialogframe.h"
#include "documents/recovery.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

// Adds one checkable row per recovered page in the order given, so row i stands for pages[i]. All
// rows start ticked; chosen() turns the ticks back into those indexes.
RecoverDialog::RecoverDialog(AppContext &context, const std::vector<RecoveredPage> &pages,
                             QWidget *parent)
    : QDialog(parent), m_pageList(new QListWidget) {
    setObjectName(QStringLiteral("recoverDialog"));
    setWindowTitle(tr("Recover Pages"));
    auto *messageLabel =
        new QLabel(tr("Tollivane ended last time without closing these pages, which had changes "
                      "that were not saved. Restore opens the ticked ones as changed pages; the "
                      "others are discarded."));
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    m_pageList->setObjectName(QStringLiteral("pageList"));
    const QLocale locale;
    for (const RecoveredPage &page : pages) {
        // A page with an empty path never had a file, so it gets a translated generic label.
        const QString name = page.path.isEmpty() ? tr("A new page") : page.path;
        // The kept time is converted to local time and formatted in the locale's short form.
        const QString when = locale.toString(page.kept.toLocalTime(), QLocale::ShortFormat);
        auto *item = new QListWidgetItem(tr("%1    (kept %2)").arg(name, when), m_pageList);
        // The checkable flag lets the user toggle the box, and setting the check state makes it
        // visible.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // As tall as its pages, up to ten of them; more scroll.
    const int rows = qMin(int(pages.size()), 10);
    m_pageList->setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // Row height times shown rows, plus the frame on both edges, plus 4 pixels. For example,
    // 18-pixel rows and 12 pages cap at 10 rows: 180 + 2 + 4 = 186 with a 1-pixel frame, and the
    // rest scroll.
    m_pageList->setFixedHeight(m_pageList->sizeHintForRow(0) * rows + 2 * m_pageList->frameWidth() +
                               4);

    QPushButton *restoreButton = commandButton(QStringLiteral("restoreButton"), tr("&Restore"));
    QPushButton *discardButton = commandButton(QStringLiteral("discardButton"), tr("&Discard"));
    // Enter triggers Restore, since it is the default button.
    restoreButton->setDefault(true);
    connect(restoreButton, &QPushButton::clicked, this, &QDialog::accept);
    // Discard returns the Discard code, separate from Accepted and Rejected.
    connect(discardButton, &QPushButton::clicked, this, [this] { done(Discard); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton);
    buttons->addWidget(discardButton);
    auto *column = new QVBoxLayout(this);
    column->addWidget(messageLabel);
    column->addWidget(m_pageList);
    column->addLayout(buttons);
    tabChain({m_pageList, restoreButton, discardButton});
    makeFixedDialog(this, context);
    restoreButton->setFocus();
}

// Returns the indexes of the ticked rows in ascending order, or an empty list when none is ticked.
QList<int> RecoverDialog::chosen() const {
    QList<int> ticked;
    for (int i = 0; i < m_pageList->count(); ++i)
        if (m_pageList->item(i)->checkState() == Qt::Checked)
            ticked << i;
    return ticked;
}

void offerRecovery(AppContext &context, Recovery &recovery, const std::vector<RecoveredPage> &pages,
                   QWidget *parent) {
    // When no pages are left over, no dialog is shown and recovery is simply cleared.
    if (pages.empty()) {
        recovery.discard(); // runs that ended before they changed a page
        return;
    }
    RecoverDialog dialog(context, pages, parent);
    // Accepted restores only the ticked pages, and Discard drops them all. Any other result, such
    // as Escape or closing the window, calls keep so the pages wait for the next start.
    switch (context.services.runDialog(dialog)) {
    case QDialog::Accepted:
        recovery.restore(pages, dialog.chosen());
        break;
    case RecoverDialog::Discard:
        recovery.discard();
        break;
    default:
        recovery.keep();
        break;
    }
}
