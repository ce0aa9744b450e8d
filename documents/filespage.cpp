// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/filespage.h"

#include "core/shell/options.h"
#include "documents/largepages.h"
#include "documents/session.h"

#include <QBoxLayout>
#include <QCheckBox>

FilesPage::FilesPage(Options &options)
    : m_options(options),
      m_reopenSessionCheck(new QCheckBox(tr("&Open the pages of the last session at start"))),
      m_largePages(new LargePagePreference(options)) {
    setObjectName(QStringLiteral("filesPage"));
    m_reopenSessionCheck->setObjectName(QStringLiteral("reopenSessionCheck"));
    // Reopening the last session is on when the option has never been set.
    m_reopenSessionCheck->setChecked(options.flag(QLatin1String(Session::ReopenKey), true));
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_reopenSessionCheck);
    column->addWidget(m_largePages);
}

void FilesPage::apply() {
    // Both settings are written only here, so closing the page without applying keeps the stored
    // options as they were.
    m_options.setValue(QLatin1String(Session::ReopenKey), m_reopenSessionCheck->isChecked());
    m_largePages->apply();
}
