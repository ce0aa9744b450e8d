// The menu bar: every entry built here with its caption, access key, shortcut and start state.
// Commands are connected by the subsystems that own them.
#include "app/mainwindow.h"

#include "app/documentarea.h"
#include "app/layout.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// Adds one entry and registers it in m_actions under its name, so action(name) finds it later. A
// caption of "-" makes a separator action, which still carries the name. An empty shortcut leaves
// the action without one. A second entry with the same name replaces the first in the hash,
// although both stay on the menu.
QAction *MainWindow::addEntry(QMenu *menu, const QString &name, const QString &caption,
                              const QKeySequence &shortcut) {
    QAction *entry =
        caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    entry->setObjectName(name);
    if (!shortcut.isEmpty())
        entry->setShortcut(shortcut);
    m_actions.insert(name, entry);
    return entry;
}

// Builds the File, Edit, Tags, Tools, Window and Help menus in menu-bar order. Each entry gets its
// start state here: the document commands start switched off.
void MainWindow::buildMenus() {
    // The helpers return their argument, so they can wrap addEntry and be nested, as
    // hidden(disabled(...)) does for Find.
    auto disabled = [](QAction *a) {
        a->setEnabled(false);
        return a;
    };
    auto hidden = [](QAction *a) {
        a->setVisible(false);
        return a;
    };
    // Also registers the menu's own title action under the menu name, so action("mnuTag") reaches
    // the whole menu.
    auto menu = [this](const QString &name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        m_actions.insert(name, m->menuAction());
        return m;
    };

    QMenu *file = menu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addEntry(file, QStringLiteral("mnuFNew"), QStringLiteral("&New"), Qt::Key_F2);
    addEntry(file, QStringLiteral("mnuFOpen"), QStringLiteral("&Open"), Qt::Key_F3);
    disabled(addEntry(file, QStringLiteral("mnuFSave"), QStringLiteral("&Save"), Qt::Key_F12));
    disabled(addEntry(file, QStringLiteral("mnuFSaveAs"), QStringLiteral("Save &as"), Qt::Key_F11));
    disabled(addEntry(file, QStringLiteral("mnuFClose"), QStringLiteral("&Close"),
                      Qt::CTRL | Qt::Key_F4));
    // The recent-file slots: slot 0 is a separator named like a slot, and slots 1 to 4 are entries
    // with no caption. All of them start hidden until showRecentFiles shows them.
    hidden(addEntry(file, QStringLiteral("mnuFRecentFile(0)"), QStringLiteral("-")));
    // Counts 1 to 4, giving four file slots after the separator slot 0.
    for (int i = 1; i <= 4; ++i)
        hidden(addEntry(file, QStringLiteral("mnuFRecentFile(%1)").arg(i), QString()));
    addEntry(file, QStringLiteral("mnuFSep0"), QStringLiteral("-"));
    addEntry(file, QStringLiteral("mnuFExit"), QStringLiteral("E&xit"));

    m_mnuEdit = menu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    disabled(addEntry(m_mnuEdit, QStringLiteral("mnuECut"), QStringLiteral("Cu&t")));
    disabled(addEntry(m_mnuEdit, QStringLiteral("mnuECopy"), QStringLiteral("&Copy")));
    disabled(addEntry(m_mnuEdit, QStringLiteral("mnuEPaste"), QStringLiteral("&Paste")));
    disabled(addEntry(m_mnuEdit, QStringLiteral("mnuEDelete"), QStringLiteral("&Delete")));
    hidden(disabled(addEntry(m_mnuEdit, QStringLiteral("mnuEFind"), QStringLiteral("&Find"))));

    QMenu *tags = menu(QStringLiteral("mnuTag"), QStringLiteral("&Tags"));
    // The whole Tags menu starts hidden through its title action; its nine entries themselves stay
    // enabled.
    tags->menuAction()->setVisible(false);
    // Holds one key per entry, mnuTATag(0) to mnuTATag(8). The empty sequences at positions 2 and
    // 5 leave those two entries without a shortcut, because addEntry skips empty ones. The array
    // size and the loop count of 9 must stay in step.
    const QKeySequence tagKeys[] = {
        Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_M, {},
        Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_K, {},
        Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_I};
    // Captions and keys are given by the tag commands at start-up.
    for (int i = 0; i < 9; ++i)
        addEntry(tags, QStringLiteral("mnuTATag(%1)").arg(i), QStringLiteral("mnuTATag"),
                 tagKeys[i]);

    QMenu *tools = menu(QStringLiteral("mnuTool"), QStringLiteral("&Tools"));
    disabled(addEntry(tools, QStringLiteral("mnuTTest"), QStringLiteral("&Test Page"), Qt::Key_F5));
    // Shown, so that the tag list window can be reached; on only while a document is active.
    disabled(addEntry(tools, QStringLiteral("mnuTTag"), QStringLiteral("Tags Tool &Box")))
        ->setCheckable(true);
    addEntry(tools, QStringLiteral("mnuTSep0"), QStringLiteral("-"));
    addEntry(tools, QStringLiteral("mnuTPreference"), QStringLiteral("&Preferences..."));

    m_mnuWindow = menu(QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    // Cascade goes straight to the document area's own QMdiArea slot.
    connect(
        disabled(addEntry(m_mnuWindow, QStringLiteral("mnuWCascade"), QStringLiteral("&Cascade"))),
        &QAction::triggered, m_area, &QMdiArea::cascadeSubWindows);
    // Tile Horizontally passes Qt::Vertical, because tileDocuments reads the orientation as the
    // direction the windows stack in. Horizontal tiles therefore stack vertically.
    connect(disabled(addEntry(m_mnuWindow, QStringLiteral("mnuWTileHorizontally"),
                              QStringLiteral("Tile &Horizontally"))),
            &QAction::triggered, this, [this] { tileDocuments(Qt::Vertical); });
    connect(disabled(addEntry(m_mnuWindow, QStringLiteral("mnuWTileVertically"),
                              QStringLiteral("Tile &Vertically"))),
            &QAction::triggered, this, [this] { tileDocuments(Qt::Horizontal); });
    // Everything after this separator is deleted and rebuilt by fillWindowMenu, so the arrange
    // commands must stay before it.
    m_windowListSeparator = m_mnuWindow->addSeparator();
    // Rebuilt each time the menu opens, so the list matches the windows and the active one at that
    // moment.
    connect(m_mnuWindow, &QMenu::aboutToShow, this, &MainWindow::fillWindowMenu);

    QMenu *help = menu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addEntry(help, QStringLiteral("mnuHHelp"), QStringLiteral("&Help"));
    addEntry(help, QStringLiteral("mnuHAbout"), QStringLiteral("&About..."));

    connect(action(QStringLiteral("mnuFExit")), &QAction::triggered, this, &QWidget::close);
}

// The open document windows below the arrange commands, the active one checked.
void MainWindow::fillWindowMenu() {
    // Deletes every action after the separator, which is the previous list. Deleting an action
    // also removes it from the menu.
    const QList<QAction *> entries = m_mnuWindow->actions();
    for (qsizetype i = entries.indexOf(m_windowListSeparator) + 1; i < entries.size(); ++i)
        delete entries[i];
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    m_windowListSeparator->setVisible(!windows.isEmpty());
    auto *group = new QActionGroup(m_mnuWindow);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        // FrmEditor windows give their caption(); any other sub-window falls back to its window
        // title.
        auto *document = qobject_cast<FrmEditor *>(window);
        QString caption = document ? document->caption() : window->windowTitle();
        // Doubles each ampersand so that a caption like "A&B" shows literally instead of making B
        // an access key.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The first nine windows get access keys &1 to &9. From the tenth on, the number has no
        // access key: index 9 gives "10 caption".
        QAction *entry =
            m_mnuWindow->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption)
                                         : QStringLiteral("%1 %2").arg(i + 1).arg(caption));
        entry->setObjectName(QStringLiteral("mnuWindowList"));
        entry->setCheckable(true);
        entry->setChecked(window == m_area->currentSubWindow());
        // The action group makes the check marks exclusive, so only one entry appears checked.
        group->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, window] { m_area->setActiveSubWindow(window); });
    }
}

// Horizontal tiles stand one above the other at full width; vertical tiles side by side.
void MainWindow::tileDocuments(Qt::Orientation stacking) {
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    const QRect area = m_area->viewport()->rect();
    // With no windows n is 0 and nothing is moved.
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        // Gets tile i of n inside the viewport rectangle; true asks for tiles stacked one above
        // the other.
        const QRect r = tileRect(area, n, i, stacking == Qt::Vertical);
        // Brings a maximized or minimized window back to normal so that the rectangle given next
        // takes effect.
        windows[i]->showNormal();
        windows[i]->setGeometry(r);
    }
}
