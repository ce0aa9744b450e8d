// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/viewcommands.h"

#include "core/shell/appcontext.h"
#include "documents/documentarea.h"
#include "documents/frmeditor.h"
#include "documents/gotolinebar.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QTabBar>

namespace {
// Wrapped lines break at the editor's width, so a resize reflows them; with wrap off, long lines
// scroll sideways.
void wrap(PageEditor *editor, bool on) {
    editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
} // namespace

// Reads both choices from the settings store (tabs off, word wrap on when nothing is stored) and
// checks the actions before connecting toggled, so loading a stored value calls neither slot.
ViewCommands::ViewCommands(AppContext &context, Workspace &workspace, Commands &commands,
                           QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_commands(commands) {
    setObjectName(QStringLiteral("viewCommands"));
    QAction *tabs = commands.action("tabsAction");
    QAction *wordWrap = commands.action("wordWrapAction");
    tabs->setChecked(context.options.flag(QLatin1String(TabsKey), false));
    wordWrap->setChecked(context.options.flag(QLatin1String(WordWrapKey), true));
    // Called by hand for that reason: otherwise the area would keep its default mode until the
    // user toggles the action.
    setTabbed(tabs->isChecked());
    connect(tabs, &QAction::toggled, this, &ViewCommands::setTabbed);
    connect(wordWrap, &QAction::toggled, this, &ViewCommands::setWordWrap);
    // Only the user's choice is written: a start writes nothing to the settings store.
    connect(tabs, &QAction::triggered, this,
            [this](bool on) { m_context.options.setValue(QLatin1String(TabsKey), on); });
    connect(wordWrap, &QAction::triggered, this,
            [this](bool on) { m_context.options.setValue(QLatin1String(WordWrapKey), on); });
    // One step larger, one smaller, or 0 for the normal size, each acting on the active page only.
    connect(commands.action("zoomInAction"), &QAction::triggered, this, [this] { zoom(1); });
    connect(commands.action("zoomOutAction"), &QAction::triggered, this, [this] { zoom(-1); });
    connect(commands.action("zoomResetAction"), &QAction::triggered, this, [this] { zoom(0); });
    connect(commands.action("goToLineAction"), &QAction::triggered, this, &ViewCommands::goToLine);
    // Runs at once for the windows already open and later for each new one; each window gets its
    // own Go to Line bar, which goToLine looks up among the window's children.
    workspace.addEditorAddOn([this](frmEditor &window) {
        // Wrapping is the editor's default: a page is laid out once, not again at once.
        if (!m_commands.action("wordWrapAction")->isChecked())
            wrap(window.txtEditor(), false);
        window.addBar(new GoToLineBar(window.txtEditor()));
    });
}

// Closable, movable tabs in document mode are set only on the way into tabbed view; going back to
// windows leaves those flags as they are.
void ViewCommands::setTabbed(bool tabbed) {
    DocumentArea *area = m_workspace.area();
    area->setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (tabbed) {
        area->setTabsClosable(true);
        area->setTabsMovable(true);
        area->setDocumentMode(true);
    }
}

// Reaches only the windows that exist; a window made later reads the action's check state in the
// add-on instead.
void ViewCommands::setWordWrap(bool on) {
    for (frmEditor *window : m_workspace.windows())
        wrap(window->txtEditor(), on);
}

// With no active page, for example when no document is open, nothing is zoomed.
void ViewCommands::zoom(int steps) {
    PageEditor *editor = m_workspace.activeEditor();
    if (!editor)
        return;
    if (steps == 0)
        editor->resetZoom();
    else
        editor->zoomBy(steps);
}

// Does nothing when no window is active or the active window holds no Go to Line bar.
void ViewCommands::goToLine() {
    if (frmEditor *window = m_workspace.active())
        if (auto *bar = window->findChild<GoToLineBar *>())
            bar->open();
}
