// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct AppContext;
class Commands;
class Workspace;

// The View menu: the document windows as tabs or as windows, word wrap (both remembered, for
// every window), zoom of the active page (also Ctrl and the wheel), and Go to Line, whose bar
// every document window gets.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(AppContext &context, Workspace &workspace, Commands &commands,
                 QObject *parent = nullptr);

    static constexpr const char *TabsKey = "View/tabs";
    static constexpr const char *WordWrapKey = "View/wordWrap";

    void setTabbed(bool tabbed);
    void setWordWrap(bool wrap);
    void zoom(int steps); // 0: back to the normal size
    void goToLine();

private:
    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
};
