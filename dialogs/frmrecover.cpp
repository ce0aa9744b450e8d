// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmrecover.h"

#include "core/shell/appcontext.h"
#include "core/shell/services.h"
#include "dialogs/dialogframe.h"
#include "documents/recovery.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

// Builds one checkable row per recovered page in the order given, so row i always stands for
// pages[i]. Every row starts ticked, so a plain Restore brings back all pages, and chosen() later
// reads the ticks back as those same indexes.
frmRecover::frmRecover(AppContext &context, const std::vector<RecoveredPage> &pages,
                       QWidget *parent)
    : QDialog(parent), m_lstRecover(new QListWidget) {
    setObjectName(QStringLiteral("frmRecover"));
    setWindowTitle(QStringLiteral("Recover Pages"));
    auto *lblRecover = new QLabel(
        QStringLiteral("Tollivane ended last time without closing these pages, which had changes "
                       "that were not saved. Restore opens the ticked ones as changed pages; the "
                       "others are discarded."));
    lblRecover->setObjectName(QStringLiteral("lblRecover"));
    lblRecover->setWordWrap(true);
    m_lstRecover->setObjectName(QStringLiteral("lstRecover"));
    const QLocale locale;
    for (const RecoveredPage &page : pages) {
        // A page that never had a file has an empty path, so it is listed under a generic label
        // instead of a blank name.
        const QString name = page.path.isEmpty() ? QStringLiteral("A new page") : page.path;
        // The time the page was kept is shown in local time, in the locale's short date and time
        // format.
        const QString when = locale.toString(page.kept.toLocalTime(), QLocale::ShortFormat);
        auto *item =
            new QListWidgetItem(QStringLiteral("%1    (kept %2)").arg(name, when), m_lstRecover);
        // ItemIsUserCheckable lets the user toggle the box; setting a check state is what makes
        // the box appear in the first place.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // As tall as its pages, up to ten of them; more scroll.
    const int rows = qMin(int(pages.size()), 10);
    m_lstRecover->setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // Height is one row's height times the rows shown, plus the frame on both edges, plus 4
    // pixels. For example, 20-pixel rows, 3 pages and a 1-pixel frame give 60 + 2 + 4 = 66. With
    // twelve pages only ten rows fit and the rest scroll.
    m_lstRecover->setFixedHeight(m_lstRecover->sizeHintForRow(0) * rows +
                                 2 * m_lstRecover->frameWidth() + 4);

    QPushButton *cmdRestore =
        commandButton(QStringLiteral("cmdRestore"), QStringLiteral("&Restore"));
    QPushButton *cmdDiscard =
        commandButton(QStringLiteral("cmdDiscard"), QStringLiteral("&Discard"));
    // As the default button, Restore is what Enter triggers.
    cmdRestore->setDefault(true);
    connect(cmdRestore, &QPushButton::clicked, this, &QDialog::accept);
    // Discard ends the dialog with its own result code, apart from Accepted and Rejected, so
    // offerRecovery can tell the three outcomes apart.
    connect(cmdDiscard, &QPushButton::clicked, this, [this] { done(Discard); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdDiscard);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lblRecover);
    column->addWidget(m_lstRecover);
    column->addLayout(buttons);
    tabChain({m_lstRecover, cmdRestore, cmdDiscard});
    makeFixedDialog(this, context);
    cmdRestore->setFocus();
}

// Walks the rows top to bottom, so the indexes come out ascending. If nothing is ticked the list
// is empty, and Restore then restores no page.
QList<int> frmRecover::chosen() const {
    QList<int> ticked;
    for (int i = 0; i < m_lstRecover->count(); ++i)
        if (m_lstRecover->item(i)->checkState() == Qt::Checked)
            ticked << i;
    return ticked;
}

void offerRecovery(AppContext &context, Recovery &recovery, const std::vector<RecoveredPage> &pages,
                   QWidget *parent) {
    // With nothing to offer, the dialog is never built and the leftovers are cleared at once.
    if (pages.empty()) {
        recovery.discard(); // runs that ended before they changed a page
        return;
    }
    frmRecover dialog(context, pages, parent);
    // Accepted means Restore with the ticked pages, and Discard drops them all. Any other result,
    // such as closing the window or pressing Escape, keeps the pages for the next start.
    switch (context.services.runDialog(dialog)) {
    case QDialog::Accepted:
        recovery.restore(pages, dialog.chosen());
        break;
    case frmRecover::Discard:
        recovery.discard();
        break;
    default:
        recovery.keep();
        break;
    }
}
