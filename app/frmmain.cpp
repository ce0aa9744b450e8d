// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmmain.h"

#include "app/aboutdialogs.h"
#include "app/startup.h"
#include "app/testpage.h"
#include "browser/browsercommands.h"
#include "browser/filepanel.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "core/shell/settings.h"
#include "core/spell/dictionaries.h"
#include "dialogs/keyspage.h"
#include "dialogs/pagedialogs.h"
#include "dialogs/writingpage.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/documentstatus.h"
#include "documents/editcommands.h"
#include "documents/encodingcommands.h"
#include "documents/filespage.h"
#include "documents/frmeditor.h"
#include "documents/largepages.h"
#include "documents/printcommands.h"
#include "documents/session.h"
#include "documents/sourceview.h"
#include "documents/typingaids.h"
#include "documents/viewcommands.h"
#include "documents/workspace.h"
#include "find/findinfilespanel.h"
#include "problems/checkingpage.h"
#include "problems/problemcommands.h"
#include "problems/problemspanel.h"
#include "shell/commands.h"
#include "spell/spelling.h"
#include "tags/tagcommands.h"
#ifdef TOLLIVANE_PREVIEW
#include "preview/previewpanel.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

// Members are initialised in their declaration order in the class, and these initialisers follow
// that order. Each one receives references to members made before it. ThisScript is declared
// earlier in the class, so it already exists when TagCommands takes it, and m_filePanel can be
// taken from m_browser only because m_browser is made first.
frmMain::frmMain(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_commands(new Commands(context.services, this)),
      m_workspace(new Workspace(this)),
      m_documents(new Documents(context, *m_workspace, *m_commands, this)),
      m_editCommands(new EditCommands(context, *m_workspace, *m_commands, this)),
      m_viewCommands(new ViewCommands(context, *m_workspace, *m_commands, this)),
      m_tagCommands(new TagCommands(context, *m_workspace, *m_commands, ThisScript, this)),
      m_browser(new BrowserCommands(context, *m_workspace, *m_documents, *m_commands, this)),
      m_filePanel(m_browser->panFileControl()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tollivane  3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tollivane.svg")));
    // The menu bar shows the commands' menus in the order Commands returns them.
    for (QMenu *menu : m_commands->menus())
        menuBar()->addMenu(menu);
    buildPanels();
    // The file panel's width is restored only after buildPanels has made the panels.
    restoreFilePanel();
    auto *status = new DocumentStatus(*m_workspace, statusBar(), this);
    auto *encodings = new EncodingCommands(context, *m_documents, *m_commands, this);
    // A change of encoding or line ends refreshes the status bar fields that show them.
    connect(encodings, &EncodingCommands::formatChanged, status, &DocumentStatus::refresh);
    new PrintCommands(context, *m_workspace, *m_commands, this);
    // Clicking the status bar's encoding field or its line-end field opens the matching choice
    // popup.
    connect(status, &DocumentStatus::encodingClicked, encodings,
            &EncodingCommands::popupEncodingChoices);
    connect(status, &DocumentStatus::lineEndsClicked, encodings,
            &EncodingCommands::popupLineEndChoices);
    attachSourceView(*m_workspace);
    attachTypingAids(*m_workspace, context.options);
    m_spelling = new Spelling(context, std::make_unique<SpellChecker>(), this);
    attachSpelling(*m_workspace, *m_spelling);
    // m_cmdTest is read here, after buildPanels has run.
    m_testPage = new TestPage(context, *m_documents, *m_commands, m_cmdTest, this);
    // connectCommands creates m_pageDialogs, which the preference pages below use, so it must run
    // before them. The saved keys are restored after every command has been connected.
    connectCommands();
    m_commands->restoreKeys(context.options);
    // Each preference page is registered as a factory: its lambda builds the page, and reads
    // m_context.options, only when the page is wanted.
    m_pageDialogs->preferencePages().add(tr("Keys"), [this] {
        return new KeysPage(*m_commands, m_context.options, m_context.services);
    });
    m_pageDialogs->preferencePages().add(tr("Files"),
                                         [this] { return new FilesPage(m_context.options); });
    m_pageDialogs->preferencePages().add(tr("Writing"), [this] {
        // The installed dictionaries are gathered again each time the page is built, as code and
        // name pairs.
        WritingPage::Dictionaries dictionaries;
        for (const Dictionary &dictionary : installedDictionaries())
            dictionaries.append({dictionary.code, dictionary.name});
        return new WritingPage(m_context.options, dictionaries);
    });
    addPanel(new FindInFilesPanel(context, *m_documents, *m_commands, *m_filePanel, this),
             Qt::BottomDockWidgetArea, m_commands->action("findInFilesPanelAction"));
    // The problem commands get the status bar so they can report there; their panel is docked with
    // the other bottom panels.
    auto *problems = new ProblemCommands(context, *m_workspace, *m_commands, *status, this);
    addPanel(problems->panel(), Qt::BottomDockWidgetArea, m_commands->action("problemsAction"));
    m_pageDialogs->preferencePages().add(tr("Checking"),
                                         [this] { return new CheckingPage(m_context.options); });
#ifdef TOLLIVANE_PREVIEW
    addPanel(new PreviewPanel(context, *m_workspace, this), Qt::RightDockWidgetArea,
             m_commands->action("previewAction"));
#else
    // Built without Qt WebEngine: no preview, and no entry or key for it.
    m_commands->action("previewAction")->setVisible(false);
    m_commands->action("previewAction")->setEnabled(false);
#endif
    // The remembered dock layout is restored only after every panel has been added, because
    // restoreState can place only the dock widgets that already exist.
    LoadTheForm();
    restorePanels();
}

frmMain::~frmMain() = default;

// Connects the window, help and page-dialog commands and the workspace signals to their handlers.
void frmMain::connectCommands() {
    Commands &c = *m_commands;
    connect(c.action("mnuFExit"), &QAction::triggered, this, &QWidget::close);
    connect(c.action("mnuWCascade"), &QAction::triggered, m_workspace, &Workspace::cascade);
    connect(c.action("mnuWTileHorizontally"), &QAction::triggered, m_workspace,
            [this] { m_workspace->tile(Qt::Vertical); });
    connect(c.action("mnuWTileVertically"), &QAction::triggered, m_workspace,
            [this] { m_workspace->tile(Qt::Horizontal); });
    // The Window menu is refilled each time it is about to open, so its list of windows is always
    // current; the list is placed relative to the windowListSeparator action.
    connect(c.menu("mnuWindow"), &QMenu::aboutToShow, m_workspace, [this] {
        m_workspace->fillWindowMenu(m_commands->menu("mnuWindow"),
                                    m_commands->action("windowListSeparator"));
    });
    connect(c.action("mnuHHelp"), &QAction::triggered, this, [this] {
        // Each dialog is made on the stack for a single showing and destroyed when the lambda
        // returns.
        frmTip tip(m_context, this);
        m_context.services.runDialog(tip);
    });
    connect(c.action("mnuHAbout"), &QAction::triggered, this, [this] {
        frmAbout about(m_context, this);
        m_context.services.runDialog(about);
    });
    // The page dialogs: Quick Start follows File New (connected after the document commands,
    // so the new window exists), and the tag commands' dialog keys open theirs.
    m_pageDialogs = new PageDialogs(m_context, *m_workspace, c, this);
    // Created here rather than in the constructor's initialisers, so that the File New connection
    // below is made after the document commands' own.
    PageDialogs *dialogs = m_pageDialogs;
    connect(c.action("mnuFNew"), &QAction::triggered, dialogs, &PageDialogs::quickStart);
    connect(m_tagCommands, &TagCommands::quickStartRequested, dialogs, &PageDialogs::quickStart);
    connect(m_tagCommands, &TagCommands::linkRequested, dialogs, &PageDialogs::link);
    connect(m_tagCommands, &TagCommands::imageRequested, dialogs, &PageDialogs::imageSource);
    // The status bar follows the documents' read progress.
    followReadProgress(documents(), *statusBar());
    // Also heard while this window is being destroyed, when the area loses its windows: the
    // commands are still there then, this window no longer is.
    connect(
        m_workspace, &Workspace::activeChanged, m_commands,
        [commands = m_commands](frmEditor *active) { commands->SetNavigation(active != nullptr); });
}

namespace {
// Where the panels were docked, how large, and which were shown.
const QString PanelsKey = QStringLiteral("Window/panels");
} // namespace

// The toggle and the panel follow each other in both directions: checking the action shows the
// panel, and any change of the panel's visibility resets the check.
void frmMain::addPanel(QDockWidget *panel, Qt::DockWidgetArea area, QAction *toggle) {
    Q_ASSERT(!panel->objectName().isEmpty()); // the remembered layout finds it by name
    addDockWidget(area, panel);
    // Hidden at first; restorePanels may show it later from the remembered layout.
    panel->hide();
    connect(toggle, &QAction::toggled, panel, &QWidget::setVisible);
    connect(panel, &QDockWidget::visibilityChanged, toggle, [panel, toggle] {
        // A tab of a dock group hidden behind another tab is still open.
        toggle->setChecked(!panel->isHidden());
    });
}

// On a first run no layout is stored yet, and every panel stays hidden where addPanel docked it.
void frmMain::restorePanels() {
    const QByteArray state = m_context.options.value(PanelsKey).toByteArray();
    if (!state.isEmpty())
        restoreState(state);
}

// Each part of the start-up loading is a separate step of the LoadTheForm procedure.
void frmMain::LoadTheForm() {
    runProcedure(m_context.services, QStringLiteral("LoadTheForm"), [&](Procedure &p) {
        // The tag toolbars get their pictures from the last index down to 0, before the main
        // toolbar.
        for (int i = TagCommands::ToolbarCount - 1; i >= 0; --i)
            p.step([&] { LoadImage(tooTool(i)); });
        p.step([&] { LoadImage(m_commands->tooMain); });
        p.step([&] { m_tagCommands->CreateTagMenu(); });
        p.step([&] {
            // Only the first tag toolbar is shown, and the tag box is raised above the widgets
            // that overlap it.
            tooTool(0)->setVisible(true);
            cboTag()->raise();
        });
        // The file mask box starts on its second entry.
        p.step([&] { m_filePanel->cboFileMask()->setCurrentIndex(1); });
        p.step([&] {
            // The start-up log records the animated-icon folder and how many icons ended up in the
            // icon box.
            m_browser->FillIconBox();
            qCInfo(lcStartup).noquote()
                << "animated icons" << m_context.settings.gsAppPath + QStringLiteral("AniGifs:")
                << cboIcon()->count() << "in the icon box";
        });
        p.step([&] {
            // The library is reset before it is read, so reading again replaces the tags instead
            // of adding to them. ReadScript calls the lambda for each key, which appends that key
            // to the tag box.
            ThisScript = clsScript();
            ThisScript.ReadScript(m_context.services, m_context.settings.gsAppPath,
                                  [this](const QString &key) { cboTag()->addItem(key); });
            qCInfo(lcStartup).noquote()
                << "tag library" << clsScript::fileName(m_context.settings.gsAppPath)
                << "read:" << ThisScript.count() << "tags," << cboTag()->count()
                << "in the tag box";
        });
        // From here on, relative paths resolve against the data folder.
        p.step([&] { QDir::setCurrent(m_context.settings.gsAppPath); });
        // The document table starts empty.
        p.step([&] { m_workspace->table().reset(); });
        p.step([&] {
            // The first entry is selected only in a box that has entries; an empty box stays
            // without a selection.
            if (cboTag()->count() > 0)
                cboTag()->setCurrentIndex(0);
            if (cboIcon()->count() > 0)
                cboIcon()->setCurrentIndex(0);
        });
    });
}

// These accessors pass through to the tag and browser commands that own the widgets.
QToolBar *frmMain::tooTool(int index) const {
    return m_tagCommands->tooTool(index);
}

QComboBox *frmMain::cboTag() const {
    return m_tagCommands->cboTag();
}

QComboBox *frmMain::cboIcon() const {
    return m_browser->cboIcon();
}

QLabel *frmMain::lblDrag() const {
    return m_browser->lblDrag();
}

// The session is taken before closeAll, while the workspace still holds the open pages.
void frmMain::closeEvent(QCloseEvent *event) {
    // What is open now opens again at the next start; a refused exit leaves it to the next one.
    const Session::Pages session = Session::taken(*m_workspace);
    // Every document first, each through its own close handling; one refusal stops the exit.
    if (!m_workspace->closeAll()) {
        event->ignore();
        return;
    }
    // Stored only after every document has closed.
    Session::keep(session, m_context.options);
    // The dock layout is saved only when the window has at least one panel docked as a direct
    // child.
    if (!findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        m_context.options.setValue(PanelsKey, saveState());
    FileExit();
    event->accept();
}

// First closes every other visible top-level window, then checks the settings file and writes the
// settings record and the recent-files list.
void frmMain::FileExit() {
    runProcedure(m_context.services, QStringLiteral("FileExit"), [&](Procedure &p) {
        p.step([&] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window != this && window->isVisible())
                    window->close();
        });
        p.step([&] {
            m_context.settingsFile.check();
            QSettings store;
            SaveRegistry(m_context.services, store, m_context.settings, m_context.recent);
        });
    });
}
