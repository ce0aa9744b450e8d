#pragma once

#include <QObject>

class AppContext;
class MainWindow;
class TxtEditor;
class frmTagList;

// The three ways a tag key reaches the active document: the tag toolbars, the tag box and
// the Tags menu; special keys open a dialog or insert a colour or a snippet instead.
class TagCommands : public QObject {
    Q_OBJECT
public:
    TagCommands(AppContext &context, MainWindow *mainWindow);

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

private:
    TxtEditor *activeEditor() const;
    void focusActiveDocument();

    AppContext &m_context;
    MainWindow *m_main;
    frmTagList *m_tagList = nullptr;
};
