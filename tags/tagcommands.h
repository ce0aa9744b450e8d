// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>

struct AppContext;
class Commands;
class PageEditor;
class Workspace;
class clsScript;
class frmTagList;
class QAction;
class QComboBox;
class QToolBar;
class QWidget;

// The three ways a tag key reaches the active document: the tag toolbars, the tag box and
// the Tags menu; special keys open a dialog or insert a colour or a snippet instead. Builds
// the tag toolbars and the tag box for the main window to place.
class TagCommands : public QObject {
    Q_OBJECT
public:
    TagCommands(AppContext &context, Workspace &workspace, Commands &commands, clsScript &library,
                QWidget *window);

    static constexpr int ToolbarCount = 6;
    // Tag toolbar i: 0 to 4 are the pages of the tab strip, 5 the vertical one on the right.
    QToolBar *tooTool(int i) const { return m_tooTool.at(i); }
    QComboBox *cboTag() const { return m_cboTag; }

    // Gives the Tags menu its captions, separators and tags.
    void CreateTagMenu();
    static constexpr int TagMenuSize = 9;
    // The Tags menu's item i (mnuTATag(i)).
    QAction *tagMenuItem(int i) const;

    // Handles a special key and returns false; returns true for a library key.
    bool gbDealWithNonTag(const QString &key);
    void tooTool_ButtonClick(const QString &key);
    void cboTag_Click(int index);
    void mnuTATag_Click(int index);
    // Tools > Tags Tool Box: opens the tag list window, or closes it when it is open.
    void mnuTTag_Click();
    frmTagList *tagList() const { return m_tagList; }

    // Inserts the library's definition for key into the active document; false when the
    // library has no such key or no document is active.
    bool insertLibraryTag(const QString &key);

signals:
    // A special key whose dialog belongs to another subsystem, pressed with a document active.
    void quickStartRequested();
    void linkRequested();
    void imageRequested();

private:
    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
    clsScript &m_library;
    QWidget *m_window;
    std::array<QToolBar *, ToolbarCount> m_tooTool{};
    QComboBox *m_cboTag;
    frmTagList *m_tagList = nullptr;
};
