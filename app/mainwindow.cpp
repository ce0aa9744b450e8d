/*
 * Builds a main window around a DocumentArea: its menus, its panels, the document and tag
 * commands, and the Help dialogs, then loads the toolbars and the icon and tag boxes in
 * LoadTheForm. SetNavigation turns the document commands on while some sub-window is current and
 * off when none is. SetPreference redraws the area's background from the settings record. Closing
 * the window closes every document first, and only then does FileExit save the settings.
 * gCenterForm moves any form to the centre of the screen size stored in the settings, working in
 * twips.
 */
#include "app/mainwindow.h"

#include "app/aboutdialogs.h"
#include "app/appcontext.h"
#include "app/documentarea.h"
#include "app/procedure.h"
#include "app/qtservices.h"
#include "app/settings.h"
#include "app/twips.h"
#include "browser/dirfill.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "tags/tagcommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QToolBar>

namespace {
QPixmap builtInBackground() {
    QSvgRenderer svg(QStringLiteral(":/icons/background.svg"));
    // Rendered at the SVG's own size, or at 640×400 when the file gives none. The transparent fill
    // lets the area's colour show around the drawing.
    QPixmap picture(svg.defaultSize().isValid() ? svg.defaultSize() : QSize(640, 400));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}
} // namespace

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_area(new DocumentArea(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tollivane  3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tollivane.svg")));
    m_area->setPicture(builtInBackground());
    buildMenus();
    buildPanels();
    // Made after buildMenus, because the connections below look their actions up by name.
    m_documents = new Documents(context, this);
    m_tagCommands = new TagCommands(context, this);
    connect(action(QStringLiteral("mnuFNew")), &QAction::triggered, m_documents,
            &Documents::FileNew);
    connect(action(QStringLiteral("mnuFClose")), &QAction::triggered, this, [this] {
        if (FrmEditor *window = m_documents->active())
            window->close();
    });
    connect(action(QStringLiteral("mnuHHelp")), &QAction::triggered, this, &MainWindow::showTip);
    connect(action(QStringLiteral("mnuHAbout")), &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        // A window that loses the focus to a dialog stays the current one; only when no
        // document is left (or none is current) do the commands go off.
        SetNavigation(m_area->currentSubWindow() != nullptr);
    });
    LoadTheForm();
}

MainWindow::~MainWindow() {
    // The document windows go with the area; this window is no longer there to switch.
    m_area->disconnect(this);
}

void MainWindow::LoadTheForm() {
    runProcedure(m_context.services, QStringLiteral("LoadTheForm"), [&](Procedure &p) {
        // Six tag toolbars, from index 5 down to 0, before the main toolbar.
        for (int i = 5; i >= 0; --i)
            p.step([&] { LoadImage(m_tooTool[i]); });
        p.step([&] { LoadImage(m_tooMain); });
        p.step([&] { CreateTagMenu(); });
        p.step([&] {
            m_tooTool[0]->setVisible(true);
            m_cboTag->raise();
        });
        // The fourth file control is the mask box, which starts on its second entry.
        p.step([&] { static_cast<QComboBox *>(m_fileControls[3])->setCurrentIndex(1); });
        p.step([&] {
            // A sorted list: the names in order, without regard to letter case.
            QStringList names =
                gDirFill(m_context.settings.gsAppPath + QStringLiteral("AniGifs/*.gif"));
            names.sort(Qt::CaseInsensitive);
            m_cboIcon->addItems(names);
        });
        p.step([&] {
            ThisScript = clsScript();
            ThisScript.ReadScript(m_context.services, m_context.settings.gsAppPath,
                                  [this](const QString &key) { m_cboTag->addItem(key); });
        });
        p.step([&] { QDir::setCurrent(m_context.settings.gsAppPath); });
        p.step([&] { m_context.documents.reset(); });
        p.step([&] {
            if (m_cboTag->count() > 0)
                m_cboTag->setCurrentIndex(0);
            if (m_cboIcon->count() > 0)
                m_cboIcon->setCurrentIndex(0);
        });
    });
}

void MainWindow::CreateTagMenu() {
    runProcedure(m_context.services, QStringLiteral("CreateTagMenu"), [&](Procedure &p) {
        // Nine pairs of caption and item data; the "-" entries become separators with empty data.
        const char *items[][2] = {
            {"Links", "href"},          {"Images", "image"}, {"-", ""},
            {"Paragraph", "paragraph"}, {"Break", "break"},  {"-", ""},
            {"Center", "center"},       {"Bold", "bold"},    {"Italics", "italics"}};
        for (int i = 0; i < 9; ++i) {
            p.step([&] {
                // The menu items mnuTATag(0) to mnuTATag(8) take the pairs in this order.
                QAction *item = action(QStringLiteral("mnuTATag(%1)").arg(i));
                item->setText(QLatin1String(items[i][0]));
                item->setSeparator(items[i][0][0] == '-');
                item->setData(QLatin1String(items[i][1]));
            });
        }
    });
}

void MainWindow::toomain_ButtonClick(const QString &key) {
    runHandler(m_context.services, QStringLiteral("toomain_ButtonClick"), [&] {
        // Each button runs the same command as its menu entry.
        const struct {
            const char *key, *entry;
        } commands[] = {{"new", "mnuFNew"}, {"open", "mnuFOpen"}, {"save", "mnuFSave"},
                        {"cut", "mnuECut"}, {"copy", "mnuECopy"}, {"paste", "mnuEPaste"},
                        {"tip", "mnuHHelp"}};
        // The key is lowercased, so "Save" and "save" both match; a key that is not in the table
        // does nothing.
        const QString k = key.toLower();
        for (const auto &command : commands) {
            if (k == QLatin1String(command.key)) {
                action(QLatin1String(command.entry))->trigger();
                return;
            }
        }
    });
}

void MainWindow::showTip() {
    frmTip tip(m_context, this);
    tip.exec();
}

void MainWindow::showAbout() {
    frmAbout about(m_context, this);
    about.exec();
}

bool MainWindow::documentActive() const {
    // Cascade's enabled state is read as the answer, since SetNavigation always switches it
    // together with the document commands.
    return action(QStringLiteral("mnuWCascade"))->isEnabled();
}

void MainWindow::SetNavigation(bool pbVisible) {
    for (const char *name : {"mnuFSave", "mnuFSaveAs", "mnuFClose", "mnuECut", "mnuECopy",
                             "mnuEPaste", "mnuEDelete", "mnuEFind"})
        action(QLatin1String(name))->setEnabled(pbVisible);
    // The Tag menu is hidden rather than disabled, while its Tag and Test entries are disabled.
    action(QStringLiteral("mnuTag"))->setVisible(pbVisible);
    for (const char *name :
         {"mnuTTag", "mnuTTest", "mnuWCascade", "mnuWTileHorizontally", "mnuWTileVertically"})
        action(QLatin1String(name))->setEnabled(pbVisible);
    // The main toolbar's save, cut, copy and paste buttons follow their menu entries.
    for (const char *key : {"save", "cut", "copy", "paste"})
        button(QStringLiteral("tooMain"), QLatin1String(key))->setEnabled(pbVisible);
}

// Works in three cases. With show-colour-only set, the area shows the colour alone. With
// giDefaultImage 0, the picture is loaded from gsImage; an empty path gives a null picture, so the
// colour shows alone. Otherwise the built-in picture is shown.
void MainWindow::SetPreference() {
    runProcedure(m_context.services, QStringLiteral("SetPreference"), [&](Procedure &p) {
        const SettingsRecord &s = m_context.settings;
        p.step([&] { m_area->setBackColor(colorFromValue(quint32(s.glBackColor))); });
        if (s.giShowColorOnly != 0) {
            p.step([&] { m_area->setPicture({}); });
        } else if (s.giDefaultImage == 0) {
            p.step([&] {
                QPixmap picture;
                // A failed load is reported as FileNotFound when the file is missing and as
                // PathFileAccess when it exists but cannot be read.
                if (!s.gsImage.isEmpty() && !picture.load(s.gsImage))
                    throw Failure::make(QFileInfo::exists(s.gsImage) ? Err::PathFileAccess
                                                                     : Err::FileNotFound,
                                        s.gsImage);
                m_area->setPicture(picture);
            });
        } else if (!m_area->hasPicture()) {
            // The built-in picture comes back at once when it is chosen again.
            p.step([&] { m_area->setPicture(builtInBackground()); });
        }
    });
}

void MainWindow::showRecentFiles() {
    bool any = false;
    // Entries 1 to Size show only the captions that are set.
    for (int i = 1; i <= RecentFilesList::Size; ++i) {
        QAction *entry = action(QStringLiteral("mnuFRecentFile(%1)").arg(i));
        const QString caption = m_context.recent.caption(i);
        entry->setText(
            QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"))); // no access key
        entry->setVisible(!caption.isEmpty());
        any = any || !caption.isEmpty();
    }
    // Entry 0 is shown only when at least one recent file is listed.
    action(QStringLiteral("mnuFRecentFile(0)"))->setVisible(any);
}

bool MainWindow::isMenuShortcut(const QKeySequence &keys) const {
    // A shortcut counts only when an enabled action carries it, so keys of disabled commands are
    // left to others.
    for (const QAction *a : m_actions)
        if (a->isEnabled() && a->shortcuts().contains(keys))
            return true;
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Every document first, each through its own close handling; one refusal stops the exit.
    if (!m_documents->closeAll()) {
        event->ignore();
        return;
    }
    FileExit();
    event->accept();
}

void MainWindow::FileExit() {
    // First closes every other visible top-level window, then writes the settings record and the
    // recent-files list.
    runProcedure(m_context.services, QStringLiteral("FileExit"), [&](Procedure &p) {
        p.step([&] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window != this && window->isVisible())
                    window->close();
        });
        p.step([&] {
            QSettings store;
            SaveRegistry(m_context.services, store, m_context.settings, m_context.recent);
        });
    });
}

void gCenterForm(AppContext &context, QWidget *form) {
    runProcedure(context.services, QStringLiteral("gCenterForm"), [&](Procedure &p) {
        p.step([&] {
            // The form's frame size is converted to twips at its own logical DPI, centred within
            // the stored screen size in twips, and converted back. When centred gives no position,
            // the form is not moved.
            const double dpi = form->logicalDpiX();
            const QSize size = form->frameGeometry().size();
            const auto at = Twips::centred(
                context.settings.glScreenWidth, context.settings.glScreenHeight,
                Twips::fromPixels(size.width(), dpi), Twips::fromPixels(size.height(), dpi));
            if (at)
                form->move(Twips::toPixels(at->first, dpi), Twips::toPixels(at->second, dpi));
        });
    });
}
