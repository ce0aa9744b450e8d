// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/checkingpage.h"

#include "core/shell/options.h"
#include "problems/documentcheck.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

// The widgets start from CheckingOptions::read, so a preference never saved shows its default;
// nothing goes back to the options until apply().
CheckingPage::CheckingPage(Options &options)
    : m_options(options), m_checkWhileTypingCheck(new QCheckBox(tr("Check pages while &typing"))),
      m_leaveWarningsOutCheck(new QCheckBox(tr("&Leave warnings out"))),
      m_largestPageSpin(new QSpinBox) {
    setObjectName(QStringLiteral("checkingPage"));
    m_checkWhileTypingCheck->setObjectName(QStringLiteral("checkWhileTypingCheck"));
    m_leaveWarningsOutCheck->setObjectName(QStringLiteral("leaveWarningsOutCheck"));
    m_largestPageSpin->setObjectName(QStringLiteral("largestPageSpin"));
    const CheckingOptions now = CheckingOptions::read(options);
    m_checkWhileTypingCheck->setChecked(now.on);
    // The box says the opposite of the stored flag: checked means warnings is false, and apply()
    // turns it back.
    m_leaveWarningsOutCheck->setChecked(!now.warnings);
    // read() already keeps the size at 1 MB or more; a stored size over 1000 shows, and is saved
    // by apply(), as 1000.
    m_largestPageSpin->setRange(1, 1000);
    m_largestPageSpin->setSuffix(QStringLiteral(" MB"));
    m_largestPageSpin->setValue(now.largestPageMb);

    auto *label = new QLabel(tr("Check pages up to &size:"));
    label->setBuddy(m_largestPageSpin);
    auto *limit = new QHBoxLayout;
    limit->addWidget(label);
    limit->addWidget(m_largestPageSpin);
    limit->addStretch();
    auto *note = new QLabel(tr("Larger pages are checked by Tools > Check Page."));
    note->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_checkWhileTypingCheck);
    column->addWidget(m_leaveWarningsOutCheck);
    column->addLayout(limit);
    column->addWidget(note);
    column->addStretch();
}

// All three keys start with "Checking/", the prefix ProblemCommands::optionsChanged reads the
// options again for.
void CheckingPage::apply() {
    m_options.setValue(CheckingOptions::OnKey, m_checkWhileTypingCheck->isChecked());
    m_options.setValue(CheckingOptions::WarningsKey, !m_leaveWarningsOutCheck->isChecked());
    m_options.setValue(CheckingOptions::LargestPageKey, m_largestPageSpin->value());
}
