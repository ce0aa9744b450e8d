// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

class LargePagePreference;
class Options;
class QCheckBox;

// Preferences' "Files" page: whether the pages of the last session open again at start, and
// how large a page may be before the user is asked whether to open it.
class FilesPage : public PreferencePage {
    Q_OBJECT
public:
    explicit FilesPage(Options &options);
    void apply() override;

private:
    Options &m_options;
    QCheckBox *m_reopenSessionCheck;
    LargePagePreference *m_largePages;
};
