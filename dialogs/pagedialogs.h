// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

#include <QObject>

struct AppContext;
class Commands;
class QWidget;
class Workspace;

// Opens the page dialogs, each made afresh, shown modally over the main window through the
// services and destroyed when it closes. Tools > Preferences is connected here; the main
// window connects Quick Start after File New and the tag commands' dialog keys.
class PageDialogs : public QObject {
    Q_OBJECT
public:
    PageDialogs(AppContext &context, Workspace &workspace, Commands &commands,
                QObject *parent = nullptr);

    void quickStart();
    void link();
    void imageSource();
    void preferences();
    // The pages Preferences shows after its own; subsystems with options add theirs.
    PreferencePages &preferencePages() { return m_preferencePages; }

private:
    template <typename Dialog> void run();

    AppContext &m_context;
    Workspace &m_workspace;
    PreferencePages m_preferencePages;
};
