// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

class Options;
class QCheckBox;
class QSpinBox;

// Preferences' "Checking" page: whether pages are checked while the user types, whether
// warnings are left out, and the largest page checked without being asked.
class CheckingPage : public PreferencePage {
    Q_OBJECT
public:
    explicit CheckingPage(Options &options);
    void apply() override;

private:
    Options &m_options;
    QCheckBox *m_checkWhileTypingCheck;
    QCheckBox *m_leaveWarningsOutCheck;
    QSpinBox *m_largestPageSpin;
};
