// SPDX-License-Identifier: GPL-3.0-or-later
#include "testenv.h"

#include <QCoreApplication>
#include <QSettings>

// The names are set before the paths, so a default QSettings resolves to a store under the
// temporary folder; clear() then empties whatever is already there.
TestSettings::TestSettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tollivane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tollivane"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    clear();
}

TestSettings::~TestSettings() {
    clear();
}

// A default QSettings reaches the same store, and sync() writes the emptied state out at once.
void TestSettings::clear() {
    QSettings store;
    store.clear();
    store.sync();
}
