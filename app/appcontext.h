#pragma once

#include "app/commondialog.h"
#include "app/settings.h"
#include "documents/documenttable.h"
#include "documents/recentfiles.h"

class Services;

// What lives for the whole run besides the windows: the settings record, the shared dialog,
// the document table and the recent-files list, all reaching the user through one seam.
struct AppContext {
    explicit AppContext(Services &s) : services(s), dlgCommon(s) {}

    Services &services;
    SettingsRecord settings;
    CommonDialog dlgCommon;
    DocumentTable documents;
    RecentFilesList recent;
};
