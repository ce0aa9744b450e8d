// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/largepages.h"

#include "core/shell/options.h"
#include "documents/documents.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

LargePagePreference::LargePagePreference(Options &options, QWidget *parent)
    : PreferencePage(parent), m_options(options), m_share(new QSpinBox) {
    setObjectName(QStringLiteral("largePagePreference"));
    m_share->setObjectName(QStringLiteral("largePageShareSpin"));
    // At the minimum, 0, the spin box shows "never ask" instead of "0 %", so a stored 0 means the
    // user is never asked.
    m_share->setRange(0, 100);
    m_share->setSuffix(QStringLiteral(" %"));
    m_share->setSpecialValueText(tr("never ask"));
    m_share->setValue(options.number(QLatin1String(Documents::LargePageShareKey),
                                     Documents::DefaultLargePageShare));
    auto *form = new QFormLayout;
    form->addRow(tr("Ask before opening a page that needs more than"), m_share);
    auto *note = new QLabel(tr("of this computer's memory to show."));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch();
}

void LargePagePreference::apply() {
    // Writes the spin's value as it stands, 0 included.
    m_options.setValue(QLatin1String(Documents::LargePageShareKey), m_share->value());
}

void followReadProgress(Documents &documents, QStatusBar &bar) {
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("readProgressBar"));
    // A range of 1000 gives tenths of a percent, while the "%p" in the format still shows whole
    // percent.
    progress->setRange(0, 1000);
    progress->setMaximumWidth(240);
    progress->hide();
    bar.addPermanentWidget(progress);
    // The status bar takes ownership of progress, and the callback keeps only its pointer.
    documents.setReadProgress([progress](const QString &path, qint64 done, qint64 total) {
        // The call where done reaches total hides the bar. An empty file, with done 0 and total 0,
        // is never shown.
        if (done >= total) {
            progress->hide();
            return;
        }
        progress->setFormat(Documents::tr("Reading %1: %p%").arg(QFileInfo(path).fileName()));
        // The product is taken in qint64 before dividing: 3,000,000,000 of 6,000,000,000 bytes
        // gives 500, shown as 50%.
        progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
        progress->show();
        // Painted now: no events go through while the page is half made.
        progress->repaint();
    });
}
