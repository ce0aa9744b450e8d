// The main window's panels and toolbars, placed in twips, and their handlers: the resize of
// the top panel, the file panel's separator and the tab strip.
#include "app/appcontext.h"
#include "app/buttontables.h"
#include "app/documentarea.h"
#include "app/layout.h"
#include "app/mainwindow.h"
#include "app/procedure.h"
#include "app/twipspanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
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
    std::function<void(int)> released;
    explicit SeparatorPanel(QWidget *parent) : QFrame(parent) {
        setObjectName(QStringLiteral("panSize"));
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setCursor(Qt::SplitHCursor);
    }

protected:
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

QString pictureFile(const QString &key) {
    return QStringLiteral(":/icons/") + QString(key).replace(QLatin1Char(' '), QLatin1Char('-')) +
           QStringLiteral(".svg");
}
} // namespace

QToolBar *MainWindow::buildToolbar(const QString &name, const QString &tag, int buttonsOf) {
    auto *toolbar = new QToolBar;
    toolbar->setObjectName(name);
    toolbar->setProperty("Tag", tag);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setFloatable(false);
    toolbar->setMovable(false);
    const QList<ButtonDef> buttons =
        buttonsOf < 0 ? mainToolbarButtons() : tagToolbarButtons(buttonsOf);
    for (const ButtonDef &def : buttons) {
        if (def.separator()) {
            toolbar->addSeparator();
            continue;
        }
        QAction *button = toolbar->addAction(def.tooltip);
        button->setObjectName(def.key);
        button->setProperty("Key", def.key);
        button->setProperty("Tag", def.picture);
        button->setToolTip(def.tooltip);
        button->setEnabled(def.enabled);
    }
    return toolbar;
}

QAction *MainWindow::button(const QString &toolbar, const QString &key) const {
    const auto *bar = findChild<QToolBar *>(toolbar);
    return bar ? bar->findChild<QAction *>(key, Qt::FindDirectChildrenOnly) : nullptr;
}

void MainWindow::buildPanels() {
    for (const QString &key : imageKeys())
        m_imgIcon.insert(key, QIcon(pictureFile(key)));

    // Top panel: main toolbar, separator lines, tab strip, Test button, tag toolbars, boxes.
    m_topPanel = new TwipsPanel(QStringLiteral("SSPanel1"));
    m_topPanel->setFixedHeight(m_topPanel->toPixels(MainLayout::TopPanelHeight));
    m_tooMain = buildToolbar(QStringLiteral("tooMain"), QString(), -1);
    m_topPanel->place(m_tooMain, 30, 105, 0, 405);
    m_fraSep[0] = line(QStringLiteral("fraSep(0)"));
    m_fraSep[1] = line(QStringLiteral("fraSep(1)"));
    m_topPanel->place(m_fraSep[0], 0, 0, 5000, 75);
    m_topPanel->place(m_fraSep[1], 0, 495, 5000, 45);
    m_tabTool = new QTabBar;
    m_tabTool->setObjectName(QStringLiteral("tabTool"));
    m_tabTool->setDrawBase(false);
    m_tabTool->setExpanding(false);
    for (const TagPage &page : tagPages())
        m_tabTool->setTabData(m_tabTool->addTab(page.caption), page.key);
    m_topPanel->place(m_tabTool, 120, 600, 4100, 375);
    m_cmdTest = new QPushButton(QStringLiteral("&Test"));
    m_cmdTest->setObjectName(QStringLiteral("cmdTest"));
    m_cmdTest->setToolTip(QStringLiteral("Test Page"));
    m_topPanel->place(m_cmdTest, 4235, 600, MainLayout::TestButtonWidth, 555);
    const QList<TagPage> pages = tagPages();
    for (int i = 0; i < 5; ++i) {
        m_tooTool[i] = buildToolbar(QStringLiteral("tooTool(%1)").arg(i), pages[i].toolbarTag, i);
        m_topPanel->place(m_tooTool[i], 120, 960, 0, 390);
        m_tooTool[i]->setVisible(false);
    }
    m_cboTag = new QComboBox;
    m_cboTag->setObjectName(QStringLiteral("cboTag"));
    m_cboTag->setToolTip(QStringLiteral("Tags"));
    m_cboIcon = new QComboBox;
    m_cboIcon->setObjectName(QStringLiteral("cboIcon"));
    m_cboIcon->setToolTip(QStringLiteral("Animated Icons"));
    m_topPanel->place(m_cboIcon, 3480, 990, 2295, 315);
    m_topPanel->place(m_cboTag, 3480, 990, 2295, 315);
    m_cboIcon->setVisible(false);
    m_lblDrag = new QLabel;
    m_lblDrag->setObjectName(QStringLiteral("lblDrag"));
    m_topPanel->place(m_lblDrag, 0, 0, 1455, 255);
    m_lblDrag->setVisible(false);

    // File panel on the left: drive box, folder list, file list, type box and the logo.
    m_panFileControl = new TwipsPanel(QStringLiteral("panFileControl"));
    m_filePanelWidth = MainLayout::FilePanelWidth;
    m_panFileControl->setFixedWidth(m_panFileControl->toPixels(m_filePanelWidth));
    const struct {
        const char *name;
        int top, height;
        bool list;
    } controls[] = {{"drvDrive", 0, 315, false},
                    {"dirDirectory", 360, 1155, true},
                    {"filFile", 1560, 1995, true},
                    {"cboFileMask", 3600, 315, false}};
    for (int i = 0; i < 4; ++i) {
        QWidget *control =
            controls[i].list ? static_cast<QWidget *>(new QListWidget) : new QComboBox;
        control->setObjectName(QLatin1String(controls[i].name));
        m_fileControls[i] = control;
        m_panFileControl->place(control, 0, controls[i].top, m_filePanelWidth, controls[i].height);
    }
    auto *mask = static_cast<QComboBox *>(m_fileControls[3]);
    const char *masks[] = {"All Files: (*.*)", "HTML Files: (*.htm;  *.html)",
                           "Images: (*.gif; *jpg)", "Sounds: (*.wav; *.mid; *.au)",
                           "Video: (*.avi; *.mov; *.mpg)"};
    for (int i = 0; i < 5; ++i)
        mask->addItem(QLatin1String(masks[i]), i);
    m_picTollivane = new QLabel;
    m_picTollivane->setObjectName(QStringLiteral("picTollivane"));
    const int logo = m_panFileControl->toPixels(MainLayout::LogoSize);
    m_picTollivane->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(logo, logo));
    m_panFileControl->place(m_picTollivane, (m_filePanelWidth - MainLayout::LogoSize) / 2.0,
                            MainLayout::LogoTop, MainLayout::LogoSize, MainLayout::LogoSize);

    auto *separator = new SeparatorPanel(nullptr);
    separator->setFixedWidth(m_panFileControl->toPixels(MainLayout::SeparatorWidth));
    separator->released = [this](int x) { MoveSeperator(m_panFileControl->toTwips(x)); };

    // Right panel: the vertical tag toolbar, one column of buttons.
    auto *right = new TwipsPanel(QStringLiteral("SSPanel3"));
    right->setFixedWidth(right->toPixels(MainLayout::RightPanelWidth));
    m_tooTool[5] = buildToolbar(QStringLiteral("tooTool(5)"), QStringLiteral("QuickTab"), 5);
    m_tooTool[5]->setOrientation(Qt::Vertical);
    right->place(m_tooTool[5], 60, 0, 435, 6000);

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_panFileControl);
    middle->addWidget(separator);
    middle->addWidget(m_area, 1);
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
    for (const char *text : {"Tollivane  3.0", "Select some text, then pick a tag to wrap it"}) {
        auto *panel = new QLabel(QLatin1String(text));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(panel, text[0] == 'T' ? 0 : 1);
    }

    connect(m_tabTool, &QTabBar::currentChanged, this, &MainWindow::tabTool_Click);
    connect(m_tooMain, &QToolBar::actionTriggered, this,
            [this](QAction *clicked) { toomain_ButtonClick(clicked->property("Key").toString()); });
}

void MainWindow::LoadImage(QToolBar *toolbar) {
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

double MainWindow::twipsWidth() const {
    return m_topPanel->toTwips(frameGeometry().width());
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MainWindow::MDIForm_Resize() {
    runHandler(m_context.services, QStringLiteral("MDIForm_Resize"), [&] {
        const MainLayout::TopPanel p = MainLayout::topPanel(twipsWidth());
        m_topPanel->setWidth(m_fraSep[0], p.separatorWidth);
        m_topPanel->setWidth(m_fraSep[1], p.separatorWidth);
        m_topPanel->setLeft(m_cmdTest, p.testLeft);
        m_topPanel->setWidth(m_tabTool, std::max(p.tabWidth, 0));
    });
}

void MainWindow::MoveSeperator(double sWidth) {
    runHandler(m_context.services, QStringLiteral("MoveSeperator"), [&] {
        const MainLayout::FilePanel p =
            MainLayout::moveSeparator(m_filePanelWidth, sWidth, twipsWidth());
        m_filePanelWidth = p.width;
        m_panFileControl->setVisible(p.visible);
        m_panFileControl->setFixedWidth(m_panFileControl->toPixels(p.width));
        for (QWidget *control : m_fileControls)
            m_panFileControl->setWidth(control, p.width);
        m_panFileControl->setLeft(m_picTollivane, p.logoLeft);
    });
}

void MainWindow::tabTool_Click(int index) {
    runHandler(m_context.services, QStringLiteral("tabTool_Click"), [&] {
        const MainLayout::TabSwitch s =
            MainLayout::tabClick(giToolBar, index + 1, m_tabTool->tabData(index).toString());
        m_tooTool[s.show]->setVisible(true);
        if (s.hide >= 0)
            m_tooTool[s.hide]->setVisible(false);
        giToolBar = s.show;
        m_cboIcon->setVisible(s.iconBox);
        if (s.iconBox)
            m_cboIcon->raise();
        m_cboTag->setVisible(s.tagBox);
        if (s.tagBox)
            m_cboTag->raise();
    });
}
