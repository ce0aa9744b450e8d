// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, toolbars, pictures, tab pages, shortcuts and Help windows, driven
// through the real widgets.
#include "app/aboutdialogs.h"
#include "app/frmmain.h"
#include "app/startup.h"
#include "browser/filepanel.h"
#include "core/shell/appcontext.h"
#include "core/shell/buttontables.h"
#include "core/shell/commandtable.h"
#include "core/shell/layout.h"
#include "core/shell/version.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "keyboard.h"
#include "mainwindowfixture.h"
#include "scriptedservices.h"
#include "shell/twipspanel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

// Each test runs against a new main window from the fixture, shown at 1024 by 700 pixels; geometry
// is given in twips and turned into pixels through a TwipsPanel's toPixels, so the expected
// numbers follow the screen's conversion.
class TestToolbars : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void controlsStandInTheirPlaces();
    void resizeKeepsTestButtonAtTheRight();
    void draggingTheSeparatorResizesTheFilePanel();
    void separatorNeverPushesTheWindowWider();
    void tabsSwitchPagesAndBoxes();
    void toolbarButtons_data();
    void toolbarButtons();
    void everyPictureLoads();
    void unknownPictureIsReportedWithItsKey();
    void commandTableRules();
    void menuEntriesThatMatter();
    void keysChangeInOnePlace();
    void nothingOpenLeavesOnlyTheFileCommands();
    void menuShortcutsWinInTheEditor_data();
    void menuShortcutsWinInTheEditor();
    void insertKeysStillCopyAndPaste();
    void mainToolbarRunsItsCommands();
    void aboutWindow();
    void tipsWindow();

private:
    // A new document holding "home", all selected, its editor with the keyboard focus.
    PageEditor *focusedEditorWithHomeSelected();
};

void TestToolbars::init() {
    startUp();
    m_window->showNormal();
    m_window->resize(1024, 700);
    // Exposed rather than active: the tests that type into an editor make the window active
    // themselves in focusedEditorWithHomeSelected.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestToolbars::controlsStandInTheirPlaces() {
    auto *top = m_window->findChild<TwipsPanel *>(QStringLiteral("SSPanel1"));
    QVERIFY(top);
    // Expected positions are written in twips and converted with the same panel that was laid out,
    // so both sides go through the same rounding in toPixels.
    auto px = [top](double twips) { return top->toPixels(twips); };
    QCOMPARE(top->height(), px(1365));
    QCOMPARE(commands().tooMain->pos(), QPoint(px(30), px(105)));
    QCOMPARE(m_window->findChild<QTabBar *>(QStringLiteral("tabTool"))->pos(),
             QPoint(px(120), px(600)));
    // All five tool pages share one spot; tabsSwitchPagesAndBoxes shows that just one of them is
    // visible at a time.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_window->tooTool(i)->pos(), QPoint(px(120), px(960)));
    QCOMPARE(m_window->cboTag()->geometry(), QRect(px(3480), px(990), px(2295), px(315)));
    // The icon box takes the tag box's place; the tabs decide which of the two shows.
    QCOMPARE(m_window->cboIcon()->geometry(), m_window->cboTag()->geometry());
    QVERIFY(!m_window->lblDrag()->isVisible());
    // Alt+T is the Tags and Tools menus' key; the button has F5 through Test Page.
    QCOMPARE(m_window->cmdTest()->text(), QStringLiteral("Test"));
    QCOMPARE(m_window->panFileControl()->width(), px(1455));
    QCOMPARE(m_window->findChild<QFrame *>(QStringLiteral("panSize"))->width(), px(105));
    QCOMPARE(m_window->findChild<QFrame *>(QStringLiteral("SSPanel3"))->width(), px(465));
    // The sixth bar is the vertical one on the right, starting at the top of its panel.
    QCOMPARE(m_window->tooTool(5)->geometry(), QRect(px(60), 0, px(435), px(6000)));
    QCOMPARE(m_window->tooTool(5)->orientation(), Qt::Vertical);
    for (const char *name : {"drvDrive", "dirDirectory", "filFile", "cboFileMask", "picTollivane"})
        QVERIFY2(m_window->panFileControl()->findChild<QWidget *>(QLatin1String(name)), name);
    auto *mask = m_window->findChild<QComboBox *>(QStringLiteral("cboFileMask"));
    QCOMPARE(mask->currentText(), QStringLiteral("HTML Files: (*.htm;  *.html)"));
    // Centred in the file panel: (1455 - 480) / 2 = 487.5 twips, the same formula the drag test
    // checks at another width.
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("picTollivane"))->x(),
             px((1455 - 480) / 2.0));
    auto *status = m_window->findChild<QWidget *>(QStringLiteral("stbStatus"));
    QVERIFY(status && status->isVisible());
    // Its two panels; the active page's position, encoding and line ends come with a page.
    QStringList shown;
    // Direct children only, and only visible ones, so the panels that come with an open page are
    // left out here.
    for (QLabel *panel : status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (panel->isVisible())
            shown << panel->text();
    QCOMPARE(shown, (QStringList{QStringLiteral("Tollivane  3.0"),
                                 QStringLiteral("Select some text, then pick a tag to wrap it")}));
    // The animated pictures beside the program, sorted.
    QVERIFY(m_window->cboIcon()->count() > 0);
    // Each name must sort strictly before the next, ignoring case, so a duplicate name fails too.
    for (int i = 1; i < m_window->cboIcon()->count(); ++i)
        QVERIFY(m_window->cboIcon()->itemText(i - 1).compare(m_window->cboIcon()->itemText(i),
                                                             Qt::CaseInsensitive) < 0);
}

void TestToolbars::resizeKeepsTestButtonAtTheRight() {
    auto *top = m_window->findChild<TwipsPanel *>(QStringLiteral("SSPanel1"));
    // One width narrower and one wider than at start, so the right-hand controls must follow both
    // ways.
    for (int width : {800, 1200}) {
        m_window->resize(width, 600);
        // Waits for the resize to reach the window before measuring.
        QTRY_COMPARE(m_window->width(), width);
        // Expected values start from the frame width, border included, in whole twips: the Test
        // button sits 765 twips short of it, the tab bar is 900 twips narrower and the separator
        // spans all of it.
        const double w = top->toTwips(m_window->frameGeometry().width());
        QCOMPARE(m_window->cmdTest()->x(), top->toPixels(std::lround(w) - 765));
        QCOMPARE(m_window->findChild<QTabBar *>(QStringLiteral("tabTool"))->width(),
                 top->toPixels(std::lround(w) - 900));
        QCOMPARE(m_window->findChild<QFrame *>(QStringLiteral("fraSep(1)"))->width(),
                 top->toPixels(std::lround(w)));
    }
}

void TestToolbars::draggingTheSeparatorResizesTheFilePanel() {
    auto *separator = m_window->findChild<QFrame *>(QStringLiteral("panSize"));
    TwipsPanel *panel = m_window->panFileControl();
    // Press on the separator and let go 300 twips from its left edge.
    const int x = panel->toPixels(300);
    // Pressing at x 2 and letting go at 300 twips moves the separator about 300 twips to the
    // right, so the panel grows from 1455 to about 1755 twips.
    QTest::mousePress(separator, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::mouseRelease(separator, Qt::LeftButton, {}, QPoint(x, 10));
    const int grown = m_window->filePanelWidth();
    QVERIFY(qAbs(grown - 1755) <= 15); // within a pixel of 1755 twips
    // The file list and the centred picture follow the new width; QTRY waits for the relayout.
    QTRY_COMPARE(panel->width(), panel->toPixels(grown));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("filFile"))->width(),
             panel->toPixels(grown));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("picTollivane"))->x(),
             panel->toPixels((grown - 480) / 2.0));

    // Moving by -(grown - 900) leaves exactly 900 twips.
    m_window->MoveSeperator(-(grown - 900)); // below 1000: hidden, the separator stays
    QVERIFY(!panel->isVisible());
    QVERIFY(separator->isVisible());
    // The hidden width is kept: 900 + 600 = 1500, above the limit, so the panel shows again at
    // exactly 1500.
    m_window->MoveSeperator(600);
    QVERIFY(panel->isVisible());
    QCOMPARE(m_window->filePanelWidth(), 1500);
}

void TestToolbars::separatorNeverPushesTheWindowWider() {
    const int width = m_window->width();
    const int minimum = m_window->minimumSizeHint().width();
    // A move far beyond the window's width; the layout has to clamp it rather than grow the
    // window.
    m_window->MoveSeperator(100000);
    auto *right = m_window->findChild<QWidget *>(QStringLiteral("SSPanel3"));
    // The right panel's right edge, mapped into window coordinates, has to stay inside the window;
    // QTRY gives the layout time.
    QTRY_VERIFY(right->mapTo(m_window, QPoint(right->width(), 0)).x() <= m_window->width());
    QCOMPARE(m_window->width(), width);
    QCOMPARE(m_window->minimumSizeHint().width(), minimum);
    TwipsPanel *panel = m_window->panFileControl();
    // The document area keeps at least MinDocumentArea twips, one pixel allowed for rounding,
    // while the file panel still shows.
    QVERIFY(workspace().area()->width() >= panel->toPixels(MainLayout::MinDocumentArea) - 1);
    QVERIFY(panel->isVisible());
    QVERIFY(m_window->findChild<QFrame *>(QStringLiteral("panSize"))->isVisible());
}

void TestToolbars::tabsSwitchPagesAndBoxes() {
    auto *tabs = m_window->findChild<QTabBar *>(QStringLiteral("tabTool"));
    QCOMPARE(tabs->count(), 5);
    const QStringList captions{QStringLiteral("Tags and Attributes"), QStringLiteral("Fonts"),
                               QStringLiteral("Animated Icons"), QStringLiteral("Java"),
                               QStringLiteral("Hot Stuff")};
    const QStringList keys{QStringLiteral("tag"), QStringLiteral("font"), QStringLiteral("icon"),
                           QStringLiteral("java"), QStringLiteral("coolstuff")};
    QVERIFY(m_window->tooTool(0)->isVisible());
    // Visits tabs 1 to 4, then 0, then clicks the current tab 0 again, which must change nothing.
    for (int tab : {1, 2, 3, 4, 0, 0}) {
        QCOMPARE(tabs->tabText(tab), captions[tab]);
        // tabData holds each page's key, in the same order as the captions.
        QCOMPARE(tabs->tabData(tab).toString(), keys[tab]);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        // A click shows its page alone, records its index in giToolBar, shows the tag box only on
        // page 0 and the icon box only on page 2, while the right bar always stays.
        for (int page = 0; page < 5; ++page)
            QCOMPARE(m_window->tooTool(page)->isVisible(), page == tab);
        QCOMPARE(m_window->giToolBar, tab);
        QCOMPARE(m_window->cboTag()->isVisible(), tab == 0);
        QCOMPARE(m_window->cboIcon()->isVisible(), tab == 2);
        QVERIFY(m_window->tooTool(5)->isVisible());
    }
}

// Each row names a toolbar by object name, its expected button keys in order, and one button whose
// tooltip and picture key are compared; an empty layout means the bar has no actions.
void TestToolbars::toolbarButtons_data() {
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("layout"); // keys in order, "|" for a bar
    QTest::addColumn<QString>("key");    // one button to look at closely
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("picture");
    QTest::newRow("main") << QStringLiteral("tooMain")
                          << QStringLiteral("|,new,open,save,|,cut,copy,paste,|,tip")
                          << QStringLiteral("tip") << QStringLiteral("Some FREE tips")
                          << QStringLiteral("book");
    QTest::newRow("tags")
        << QStringLiteral("tooTool(0)")
        << QStringLiteral("|,hidden text,|,embed,|,hr,|,blink,|,pre,|,meta name,meta keyword")
        << QStringLiteral("blink") << QStringLiteral("Blink (use sparingly... please) ")
        << QStringLiteral("blink");
    QTest::newRow("fonts")
        << QStringLiteral("tooTool(1)")
        << QStringLiteral("|,header 1,header 2,header 3,header 4,header 5,header 6,|,font size,"
                          "font color,font face,|,kbd,bold,italics")
        << QStringLiteral("kbd") << QStringLiteral("Keyboard <KBD>") << QStringLiteral("keyboard");
    // The icon page's bar holds no actions, so key is empty and the close look is skipped.
    QTest::newRow("icons") << QStringLiteral("tooTool(2)") << QString() << QString() << QString()
                           << QString();
    QTest::newRow("java")
        << QStringLiteral("tooTool(3)")
        << QStringLiteral("|,ad space,banner,background,clock,confirm,modified,mouseover,scroll,"
                          "frame on,goto box")
        << QStringLiteral("frame on") << QStringLiteral("Frame ON-OFF") << QStringLiteral("java");
    QTest::newRow("hot stuff")
        << QStringLiteral("tooTool(4)")
        << QStringLiteral("|,hottable,hotserverpull,hothtmlmouseover,hotmailform,hotlowsource,"
                          "hotframe,hotfontstyle,hotdirectory,hotimagemap,hotbutton,"
                          "hotbackgroundsound,hottwobackground")
        << QStringLiteral("hottable") << QStringLiteral("Buiild a 3x2 table")
        << QStringLiteral("hotstuff");
    QTest::newRow("right")
        << QStringLiteral("tooTool(5)")
        << QStringLiteral("quickstart,|,title,head,|,href,image,|,paragraph,break,|,align left,"
                          "center,align right,|,color,|,mail to")
        << QStringLiteral("color") << QStringLiteral("Color Choice ") << QStringLiteral("color");
}

void TestToolbars::toolbarButtons() {
    QFETCH(QString, toolbar);
    QFETCH(QString, layout);
    QFETCH(QString, key);
    auto *bar = m_window->findChild<QToolBar *>(toolbar);
    QVERIFY(bar);
    QStringList seen;
    for (QAction *a : bar->actions()) {
        // A separator shows as "|", any other action by its Key property, and each button must
        // carry an icon; the key is the failure message.
        seen << (a->isSeparator() ? QStringLiteral("|") : a->property("Key").toString());
        if (!a->isSeparator())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->property("Key").toString()));
    }
    QCOMPARE(seen.join(QLatin1Char(',')), layout);
    if (key.isEmpty())
        return;
    // button() finds the action by bar name and key; QTEST compares against this row's column of
    // the same name.
    QAction *found = button(toolbar, key);
    QVERIFY(found);
    QTEST(found->toolTip(), "tooltip");
    // The Tag property is the picture key that LoadImage reads.
    QTEST(found->property("Tag").toString(), "picture");
}

void TestToolbars::everyPictureLoads() {
    // imageKeys() lists the picture keys; there are 40, and the QSet of the same size shows no two
    // are alike.
    const QStringList keys = imageKeys();
    QCOMPARE(keys.size(), 40);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 40);
    for (const QString &key : keys) {
        // A key maps to a resource by swapping spaces for hyphens, so "a b" would load
        // ":/icons/a-b.svg".
        const QIcon icon(QStringLiteral(":/icons/") +
                         QString(key).replace(QLatin1Char(' '), QLatin1Char('-')) +
                         QStringLiteral(".svg"));
        // A 16 by 16 pixmap is null when the SVG is missing or does not render.
        QVERIFY2(!icon.pixmap(16, 16).isNull(), qPrintable(key));
    }
}

void TestToolbars::unknownPictureIsReportedWithItsKey() {
    // A private bar: a key with no picture, a separator, then a known key, all handed straight to
    // LoadImage.
    QToolBar bar;
    QAction *wrong = bar.addAction(QStringLiteral("x"));
    wrong->setProperty("Tag", QStringLiteral("no such picture"));
    bar.addSeparator();
    QAction *right = bar.addAction(QStringLiteral("y"));
    right->setProperty("Tag", QStringLiteral("bold"));
    // Ignore answers the one error message so loading goes on.
    m_ui->answers << Answer::Ignore;
    m_window->LoadImage(&bar);
    // One message only: the separator is passed over and the good key raises none.
    QCOMPARE(m_ui->shown.size(), 1);
    // The report copied to the clipboard holds the procedure name and the failing key under
    // Variables, each line ending in a carriage return.
    QVERIFY(m_ui->clipboard.contains(QStringLiteral("   Procedure:   LoadImage\r")));
    QVERIFY(
        m_ui->clipboard.endsWith(QStringLiteral("Variables::::\r   sKey:   no such picture\r")));
    QVERIFY(wrong->icon().isNull());
    QVERIFY(!right->icon().isNull()); // Ignore went on with the next button
}

void TestToolbars::commandTableRules() {
    QSet<QString> names;
    // Menu names must be unique among themselves; they also seed names, so a command may share a
    // menu's name only as a submenu entry.
    for (const MenuRow &menu : menuTable()) {
        QVERIFY2(!names.contains(QLatin1String(menu.name)), menu.name);
        names << QLatin1String(menu.name);
    }
    // owner maps each default key sequence to the command that took it, so a clash names both
    // commands.
    QHash<QKeySequence, QString> owner;
    const QStringList pictures = imageKeys();
    for (const CommandRow &row : commandTable()) {
        const QString name = QLatin1String(row.name);
        // A submenu's entry is named after its menu; every other name is unique.
        QVERIFY2(!names.contains(name) || (row.flags & Submenu), row.name);
        names << name;
        QVERIFY2(commands().menu(QLatin1String(row.menu)), row.menu);
        // Every default key sequence is non-empty and belongs to one command only.
        for (const QKeySequence &keys : commands().defaultKeys(name)) {
            QVERIFY2(!keys.isEmpty(), row.name);
            QVERIFY2(!owner.contains(keys), qPrintable(owner.value(keys) + " and " + name));
            owner.insert(keys, name);
        }
        // A command on the main toolbar needs a picture key that imageKeys() knows.
        if (row.onMainToolbar())
            QVERIFY2(row.picture && pictures.contains(QLatin1String(row.picture)), row.name);
        // Built as the row says: in its menu, in table order, with its caption and keys.
        QAction *entry = action(name);
        QVERIFY2(entry, row.name);
        // The built action carries exactly the default keys, in their order.
        QCOMPARE(entry->shortcuts(), commands().defaultKeys(name));
        if (name.startsWith(QLatin1String("mnuTATag")))
            continue; // the tag commands give them their captions and separators
        QCOMPARE(entry->isSeparator(), row.separator());
        // Separators and submenu entries are not compared by caption.
        if (!row.separator() && !(row.flags & Submenu))
            QCOMPARE(entry->text(), QLatin1String(row.caption));
    }
    for (const MenuRow &menu : menuTable()) {
        QStringList built, table;
        // Only actions with an object name are compared, in order, against the rows filed under
        // that menu.
        for (QAction *entry : commands().menu(QLatin1String(menu.name))->actions())
            if (!entry->objectName().isEmpty())
                built << entry->objectName();
        for (const CommandRow &row : commandTable())
            if (row.menu == QLatin1String(menu.name))
                table << QLatin1String(row.name);
        QCOMPARE(built, table);
    }
    QStringList bar;
    // The menu bar titles, mnemonics included, in fixed order.
    for (QAction *menu : m_window->menuBar()->actions())
        bar << menu->text();
    QCOMPARE(bar,
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Tags"),
                          QStringLiteral("&Tools"), QStringLiteral("&View"),
                          QStringLiteral("&Window"), QStringLiteral("&Help")}));
}

void TestToolbars::menuEntriesThatMatter() {
    // name, caption, shortcut, enabled at start, visible at start
    const struct {
        const char *name, *caption, *keys;
        bool enabled, visible;
    } entries[] = {
        {"mnuFNew", "&New", "F2", true, true},
        {"mnuFSave", "&Save", "F12", false, true},
        {"mnuFClose", "&Close", "Ctrl+F4", false, true},
        {"mnuFExit", "E&xit", "Ctrl+Q", true, true},
        {"mnuFRecentFile(0)", "", "", true, false},
        {"undoAction", "&Undo", "Ctrl+Z", false, true},
        {"mnuECut", "Cu&t", "Shift+Del", false, true},
        {"mnuTATag(0)", "Links", "Ctrl+L", true, true},
        {"mnuTATag(6)", "Center", "Ctrl+C", true, true},
        {"mnuTTag", "Tags Tool &Box", "", false, true},
        {"mnuTPreference", "&Preferences...", "", true, true},
        {"mnuWCascade", "&Cascade", "", false, true},
    };
    for (const auto &e : entries) {
        QAction *a = action(QLatin1String(e.name));
        QVERIFY2(a, e.name);
        if (!a->isSeparator())
            QCOMPARE(a->text(), QLatin1String(e.caption));
        // The shortcut is compared as text, so an empty string means no shortcut.
        QCOMPARE(a->shortcut().toString(), QLatin1String(e.keys));
        QCOMPARE(a->isVisible(), e.visible);
        if (e.visible) // a hidden entry is never enabled
            QCOMPARE(a->isEnabled(), e.enabled);
    }
    // Tag entries 2 and 5 are separators in the tag menu.
    for (const char *separator : {"mnuTATag(2)", "mnuTATag(5)"}) {
        QVERIFY(action(QLatin1String(separator))->isSeparator());
        QVERIFY(action(QLatin1String(separator))->text().isEmpty()); // drawn as a bare line
    }
    // The entry's data is the tag it inserts; keysChangeInOnePlace shows Center wrapping text in
    // CENTER.
    QCOMPARE(action(QStringLiteral("mnuTATag(6)"))->data().toString(), QStringLiteral("center"));
    // Redo has two shortcuts, compared as a list in this order.
    QCOMPARE(action(QStringLiteral("redoAction"))->shortcuts(),
             (QList<QKeySequence>{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
    // Undo and Redo above the clipboard entries, which keep their order.
    QStringList edit;
    // Object names of every Edit entry, separators included, since they are named too.
    for (QAction *entry : commands().menu("mnuEdit")->actions())
        edit << entry->objectName();
    QCOMPARE(edit, QStringLiteral("undoAction redoAction editSeparator mnuECut mnuECopy mnuEPaste "
                                  "mnuEDelete mnuEFind replaceAction findInFilesSeparator "
                                  "findInFilesAction nextResultAction previousResultAction")
                       .split(QLatin1Char(' ')));
    // A toolbar button is its menu entry: one command, one enabled state.
    QCOMPARE(button(QStringLiteral("tooMain"), QStringLiteral("save")), action("mnuFSave"));
}

void TestToolbars::keysChangeInOnePlace() {
    PageEditor *editor = focusedEditorWithHomeSelected();
    QVERIFY(editor && editor->hasFocus());
    QAction *center = action(QStringLiteral("mnuTATag(6)"));
    // setKeys has to emit keysChanged exactly once for one change.
    QSignalSpy changed(&commands(), &Commands::keysChanged);
    commands().setKeys("mnuTATag(6)", {QKeySequence(QStringLiteral("Ctrl+Alt+C"))});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(commands().commandWithKeys(QKeySequence(QStringLiteral("Ctrl+Alt+C"))),
             QStringLiteral("mnuTATag(6)"));
    // Ctrl+C belongs to no command after the change.
    QVERIFY(commands().commandWithKeys(QKeySequence(QStringLiteral("Ctrl+C"))).isEmpty());
    // The editor's test of which keys belong to the menus reads the same entries: Ctrl+C is
    // the editor's own copy now, and the new keys run Center.
    QSignalSpy ran(center, &QAction::triggered);
    // Seeds the system clipboard so a copy can be told apart.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C now reaches the editor, which copies the selected "home".
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("home"));
    QCOMPARE(ran.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(ran.count(), 1);
    // The selection is wrapped in the tag from the entry's data, in upper case.
    QCOMPARE(editor->Text(), QStringLiteral("<CENTER>home</CENTER>"));
    // Putting the defaults back gives Center Ctrl+C again.
    commands().setKeys("mnuTATag(6)", commands().defaultKeys("mnuTATag(6)"));
    QCOMPARE(center->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

void TestToolbars::nothingOpenLeavesOnlyTheFileCommands() {
    // With no document the main toolbar's save and clipboard buttons are off and mnuTag is hidden.
    for (const char *key : {"save", "cut", "copy", "paste"})
        QVERIFY2(!button(QStringLiteral("tooMain"), QLatin1String(key))->isEnabled(), key);
    QVERIFY(!action(QStringLiteral("mnuTag"))->isVisible());
    // Opening one document turns them on and shows mnuTag.
    fileNew();
    for (const char *key : {"save", "cut", "copy", "paste"})
        QVERIFY2(button(QStringLiteral("tooMain"), QLatin1String(key))->isEnabled(), key);
    QVERIFY(action(QStringLiteral("mnuTag"))->isVisible());
    documents().active()->close();
    // Closing the only document turns Save off again; QTRY lets the state follow the close as
    // events are processed.
    QTRY_VERIFY(!button(QStringLiteral("tooMain"), QStringLiteral("save"))->isEnabled());
}

void TestToolbars::menuShortcutsWinInTheEditor_data() {
    // Each row is a letter pressed with Ctrl and the tag entry whose default key that is.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("mnuTATag(6)");
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << QStringLiteral("mnuTATag(7)");
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << QStringLiteral("mnuTATag(8)");
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << QStringLiteral("mnuTATag(4)");
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << QStringLiteral("mnuTATag(0)");
    QTest::newRow("Ctrl+M") << int(Qt::Key_M) << QStringLiteral("mnuTATag(1)");
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QStringLiteral("mnuTATag(3)");
}

PageEditor *TestToolbars::focusedEditorWithHomeSelected() {
    frmEditor *doc = fileNew();
    // Key clicks reach the editor only in an active window; if it never becomes active the helper
    // returns null and the caller's check fails.
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return nullptr;
    PageEditor *editor = doc->txtEditor();
    editor->setText(QStringLiteral("home"));
    editor->selectAll();
    editor->setFocus();
    (void)QTest::qWaitFor([editor] { return editor->hasFocus(); }); // the caller checks
    return editor;
}

void TestToolbars::menuShortcutsWinInTheEditor() {
    QFETCH(int, key);
    QFETCH(QString, item);
    PageEditor *editor = focusedEditorWithHomeSelected();
    QVERIFY(editor && editor->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // The entry's triggered signal counts whether the key ran the command.
    QSignalSpy ran(action(item), &QAction::triggered);
    const bool opensADialog = key == Qt::Key_L || key == Qt::Key_M; // links and images
    // A dialog opened by the command is cancelled through the fixture's queue, set up before the
    // key is sent.
    if (opensADialog)
        cancelNextDialog();
    // Sent to whichever widget has focus, which is the editor checked above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_cancelled.size(), opensADialog ? 2 : 1); // Quick Start came first
    QCOMPARE(ran.count(), 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before")); // not copied
}

void TestToolbars::insertKeysStillCopyAndPaste() {
    PageEditor *editor = focusedEditorWithHomeSelected();
    QVERIFY(editor && editor->hasFocus());
    // They are the Edit menu's keys now, so the commands' clipboard has the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(m_ui->clipboard, QStringLiteral("home"));
    // Position 4 is just past "home", so the paste lands at the end.
    editor->setSelStart(4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert pasted from that same clipboard.
    QCOMPARE(editor->Text(), QStringLiteral("homehome"));
}

void TestToolbars::mainToolbarRunsItsCommands() {
    auto *bar = commands().tooMain;
    bar->widgetForAction(button(QStringLiteral("tooMain"), QStringLiteral("new")))->setFocus();
    cancelNextDialog(); // Quick Start follows each new document
    // A second cancel for the Quick Start after the second new document below.
    cancelNextDialog();
    QTest::mouseClick(
        bar->widgetForAction(button(QStringLiteral("tooMain"), QStringLiteral("new"))),
        Qt::LeftButton);
    // The click made one document.
    QCOMPARE(documents().windows().size(), 1);
    commands().toomain_ButtonClick(QStringLiteral("NEW")); // the key is compared in lower case
    QCOMPARE(documents().windows().size(), 2);
    QCOMPARE(m_cancelled, QStringList(2, QStringLiteral("frmQuickStart")));
    commands().toomain_ButtonClick(
        QStringLiteral("nothing")); // matches no command: nothing happens
    QCOMPARE(documents().windows().size(), 2);
    bool shown = false;
    // The next dialog is accepted after noting whether it is the tip window.
    m_ui->dialogs << [&](QDialog &dialog) {
        shown = dialog.objectName() == QLatin1String("frmTip");
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(
        bar->widgetForAction(button(QStringLiteral("tooMain"), QStringLiteral("tip"))),
        Qt::LeftButton);
    // The tip button opened frmTip.
    QVERIFY(shown);
}

void TestToolbars::aboutWindow() {
    // Version::label writes the major and minor numbers after "Version: ".
    QCOMPARE(Version::label(3, 12), QStringLiteral("Version: 3.12"));
    bool checked = false;
    // The handler gets the About dialog, checks it, closes it with Esc and returns its result.
    m_ui->dialogs << [&](QDialog &dialog) {
        QDialog *modal = &dialog;
        dialog.show(); // as the real one is, so that Esc reaches it
        // The checks run in a lambda that returns void, since QCOMPARE and QVERIFY return from the
        // enclosing function on failure and the handler returns an int; checked is set only when
        // every check passed.
        [&] {
            QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(modal->windowTitle(), QStringLiteral("About Tollivane"));
            QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("lblProduct"))->text(),
                     QStringLiteral("Tollivane"));
            QCOMPARE(modal->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                     QStringLiteral("Version: 3.0"));
            QVERIFY(
                !modal->findChild<QLabel *>(QStringLiteral("lblCompanyName"))->text().isEmpty());
            QVERIFY(
                !modal->findChild<QLabel *>(QStringLiteral("lblLegalCopyright"))->text().isEmpty());
            QCOMPARE(
                modal->findChild<QLabel *>(QStringLiteral("licenseLabel"))->text(),
                QStringLiteral(
                    "Free software under the GNU General Public License, version 3 or later."));
            QCOMPARE(modal->minimumSize(), modal->maximumSize()); // fixed size
            auto *ok = modal->findChild<QPushButton *>(QStringLiteral("cmdOK"));
            QCOMPARE(ok->text(), QStringLiteral("&Cool"));
            QVERIFY(ok->isDefault());
            checked = true;
        }();
        // The focus check needs the same void-lambda wrapper for QVERIFY.
        [&] { QVERIFY(Keyboard::focusIn(modal)); }();
        Keyboard::press(Qt::Key_Escape); // Esc closes it like the button
        // The result Esc left behind is passed back to the code that showed the dialog.
        return dialog.result();
    };
    action(QStringLiteral("mnuHAbout"))->trigger();
    QVERIFY(checked);
    // No modal window is left open after the About window.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestToolbars::tipsWindow() {
    bool checked = false;
    // Filled inside the handler and checked after it, so the failure message can show both.
    qreal left = 0, right = 0;
    m_ui->dialogs << [&](QDialog &dialog) {
        QDialog *modal = &dialog;
        dialog.show();
        [&] {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Tips"));
            auto *text = modal->findChild<QTextEdit *>(QStringLiteral("Text1"));
            QVERIFY(text->toPlainText().startsWith(QStringLiteral("Some Tips:")));
            QVERIFY(text->toPlainText().contains(QStringLiteral("one folder")));
            // Drawn centred: the short first line starts as far from the left as it ends from
            // the right.
            const QTextLine line = text->document()->firstBlock().layout()->lineAt(0);
            // left is where the first character starts; right is the width left over after the
            // line ends, out of the document's text width.
            left = line.cursorToX(0);
            right = text->document()->textWidth() - left - line.naturalTextWidth();
            QCOMPARE(modal->minimumSize(), modal->maximumSize());
            checked = true;
        }();
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("cmdCool")),
                          Qt::LeftButton);
        return dialog.result();
    };
    action(QStringLiteral("mnuHHelp"))->trigger();
    QVERIFY(checked);
    // More than 50 pixels on the left shows the line is not at the left edge; sides within 12 of
    // each other count as centred.
    QVERIFY2(left > 50 && qAbs(left - right) < 12,
             qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestToolbars)
#include "tst_toolbars.moc"
