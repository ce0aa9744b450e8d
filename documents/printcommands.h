// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct AppContext;
class Commands;
class Workspace;

// File > Print and Print Preview of the active page, through the services (the print dialog
// chooses a printer or a PDF file).
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(AppContext &context, Workspace &workspace, Commands &commands,
                  QObject *parent = nullptr);

    void print();
    void preview();

private:
    AppContext &m_context;
    Workspace &m_workspace;
};
