// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

// Points the settings store at a temporary folder, so that tests never read or write the
// user's own settings. Create one before the first QSettings is made.
class TestSettings {
public:
    TestSettings();
    ~TestSettings();
    QString path() const { return m_dir.path(); }
    // Forgets every stored value.
    void clear();

private:
    QTemporaryDir m_dir;
};
