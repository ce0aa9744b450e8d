#pragma once

#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include "tags/script.h"

class AppContext;
class Documents;
class TagCommands;
class DocumentArea;
class TwipsPanel;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabBar;
class QToolBar;

// The main window: the top panel with the main toolbar, the tab strip and the tag toolbars,
// the file panel on the left, the vertical tag toolbar on the right, the document area and
// the status bar, and the menus. One place (SetNavigation) switches the document commands on
// and off as documents become active or the last one closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppContext &context() const { return m_context; }
    Documents &documents() const { return *m_documents; }
    TagCommands &tagCommands() const { return *m_tagCommands; }
    DocumentArea *documentArea() const { return m_area; }

    // A menu entry by its name (mnuFNew, mnuTATag(6), ...).
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // A toolbar button by toolbar name (tooMain, tooTool(0) ... tooTool(5)) and key.
    QAction *button(const QString &toolbar, const QString &key) const;
    QToolBar *tooMain() const { return m_tooMain; }
    QToolBar *tooTool(int index) const { return m_tooTool[index]; }
    QComboBox *cboTag() const { return m_cboTag; }
    QComboBox *cboIcon() const { return m_cboIcon; }
    QLabel *lblDrag() const { return m_lblDrag; }
    QPushButton *cmdTest() const { return m_cmdTest; }
    QMenu *mnuEdit() const { return m_mnuEdit; }
    // The index of the visible tag toolbar page.
    int giToolBar = 0;
    // The tag library, read from the tag file at start-up.
    clsScript ThisScript;

    // True while a document window is active: the document commands are on.
    bool documentActive() const;

    void SetNavigation(bool pbVisible);
    // Applies the background settings to the document area.
    void SetPreference();
    // Shows the recent files of the settings on the File menu.
    void showRecentFiles();
    // Gives every button of the toolbar its picture from imgIcon by the button's Tag.
    void LoadImage(QToolBar *toolbar);
    // Grows (or shrinks, for a negative distance) the file panel by sWidth twips.
    void MoveSeperator(double sWidth);
    int filePanelWidth() const { return m_filePanelWidth; }
    TwipsPanel *panFileControl() const { return m_panFileControl; }

    // Runs a main toolbar button's command by its key.
    void toomain_ButtonClick(const QString &key);

    bool isMenuShortcut(const QKeySequence &keys) const;

    // Width of the window in twips.
    double twipsWidth() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LoadTheForm();
    void buildMenus();
    void buildPanels();
    QToolBar *buildToolbar(const QString &name, const QString &tag, int buttonsOf);
    QAction *addEntry(QMenu *menu, const QString &name, const QString &caption,
                      const QKeySequence &shortcut = {});
    void CreateTagMenu();
    void fillWindowMenu();
    void tileDocuments(Qt::Orientation stacking);
    void tabTool_Click(int index);
    void MDIForm_Resize();
    void showTip();
    void showAbout();
    void FileExit();

    AppContext &m_context;
    DocumentArea *m_area;
    Documents *m_documents = nullptr;
    TagCommands *m_tagCommands = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QIcon> m_imgIcon;
    QMenu *m_mnuEdit = nullptr;
    QMenu *m_mnuWindow = nullptr;
    QAction *m_windowListSeparator = nullptr;

    TwipsPanel *m_topPanel = nullptr;
    QToolBar *m_tooMain = nullptr;
    QFrame *m_fraSep[2] = {};
    QTabBar *m_tabTool = nullptr;
    QPushButton *m_cmdTest = nullptr;
    QToolBar *m_tooTool[6] = {};
    QComboBox *m_cboTag = nullptr;
    QComboBox *m_cboIcon = nullptr;
    QLabel *m_lblDrag = nullptr;
    TwipsPanel *m_panFileControl = nullptr;
    QWidget *m_fileControls[4] = {}; // drive box, folder list, file list, type box
    QLabel *m_picTollivane = nullptr;
    int m_filePanelWidth = 0;
};

// Centres a window on the screen when it fits there; its size is not changed.
void gCenterForm(AppContext &context, QWidget *form);
