#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPixmap>

class AppContext;
class Documents;
class DocumentArea;
class QAction;
class QMenu;

// The main window: the document area and the menus. One place (SetNavigation) switches the
// document commands on and off as documents become active or the last one closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppContext &context() const { return m_context; }
    Documents &documents() const { return *m_documents; }
    DocumentArea *documentArea() const { return m_area; }

    // A menu entry or toolbar action by its name (mnuFNew, mnuTATag(6), ...).
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *mnuEdit() const { return m_mnuEdit; }

    // True while a document window is active: the document commands are on.
    bool documentActive() const;

    void SetNavigation(bool pbVisible);
    // Applies the background settings to the document area.
    void SetPreference();
    // Shows the recent files of the settings on the File menu.
    void showRecentFiles();

    bool isMenuShortcut(const QKeySequence &keys) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void LoadTheForm();
    void buildMenus();
    QAction *addEntry(QMenu *menu, const QString &name, const QString &caption,
                      const QKeySequence &shortcut = {});
    void fillWindowMenu();
    void tileDocuments(Qt::Orientation stacking);
    void FileExit();

    AppContext &m_context;
    DocumentArea *m_area;
    Documents *m_documents;
    QHash<QString, QAction *> m_actions;
    QMenu *m_mnuEdit = nullptr;
    QMenu *m_mnuWindow = nullptr;
    QAction *m_windowListSeparator = nullptr;
};

// Centres a window on the screen when it fits there; its size is not changed.
void gCenterForm(AppContext &context, QWidget *form);
