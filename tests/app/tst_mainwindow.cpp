// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, document windows, navigation, shutdown and the Window menu, driven through the
// real main window with the user's answers scripted.
#include "app/frmmain.h"
#include "app/startup.h"
#include "browser/filepanel.h"
#include "core/shell/appcontext.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "keyboard.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Each test calls start() itself, so it can seed QSettings first. The user's answers, chosen files
// and dialog handlers are queued on m_ui before the command that asks for them.
class TestMainWindow : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init() { prepare(); }
    void cleanup() { tearDown(); }
    void startsMaximisedWithNothingOpen();
    void fileNewNumbersDocumentsAndSwitchesCommands();
    void typingMarksTheDocumentChanged();
    void exitClosesDocumentsAndWritesSettings();
    void refusedCloseStopsTheShutdown();
    void abortEndsWithoutAskingOrWriting();
    void background_data();
    void background();
    void storedRecentFilesShowOnTheFileMenu();
    void rightClickPopsTheEditMenu();
    void windowMenuArrangesAndListsDocuments();
    void ctrlF4ClosesTheDocumentFromTheEditor();
    void documentNumbersOverflowIsReported();
    void pathsShowAsTheyStand();
    void pageDialogsFollowTheirCommands();
    void filePanelKeepsItsWidth();

private:
    // Commands are looked up by their object name through the fixture's action().
    bool enabled(const char *name) { return action(QLatin1String(name))->isEnabled(); }
    bool visible(const char *name) { return action(QLatin1String(name))->isVisible(); }
};

void TestMainWindow::startsMaximisedWithNothingOpen() {
    start();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tollivane  3.0"));
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    QVERIFY(workspace().area()->hasPicture());
    QCOMPARE(workspace().area()->backColor(), QColor(Qt::black));
    QVERIFY(documents().windows().isEmpty());
    // With nothing open, only the commands that need no document are enabled.
    for (const char *name :
         {"mnuFNew", "mnuFOpen", "mnuFExit", "mnuTPreference", "mnuHHelp", "mnuHAbout"})
        QVERIFY2(enabled(name), name);
    for (const char *name :
         {"mnuFSave", "mnuFSaveAs", "mnuFClose", "mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete",
          "mnuTTest", "mnuTTag", "mnuWCascade", "mnuWTileHorizontally", "mnuWTileVertically"})
        QVERIFY2(!enabled(name), name);
    // The Tag menu and the recent-file entries stay hidden while there is nothing to show in them.
    QVERIFY(!visible("mnuTag"));
    QVERIFY(!visible("mnuFRecentFile(0)"));
    QVERIFY(!visible("mnuFRecentFile(1)"));
    // The application path is stored with a trailing slash.
    QCOMPARE(m_context->settings.gsAppPath,
             QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    QVERIFY(m_context->settings.glScreenWidth > 0);
}

void TestMainWindow::fileNewNumbersDocumentsAndSwitchesCommands() {
    start();
    frmEditor *first = fileNew();
    QVERIFY(first);
    QCOMPARE(first->caption(), QStringLiteral("Tollivane:1"));
    QCOMPARE(first->tag(), QStringLiteral("1"));
    // A fresh document is new but not changed. Having one open switches on the document commands
    // and shows the Tag menu.
    QVERIFY(first->IsNew);
    QVERIFY(!first->IsDirty);
    QVERIFY(enabled("mnuWCascade"));
    QVERIFY(enabled("mnuFSave"));
    QVERIFY(visible("mnuTag"));
    QVERIFY(commands().documentActive());

    frmEditor *second = fileNew();
    QCOMPARE(second->caption(), QStringLiteral("Tollivane:2"));
    QCOMPARE(documents().active(), second);

    // A new document closed without any change closes without a question.
    second->close();
    // Closing runs through the event loop, so the count is polled.
    QTRY_COMPARE(documents().windows().size(), 1);
    QVERIFY(enabled("mnuWCascade"));
    QCOMPARE(fileNew()->caption(), QStringLiteral("Tollivane:3")); // numbers are never reused

    // Closing every window turns the document commands back off. m_ui->shown staying empty shows
    // that no unchanged document asked to be saved.
    for (frmEditor *window : documents().windows())
        window->close();
    QTRY_VERIFY(documents().windows().isEmpty());
    for (const char *name :
         {"mnuFSave", "mnuFSaveAs", "mnuFClose", "mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete",
          "mnuTTest", "mnuWCascade", "mnuWTileHorizontally", "mnuWTileVertically"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(!visible("mnuTag"));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestMainWindow::typingMarksTheDocumentChanged() {
    start();
    frmEditor *doc = fileNew();
    // The keys go where File New left the keyboard: in the new page.
    QVERIFY(Keyboard::focusIn(m_window));
    QCOMPARE(QApplication::focusWidget(), doc->txtEditor());
    Keyboard::type(QStringLiteral("<P>"));
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<P></P>")); // its end tag put in for us
    QVERIFY(doc->IsDirty);
    // The title says so; the caption, the page's identity, does not change.
    QCOMPARE(doc->windowTitle(), QStringLiteral("Tollivane:1*"));
    QCOMPARE(doc->caption(), QStringLiteral("Tollivane:1"));
    // The document is new, so saving asks for a file name. The scripted name then becomes the
    // window title, without the changed mark.
    m_ui->files << path(QStringLiteral("p.html"));
    trigger("mnuFSave");
    QCOMPARE(doc->windowTitle(), path(QStringLiteral("p.html")));
    // The editor fills the window, also after a resize.
    doc->resize(400, 300);
    PageEditor *editor = doc->txtEditor();
    // The editor's rectangle, taken in the document's coordinates, must equal its content area.
    QCOMPARE(QRect(editor->mapTo(doc, QPoint()), editor->size()), doc->contentsRect());
}

void TestMainWindow::exitClosesDocumentsAndWritesSettings() {
    start();
    fileNew();
    fileNew();
    // A changed setting must be in the store after exit. Link/Link0 shows that the link list is
    // written too.
    m_context->settings.gsBrowserPath = QStringLiteral("/usr/bin/chromium");
    QVERIFY(m_window->close());
    QTRY_VERIFY(documents().windows().isEmpty());
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("Browser/BrowserPath")).toString(),
             QStringLiteral("/usr/bin/chromium"));
    QVERIFY(store.contains(QStringLiteral("Link/Link0")));
}

void TestMainWindow::refusedCloseStopsTheShutdown() {
    start();
    frmEditor *first = fileNew();
    frmEditor *refusing = fileNew();
    frmEditor *third = fileNew();
    // The second document refuses. The first, before it, is closed, and the third, after it, is
    // left. So closing goes in order and stops at the first refusal, with the main window still
    // shown and no setting written.
    refusing->setCloseRequest([](frmEditor *) { return false; });
    QVERIFY(!m_window->close());
    const QList<frmEditor *> left{refusing, third};
    QTRY_COMPARE(documents().windows(), left);
    Q_UNUSED(first);
    QVERIFY(m_window->isVisible());
    QSettings store;
    QVERIFY(store.allKeys().isEmpty()); // nothing written
    // The refusal is removed so that the window can be closed when the test ends.
    refusing->setCloseRequest({});
}

void TestMainWindow::abortEndsWithoutAskingOrWriting() {
    start();
    frmEditor *doc = fileNew();
    doc->txtEditor()->setSelText(QStringLiteral("changed"));
    // This sets up a changed document and an unloadable picture. The preference load reports the
    // failure, and the scripted Abort ends the program there.
    m_context->settings.giDefaultImage = 0;
    m_context->settings.gsImage = QStringLiteral("/no/such/picture.png");
    m_ui->answers << Answer::Abort;
    workspace().area()->SetPreference(*m_context);
    QVERIFY(m_ui->ended);
    QCOMPARE(m_ui->shown.size(), 1); // the report, and no question about saving
    QSettings store;
    // On failure the key list is printed to show what was written.
    QVERIFY2(store.allKeys().isEmpty(), qPrintable(store.allKeys().join(u' ')));
}

// ShowBackground 1 keeps only the colour even when a picture is named, and DefaultImage 1 uses the
// built-in picture. A failing user picture is reported, yet the area still has a picture.
void TestMainWindow::background_data() {
    QTest::addColumn<int>("showColorOnly");
    QTest::addColumn<int>("defaultImage");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("reported");
    QTest::newRow("built-in") << 0 << 1 << QString() << true << false;
    QTest::newRow("colour only wins") << 1 << 0 << QStringLiteral("user.png") << false << false;
    QTest::newRow("user picture") << 0 << 0 << QStringLiteral("user.png") << true << false;
    QTest::newRow("no user picture") << 0 << 0 << QString() << false << false;
    QTest::newRow("missing picture") << 0 << 0 << QStringLiteral("missing.png") << true << true;
    // A pipe would block the picture load, and start-up with it, for ever.
    QTest::newRow("a pipe is refused") << 0 << 0 << QStringLiteral("pipe.png") << true << true;
}

void TestMainWindow::background() {
    QFETCH(int, showColorOnly);
    QFETCH(int, defaultImage);
    QFETCH(QString, image);
    QFETCH(bool, picture);
    QFETCH(bool, reported);
    QTemporaryDir dir;
    QImage user(8, 8, QImage::Format_RGB32);
    user.fill(Qt::red);
    QVERIFY(user.save(dir.filePath(QStringLiteral("user.png"))));
    // The pipe is made in every row, but only the last row names it.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    QSettings store;
    store.setValue(QStringLiteral("Background/ShowBackground"), QString::number(showColorOnly));
    store.setValue(QStringLiteral("Background/DefaultImage"), QString::number(defaultImage));
    store.setValue(QStringLiteral("Background/Image"),
                   image.isEmpty() ? QString() : dir.filePath(image));
    store.setValue(QStringLiteral("Background/BackColor"), QStringLiteral("255")); // red
    store.sync();
    // Reported rows answer Ignore so that start-up goes on.
    if (reported)
        m_ui->answers << Answer::Ignore;
    start();
    QCOMPARE(workspace().area()->backColor(), QColor(Qt::red));
    QCOMPARE(workspace().area()->hasPicture(), picture);
    QCOMPARE(m_ui->shown.size(), reported ? 1 : 0);
    // The report's text is copied to the clipboard; it names the procedure, with lines ending in
    // CR.
    if (reported)
        QVERIFY(m_ui->clipboard.contains(QStringLiteral("   Procedure:   SetPreference\r")));
    QVERIFY(m_window->isVisible());
}

// RecentFile1 lands on entry 1 and RecentFile2 on entry 2. Entry 0 shows as soon as any file is
// listed, and entry 3 stays hidden with only two stored.
void TestMainWindow::storedRecentFilesShowOnTheFileMenu() {
    QSettings store;
    store.setValue(QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/site/b.html"));
    store.setValue(QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("/site/a.html"));
    store.sync();
    start();
    QVERIFY(visible("mnuFRecentFile(0)"));
    QCOMPARE(action(QStringLiteral("mnuFRecentFile(1)"))->text(), QStringLiteral("/site/b.html"));
    QCOMPARE(action(QStringLiteral("mnuFRecentFile(2)"))->text(), QStringLiteral("/site/a.html"));
    QVERIFY(visible("mnuFRecentFile(2)"));
    QVERIFY(!visible("mnuFRecentFile(3)"));
}

void TestMainWindow::rightClickPopsTheEditMenu() {
    start();
    frmEditor *doc = fileNew();
    // The signal is emitted directly, as a right-click would emit it.
    emit doc->txtEditor()->customContextMenuRequested(QPoint(10, 10));
    // The pop-up holds the Edit menu's commands (below what add-ons such as spelling offer).
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Each Edit menu command must be in the pop-up, which may hold more.
    for (QAction *command : commands().menu("mnuEdit")->actions())
        QVERIFY2(popup->actions().contains(command), qPrintable(command->text()));
    popup->close();
}

void TestMainWindow::windowMenuArrangesAndListsDocuments() {
    start();
    frmEditor *a = fileNew();
    frmEditor *b = fileNew();
    // Arrangements are measured against the document area's viewport, in pixels.
    const QRect area = workspace().area()->viewport()->rect();

    trigger("mnuWTileHorizontally");
    // Tiling horizontally stacks the documents, a on the top half and b on the bottom.
    QCOMPARE(a->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(b->geometry().width(), area.width());
    QCOMPARE(b->geometry().top(), area.height() / 2);

    trigger("mnuWTileVertically");
    // Tiling vertically sets them side by side, a on the left.
    QCOMPARE(a->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    QCOMPARE(b->geometry().height(), area.height());
    QCOMPARE(b->geometry().left(), area.width() / 2);

    trigger("mnuWCascade");
    // Cascading places b below a.
    QVERIFY(b->geometry().top() > a->geometry().top());

    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("mnuWindow"));
    // The window list is built when the menu is about to show. Its entries carry the object name
    // windowListEntry, in opening order, with the active one checked.
    emit menu->aboutToShow();
    QList<QAction *> listed;
    for (QAction *entry : menu->actions())
        if (entry->objectName() == QLatin1String("windowListEntry"))
            listed << entry;
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed[0]->text().endsWith(QStringLiteral("Tollivane:1")));
    QVERIFY(!listed[0]->isChecked());
    QVERIFY(listed[1]->isChecked()); // the active one
    // Triggering an entry activates its document.
    listed[0]->trigger();
    QCOMPARE(documents().active(), a);
}

void TestMainWindow::ctrlF4ClosesTheDocumentFromTheEditor() {
    start();
    // Ctrl+F4 is sent to the editor, so the window is activated and the editor's focus awaited
    // first.
    m_window->activateWindow();
    frmEditor *doc = fileNew();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    doc->txtEditor()->setFocus();
    QTRY_VERIFY(doc->txtEditor()->hasFocus());
    QTest::keyClick(doc->txtEditor(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(documents().windows().isEmpty());
}

void TestMainWindow::documentNumbersOverflowIsReported() {
    start();
    // Numbers are drawn until the table holds more than MaxNumber, so File New finds no free
    // number.
    while (workspace().table().size() <= DocumentTable::MaxNumber)
        workspace().table().giFindFreeIndex();
    m_ui->answers << Answer::Ignore;
    cancelNextDialog(); // Quick Start still follows
    trigger("mnuFNew");
    // No window is made. One report is shown, and the scripted Ignore lets the command return.
    QVERIFY(documents().windows().isEmpty());
    QCOMPARE(m_ui->shown.size(), 1);
    QVERIFY(m_ui->clipboard.contains(QStringLiteral("   Procedure:   FileNew\r   Number:   6\r")));
}

// Characters that titles and menus would take for markup: the changed-mark placeholder and
// the access-key ampersand.
void TestMainWindow::pathsShowAsTheyStand() {
    QSettings store;
    store.setValue(QStringLiteral("Recent Files/RecentFile1"),
                   QStringLiteral("/site/Tom & Jerry.html"));
    store.sync();
    start();
    // A menu text takes & as an access-key mark, so the stored & is shown doubled.
    QCOMPARE(action(QStringLiteral("mnuFRecentFile(1)"))->text(),
             QStringLiteral("/site/Tom && Jerry.html"));
    frmEditor *doc = fileNew();
    // The caption keeps the path as given; only the window title escapes the placeholder.
    doc->setCaption(QStringLiteral("/site/a[*]b.html"));
    QCOMPARE(doc->caption(), QStringLiteral("/site/a[*]b.html"));
    QCOMPARE(doc->windowTitle(), QStringLiteral("/site/a[*][*]b.html")); // shown as "[*]"
}

// Quick Start works on the window File New has just made; Preferences needs no document.
void TestMainWindow::pageDialogsFollowTheirCommands() {
    start();
    // The queued handler receives the Quick Start dialog that File New opens, and what it returns
    // is taken as the dialog's answer.
    m_ui->dialogs << [](QDialog &quickStart) {
        quickStart.show(); // as the real one is, so that keys reach it
        // On failure QVERIFY returns from the function it sits in, which a handler returning a
        // result cannot do. So it runs in a lambda of its own.
        [&] {
            QVERIFY(Keyboard::focusOn(quickStart.findChild<QWidget *>(QStringLiteral("txtTitle"))));
        }();
        Keyboard::type(QStringLiteral("Home"));
        QTest::mouseClick(quickStart.findChild<QAbstractButton *>(QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        return quickStart.result();
    };
    trigger("mnuFNew");
    // The title typed into Quick Start reaches the new page, in CR LF lines.
    QVERIFY(documents().active()->txtEditor()->Text().contains(
        QStringLiteral("\r\n<TITLE>Home</TITLE>\r\n")));
    cancelNextDialog();
    trigger("mnuTPreference");
    // m_cancelled names each dialog that was cancelled instead of shown.
    QCOMPARE(m_cancelled, QStringList{QStringLiteral("frmPreference")});
}

void TestMainWindow::filePanelKeepsItsWidth() {
    start();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // filePanelWidth is the stored width, not pixels: a 150-pixel drag must add more than 1000 to
    // it.
    const int first = m_window->filePanelWidth();
    // The separator dragged 150 pixels to the right.
    auto *separator = m_window->findChild<QWidget *>(QStringLiteral("panSize"));
    QVERIFY(separator);
    QTest::mousePress(separator, Qt::LeftButton, {}, QPoint(2, 20));
    QTest::mouseRelease(separator, Qt::LeftButton, {}, QPoint(152, 20));
    const int dragged = m_window->filePanelWidth();
    QVERIFY2(dragged > first + 1000, qPrintable(QString::number(dragged)));
    // The panel's width is pinned through its maximum width, so it settles there.
    QTRY_COMPARE(m_window->panFileControl()->width(), m_window->panFileControl()->maximumWidth());
    const int pixels = m_window->panFileControl()->width();
    QVERIFY(m_window->close());
    // The window is deleted so that the next start() builds a new one from the saved settings.
    delete m_window;

    // The next start shows the panel as wide as it was left, not at its first width.
    start();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->filePanelWidth(), dragged);
    QTRY_COMPARE(m_window->panFileControl()->width(), pixels);
    QVERIFY(m_window->panFileControl()->isVisible());

    // Dragged far to the left the panel is hidden, and stays so at the next start.
    QTest::mousePress(separator = m_window->findChild<QWidget *>(QStringLiteral("panSize")),
                      Qt::LeftButton, {}, QPoint(2, 20));
    // Dragging left by the panel's whole pixel width takes it below the width at which it shows.
    QTest::mouseRelease(separator, Qt::LeftButton, {}, QPoint(-pixels, 20));
    QVERIFY(!m_window->panFileControl()->isVisible());
    QVERIFY(m_window->close());
    delete m_window;
    start();
    // isVisibleTo asks whether the panel would show with the main window, so it holds whether or
    // not the window is exposed yet.
    QVERIFY(!m_window->panFileControl()->isVisibleTo(m_window));
    // No start raised a report.
    QVERIFY(m_ui->shown.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
