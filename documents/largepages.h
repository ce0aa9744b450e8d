// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

class Documents;
class Options;
class QSpinBox;
class QStatusBar;

// Preferences > Files: the share of the computer's memory a page may take to show before the
// user is asked whether to open it (Documents::LargePageShareKey).
class LargePagePreference : public PreferencePage {
    Q_OBJECT
public:
    explicit LargePagePreference(Options &options, QWidget *parent = nullptr);
    void apply() override;

private:
    Options &m_options;
    QSpinBox *m_share;
};

// Shows the reading of a large page in bar: a progress bar that appears while the page is read
// and goes when it is in its window.
void followReadProgress(Documents &documents, QStatusBar &bar);
