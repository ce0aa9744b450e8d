// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/commondialog.h"
#include "core/shell/options.h"
#include "core/shell/recentfiles.h"
#include "core/shell/settings.h"
#include "core/shell/settingsfile.h"

class Services;

// What lives for the whole run besides the windows: the settings record, the program's other
// options, the shared dialog and the recent-files list, all reaching the user through one
// seam. Every subsystem takes it by reference.
struct AppContext {
    explicit AppContext(Services &s) : services(s), settingsFile(s), dlgCommon(s) {
        options.setBeforeUse([this] { settingsFile.check(); });
    }

    Services &services;
    // The settings store's file, looked at before the store is read or written.
    SettingsFile settingsFile;
    SettingsRecord settings;
    Options options;
    CommonDialog dlgCommon;
    RecentFilesList recent;
};
