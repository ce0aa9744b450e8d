// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/script.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>

struct AppContext;
class BrowserCommands;
class Commands;
class Documents;
class EditCommands;
class ViewCommands;
class FilePanel;
class PageDialogs;
class Spelling;
class TagCommands;
class TestPage;
class TwipsPanel;
class Workspace;
class QAction;
class QComboBox;
class QDockWidget;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QToolBar;

// The main window assembles the subsystems and connects them: the commands with their menus
// and main toolbar, the workspace of document windows, the document and tag commands, the
// file panel and Test Page. Its own work is the window's layout: the top panel with the tab
// strip and the tag toolbars, the separator beside the file panel, the right-hand toolbar
// and the status bar.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

    Commands &commands() const { return *m_commands; }
    Workspace &workspace() const { return *m_workspace; }
    Documents &documents() const { return *m_documents; }
    EditCommands &editCommands() const { return *m_editCommands; }
    ViewCommands &viewCommands() const { return *m_viewCommands; }
    TagCommands &tagCommands() const { return *m_tagCommands; }
    FilePanel *panFileControl() const { return m_filePanel; }
    // Spell checking of every window, and its dictionaries for Preferences.
    Spelling &spelling() const { return *m_spelling; }

    QToolBar *tooTool(int index) const;
    QComboBox *cboTag() const;
    BrowserCommands &browserCommands() const { return *m_browser; }
    QComboBox *cboIcon() const;
    QLabel *lblDrag() const;
    QPushButton *cmdTest() const { return m_cmdTest; }

    // The index of the visible tag toolbar page.
    int giToolBar = 0;
    // The tag library, read from the tag file at start-up.
    clsScript ThisScript;

    // Gives every button of the toolbar its picture from imgIcon by the button's Tag.
    void LoadImage(QToolBar *toolbar);
    // Grows (or shrinks, for a negative distance) the file panel by sWidth twips.
    void MoveSeperator(double sWidth);
    int filePanelWidth() const;

    // Width of the window in twips.
    double twipsWidth() const;

    // Docks a subsystem's panel (hidden until its command or the remembered layout shows it);
    // the checkable command shows and hides it and follows it when the user closes it.
    void addPanel(QDockWidget *panel, Qt::DockWidgetArea area, QAction *toggle);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectCommands();
    void LoadTheForm();
    void buildPanels();
    // Gives the file panel the width the last drag of the separator left, in any run.
    void restoreFilePanel();
    void tabTool_Click(int index);
    void MDIForm_Resize();
    void FileExit();
    void restorePanels();

    AppContext &m_context;
    Commands *m_commands;
    Workspace *m_workspace;
    Documents *m_documents;
    EditCommands *m_editCommands;
    ViewCommands *m_viewCommands;
    TagCommands *m_tagCommands;
    BrowserCommands *m_browser;
    FilePanel *m_filePanel;
    TestPage *m_testPage = nullptr;
    PageDialogs *m_pageDialogs = nullptr;
    Spelling *m_spelling = nullptr;
    QHash<QString, QIcon> m_imgIcon; // the image list: toolbar pictures by key

    TwipsPanel *m_topPanel = nullptr;
    QFrame *m_fraSep[2] = {};
    QTabBar *m_tabTool = nullptr;
    QPushButton *m_cmdTest = nullptr;
};
