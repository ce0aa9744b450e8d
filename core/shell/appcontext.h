// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/commondialog.h"
#include "core/shell/options.h"
#include "core/shell/recentfiles.h"
#include "core/shell/settings.h"

class Services;

// What lives for the whole run besides the windows: the settings record, the program's other
// options, the shared dialog and the recent-files list, all reaching the user through one
// seam. Every subsystem takes it by reference.
struct AppContext {
    explicit AppContext(Services &s) : services(s), dlgCommon(s) {}

    Services &services;
    SettingsRecord settings;
    Options options;
    CommonDialog dlgCommon;
    RecentFilesList recent;
};
