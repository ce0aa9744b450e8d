// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's panels, placed in twips, and their handlers: the resize of the top panel,
// the file panel's separator and the tab strip.
#include "app/frmmain.h"
#include "browser/filepanel.h"
#include "core/shell/appcontext.h"
#include "core/shell/buttontables.h"
#include "core/shell/layout.h"
#include "core/shell/procedure.h"
#include "documents/documentarea.h"
#include "documents/workspace.h"
#include "shell/commands.h"
#include "shell/inkicon.h"
#include "shell/twipspanel.h"
#include "tags/tagcommands.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <functional>

namespace {
// The separator between the file panel and the documents: the release point of a drag,
// measured from its left edge, is how far the file panel grows.
class SeparatorPanel : public QFrame {
public:
    // Receives the release x in pixels relative to the separator's left edge. While it is unset,
    // releases do nothing.
    std::function<void(int)> released;
    SeparatorPanel() {
        setObjectName(QStringLiteral("panSize"));
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setCursor(Qt::SplitHCursor);
    }

protected:
    // Only the release acts: nothing is resized during the drag. Releasing to the right of the
    // left edge gives a positive distance. Releasing left of it gives a negative one, which
    // MoveSeperator takes as shrinking.
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (released)
            released(event->position().toPoint().x());
    }
};

QFrame *line(const QString &name) {
    auto *frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return frame;
}

// Maps an image key to its resource path, spaces becoming hyphens: a key "open file" gives
// ":/icons/open-file.svg".
QString pictureFile(const QString &key) {
    return QStringLiteral(":/icons/") + QString(key).replace(QLatin1Char(' '), QLatin1Char('-')) +
           QStringLiteral(".svg");
}
} // namespace

// Uses tooMain, tooTool(0) to tooTool(5), cboIcon, cboTag, lblDrag, m_filePanel and the workspace,
// so these must exist before this runs. It also fills m_imgIcon, which LoadImage reads.
void frmMain::buildPanels() {
    for (const QString &key : imageKeys())
        m_imgIcon.insert(key, inkIcon(pictureFile(key)));

    // Top panel: main toolbar, separator lines, tab strip, Test button, tag toolbars, boxes.
    m_topPanel = new TwipsPanel(QStringLiteral("SSPanel1"));
    m_topPanel->setFixedHeight(m_topPanel->toPixels(MainLayout::TopPanelHeight));
    m_topPanel->place(m_commands->tooMain, 30, 105, 0, 405);
    m_fraSep[0] = line(QStringLiteral("fraSep(0)"));
    m_fraSep[1] = line(QStringLiteral("fraSep(1)"));
    // The separator lines start 5000 twips wide; MDIForm_Resize later sets their width from the
    // window width.
    m_topPanel->place(m_fraSep[0], 0, 0, 5000, 75);
    m_topPanel->place(m_fraSep[1], 0, 495, 5000, 45);
    m_tabTool = new QTabBar;
    m_tabTool->setObjectName(QStringLiteral("tabTool"));
    m_tabTool->setDrawBase(false);
    m_tabTool->setExpanding(false);
    // Each tab carries its page key as tab data, which tabTool_Click passes on to
    // MainLayout::tabClick.
    for (const TagPage &page : tagPages())
        m_tabTool->setTabData(m_tabTool->addTab(page.caption), page.key);
    m_topPanel->place(m_tabTool, 120, 600, 4100, 375);
    // No access key: Alt+T belongs to the Tags and Tools menus; F5 runs Test Page.
    m_cmdTest = new QPushButton(tr("Test"));
    m_cmdTest->setObjectName(QStringLiteral("cmdTest"));
    m_cmdTest->setToolTip(tr("Test Page"));
    m_topPanel->place(m_cmdTest, 4235, 600, MainLayout::TestButtonWidth, 555);
    // Toolbars 0 to 4 share one spot and all start hidden; tabTool_Click shows one at a time.
    // Toolbar 5 goes to the right panel instead.
    for (int i = 0; i < 5; ++i) {
        m_topPanel->place(tooTool(i), 120, 960, 0, 390);
        tooTool(i)->setVisible(false);
    }
    // Both boxes share one spot and only the tag box starts visible. tabTool_Click decides which
    // one shows and raises it above the other.
    m_topPanel->place(cboIcon(), 3480, 990, 2295, 315);
    m_topPanel->place(cboTag(), 3480, 990, 2295, 315);
    cboIcon()->setVisible(false);
    m_topPanel->place(lblDrag(), 0, 0, 1455, 255);
    lblDrag()->setVisible(false);

    auto *separator = new SeparatorPanel;
    separator->setFixedWidth(m_filePanel->toPixels(MainLayout::SeparatorWidth));
    // Converts the pixel release point to twips before MoveSeperator, which works in twips.
    separator->released = [this](int x) { MoveSeperator(m_filePanel->toTwips(x)); };

    // Right panel: the vertical tag toolbar, one column of buttons.
    auto *right = new TwipsPanel(QStringLiteral("SSPanel3"));
    right->setFixedWidth(right->toPixels(MainLayout::RightPanelWidth));
    right->place(tooTool(5), 60, 0, 435, 6000);

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_filePanel);
    middle->addWidget(separator);
    // Stretch 1 gives the document area all the width left by the file panel, the separator and
    // the right panel.
    middle->addWidget(m_workspace->area(), 1);
    middle->addWidget(right);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topPanel);
    column->addLayout(middle, 1);
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("centralArea"));
    central->setLayout(column);
    setCentralWidget(central);

    auto *status = statusBar();
    status->setObjectName(QStringLiteral("stbStatus"));
    status->setSizeGripEnabled(true);
    // The product label gets stretch 0 and the hint gets stretch 1, so the hint takes the rest of
    // the bar. The two are told apart by the first character of the untranslated text.
    for (const char *text :
         {"Tollivane  3.0", QT_TR_NOOP("Select some text, then pick a tag to wrap it")}) {
        auto *panel = new QLabel(tr(text));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(panel, text[0] == 'T' ? 0 : 1);
    }

    // Connected only after the tabs are added, so the currentChanged that QTabBar emits for the
    // first tab does not run tabTool_Click during the build.
    connect(m_tabTool, &QTabBar::currentChanged, this, &frmMain::tabTool_Click);
}

// Each toolbar button is one step of the procedure, and setVariables exposes sKey to it. A key
// with no picture in m_imgIcon throws KeyNotFound with that key.
void frmMain::LoadImage(QToolBar *toolbar) {
    runProcedure(m_context.services, QStringLiteral("LoadImage"), [&](Procedure &p) {
        QString sKey;
        p.setVariables([&] { return QStringList{QStringLiteral("sKey"), sKey}; });
        for (QAction *button : toolbar->actions()) {
            p.step([&] {
                sKey = button->property("Tag").toString();
                if (sKey.isEmpty())
                    return; // a separator
                const auto picture = m_imgIcon.constFind(sKey);
                if (picture == m_imgIcon.constEnd())
                    throw Failure::make(Err::KeyNotFound, sKey);
                button->setIcon(*picture);
            });
        }
    });
}

double frmMain::twipsWidth() const {
    // frameGeometry includes the window frame, so the width is the outer width of the window.
    return m_topPanel->toTwips(frameGeometry().width());
}

int frmMain::filePanelWidth() const {
    return m_filePanel->panelWidth();
}

void frmMain::resizeEvent(QResizeEvent *event) {
    // The base class handles the event first, then the top panel is laid out again for the new
    // width.
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void frmMain::MDIForm_Resize() {
    runHandler(m_context.services, QStringLiteral("MDIForm_Resize"), [&] {
        // MainLayout derives the separator width, the Test button's left edge and the tab strip
        // width from the window width in twips.
        const MainLayout::TopPanel p = MainLayout::topPanel(twipsWidth());
        m_topPanel->setWidth(m_fraSep[0], p.separatorWidth);
        m_topPanel->setWidth(m_fraSep[1], p.separatorWidth);
        m_topPanel->setLeft(m_cmdTest, p.testLeft);
        // Clamped at 0, so a very narrow window never gives the tab strip a negative width.
        m_topPanel->setWidth(m_tabTool, std::max(p.tabWidth, 0));
    });
}

void frmMain::MoveSeperator(double sWidth) {
    runHandler(m_context.services, QStringLiteral("MoveSeperator"), [&] {
        // The row the panel shares with the separator, the documents and the right panel.
        const double row = m_topPanel->toTwips(centralWidget()->width());
        const MainLayout::FilePanel p =
            MainLayout::moveSeparator(m_filePanel->panelWidth(), sWidth, row);
        m_filePanel->setVisible(p.visible);
        m_filePanel->setPanelWidth(p.width, p.logoLeft);
        m_context.options.setValue(MainLayout::FilePanelWidthKey, p.width);
    });
}

void frmMain::restoreFilePanel() {
    // As the last drag left it; the layout gives the documents their room if the window is
    // narrower now.
    const int width =
        m_context.options.number(MainLayout::FilePanelWidthKey, m_filePanel->panelWidth());
    // filePanelOf derives the same three values from the saved width alone.
    const MainLayout::FilePanel p = MainLayout::filePanelOf(width);
    m_filePanel->setVisible(p.visible);
    m_filePanel->setPanelWidth(p.width, p.logoLeft);
}

void frmMain::tabTool_Click(int index) {
    runHandler(m_context.services, QStringLiteral("tabTool_Click"), [&] {
        const MainLayout::TabSwitch s =
            MainLayout::tabClick(giToolBar, index + 1, m_tabTool->tabData(index).toString());
        tooTool(s.show)->setVisible(true);
        // A negative hide index means there is no toolbar to hide.
        if (s.hide >= 0)
            tooTool(s.hide)->setVisible(false);
        // Records the page now shown; the next click passes it to tabClick as the previous page.
        giToolBar = s.show;
        cboIcon()->setVisible(s.iconBox);
        if (s.iconBox)
            cboIcon()->raise();
        cboTag()->setVisible(s.tagBox);
        if (s.tagBox)
            cboTag()->raise();
    });
}
