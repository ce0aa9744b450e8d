// SPDX-License-Identifier: GPL-3.0-or-later
// The tag toolbars, the tag box, the Tags menu and the tag list window, driven through the
// real main window with the shipped tag library.
#include "app/frmmain.h"
#include "app/startup.h"
#include "core/shell/appcontext.h"
#include "core/tags/snippets.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "keyboard.h"
#include "mainwindowfixture.h"
#include "scriptedservices.h"
#include "tags/tagcommands.h"
#include "tags/taglist.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

// Each test starts the main window in init and tears it down in cleanup, so library changes made
// by one test do not reach the next.
class TestTagCommands : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void libraryFillsTheTagBox();
    void nothingHappensWithoutADocument();
    void boldTheSameFromEveryPath_data();
    void boldTheSameFromEveryPath();
    void tagBoxEntryIsAlwaysALibraryKey();
    void missingKey();
    void colourButton();
    void snippetButtons_data();
    void snippetButtons();
    void dialogKeysOpenTheirDialogs();
    void tagListWindow();
    void aDoubleClickInTheToolBoxLeavesTheKeyboardToThePage();

private:
    frmEditor *newDocumentWithHomeSelected();
    void click(const QString &toolbar, const QString &key);
    // Reads the active document's editor, so it is only usable after a document has been opened.
    PageEditor *editor() { return documents().active()->txtEditor(); }
};

void TestTagCommands::init() {
    startUp();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Opens a new document with the text "go home now" and selects offsets 3 to 7, the word "home".
// The expected texts and caret positions below all start from this.
frmEditor *TestTagCommands::newDocumentWithHomeSelected() {
    frmEditor *doc = fileNew();
    doc->txtEditor()->setText(QStringLiteral("go home now"));
    QTextCursor c = doc->txtEditor()->textCursor();
    c.setPosition(3);
    c.setPosition(7, QTextCursor::KeepAnchor);
    doc->txtEditor()->setTextCursor(c);
    return doc;
}

// Finds the toolbar's action for the key and fails with the key's name if there is none. It then
// clicks the widget the toolbar shows for that action.
void TestTagCommands::click(const QString &toolbar, const QString &key) {
    QAction *found = button(toolbar, key);
    QVERIFY2(found, qPrintable(key));
    QWidget *widget = m_window->findChild<QToolBar *>(toolbar)->widgetForAction(found);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TestTagCommands::libraryFillsTheTagBox() {
    QComboBox *box = m_window->cboTag();
    // The tag box lists exactly the library's keys, and there are more than 20 of them.
    QVERIFY(box->count() > 20);
    QCOMPARE(box->count(), m_window->ThisScript.count());
    QCOMPARE(box->currentIndex(), 0); // start-up selects the first entry
    QVERIFY(m_ui->shown.isEmpty());
}

// Without a document, toolbar, snippet, tag box and menu commands all do nothing: no message
// appears and no document window is opened.
void TestTagCommands::nothingHappensWithoutADocument() {
    for (const char *key : {"quickstart", "color", "href", "title"})
        click(QStringLiteral("tooTool(5)"), QLatin1String(key));
    click(QStringLiteral("tooTool(1)"), QStringLiteral("bold"));
    click(QStringLiteral("tooTool(3)"), QStringLiteral("clock"));
    emit m_window->cboTag()->activated(0);
    action(QStringLiteral("mnuTATag(7)"))->trigger(); // a live shortcut of a hidden menu
    QVERIFY(m_ui->shown.isEmpty());
    QVERIFY(documents().windows().isEmpty());
}

void TestTagCommands::boldTheSameFromEveryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("toolbar") << QStringLiteral("toolbar");
    QTest::newRow("menu") << QStringLiteral("menu");
    QTest::newRow("tag box") << QStringLiteral("box");
    QTest::newRow("Ctrl+B") << QStringLiteral("keys");
}

// All four paths must give the same result. Wrapping "home" gives "go <B>home</B> now", and the
// caret at 3 + 3 + 4 = 10 sits before </B>.
void TestTagCommands::boldTheSameFromEveryPath() {
    QFETCH(QString, path);
    frmEditor *doc = newDocumentWithHomeSelected();
    if (path == QLatin1String("toolbar")) {
        click(QStringLiteral("tooTool(1)"), QStringLiteral("bold"));
    } else if (path == QLatin1String("menu")) {
        action(QStringLiteral("mnuTATag(7)"))->trigger();
    } else if (path == QLatin1String("box")) {
        const int index = m_window->cboTag()->findText(QStringLiteral("bold"));
        QVERIFY(index >= 0);
        m_window->cboTag()->setCurrentIndex(index);
        emit m_window->cboTag()->activated(index);
    } else {
        // The Ctrl+B path needs the main window active and the editor focused for the key to reach
        // the command.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        doc->txtEditor()->setFocus();
        QTest::keyClick(doc->txtEditor(), Qt::Key_B, Qt::ControlModifier);
    }
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("go <B>home</B> now"));
    QCOMPARE(doc->txtEditor()->SelStart(), 10); // right after home, before </B>
    QVERIFY(!doc->txtEditor()->textCursor().hasSelection());
    QVERIFY(doc->IsDirty);
    action(QStringLiteral("undoAction"))->trigger(); // the whole insertion, in one step
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("go home now"));
}

// A lower-case library entry named href is appended to the box. Activating that last entry inserts
// the library tag, written in upper case, rather than acting as the special key href.
void TestTagCommands::tagBoxEntryIsAlwaysALibraryKey() {
    m_window->ThisScript.Add(QStringLiteral("href"), QStringLiteral("<a href=x>"),
                             QStringLiteral("</a>"), QString(), 0, 1);
    m_window->cboTag()->addItem(QStringLiteral("href"));
    newDocumentWithHomeSelected();
    const int index = m_window->cboTag()->count() - 1;
    emit m_window->cboTag()->activated(index);
    QCOMPARE(editor()->Text(), QStringLiteral("go <A HREF=X>home</A> now"));
}

// With bold removed, the toolbar button shows one OK/Cancel message naming the key. The menu item
// and the box entry add no message and insert nothing, so the text and the message count stay as
// they were.
void TestTagCommands::missingKey() {
    m_window->ThisScript.RemoveHtmlTag(QStringLiteral("bold"));
    newDocumentWithHomeSelected();
    m_ui->answers << Answer::OK;
    click(QStringLiteral("tooTool(1)"), QStringLiteral("bold"));
    QCOMPARE(m_ui->titles(), QStringList{QStringLiteral("tooTool_ButtonClick")});
    QCOMPARE(m_ui->shown[0].request.buttons, Buttons::OKCancel);
    QVERIFY(m_ui->shown[0].request.text.contains(QStringLiteral("bold")));
    // The menu and the tag box stay quiet and insert nothing.
    action(QStringLiteral("mnuTATag(7)"))->trigger();
    m_window->cboTag()->addItem(QStringLiteral("no such key"));
    emit m_window->cboTag()->activated(m_window->cboTag()->count() - 1);
    QCOMPARE(editor()->Text(), QStringLiteral("go home now"));
    QCOMPARE(m_ui->shown.size(), 1);
}

// The colour answers are queued. std::nullopt acts as Cancel, and 0x000000FF comes out as
// "#FF0000", with its low byte written first. The seven characters replace "home", so the caret
// ends at 3 + 7 = 10.
void TestTagCommands::colourButton() {
    newDocumentWithHomeSelected();
    m_ui->colors << std::nullopt; // Cancel: nothing, and no message
    click(QStringLiteral("tooTool(5)"), QStringLiteral("color"));
    QCOMPARE(editor()->Text(), QStringLiteral("go home now"));
    m_ui->colors << 0x000000FFu;
    click(QStringLiteral("tooTool(5)"), QStringLiteral("color"));
    QCOMPARE(editor()->Text(), QStringLiteral("go #FF0000 now"));
    QCOMPARE(editor()->SelStart(), 10);
    QVERIFY(m_ui->shown.isEmpty());
}

// Each button key maps to the same set and number as in the special key table: "clock" is Java 4
// and "hotbutton" is HotStuff 10.
void TestTagCommands::snippetButtons_data() {
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("number");
    QTest::newRow("clock") << QStringLiteral("tooTool(3)") << QStringLiteral("clock")
                           << int(SnippetSet::Java) << 4;
    QTest::newRow("goto box") << QStringLiteral("tooTool(3)") << QStringLiteral("goto box")
                              << int(SnippetSet::Java) << 10;
    QTest::newRow("hotbutton") << QStringLiteral("tooTool(4)") << QStringLiteral("hotbutton")
                               << int(SnippetSet::HotStuff) << 10;
    QTest::newRow("hottable") << QStringLiteral("tooTool(4)") << QStringLiteral("hottable")
                              << int(SnippetSet::HotStuff) << 1;
}

void TestTagCommands::snippetButtons() {
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(int, set);
    QFETCH(int, number);
    newDocumentWithHomeSelected();
    const QString snippet = snippetText(SnippetSet(set), number);
    QVERIFY(!snippet.isEmpty());
    const QString before = editor()->SelFontName();
    click(toolbar, key);
    QCOMPARE(editor()->Text(), QStringLiteral("go ") + snippet + QStringLiteral(" now"));
    // The snippet replaces "home", and the caret sits right after it, at 3 plus the snippet's
    // length.
    QCOMPARE(editor()->SelStart(), 3 + int(snippet.size()));
    QCOMPARE(editor()->SelFontName(), before);       // what is typed next shows as before
    action(QStringLiteral("undoAction"))->trigger(); // the whole snippet, in one step
    QCOMPARE(editor()->Text(), QStringLiteral("go home now"));
}

void TestTagCommands::dialogKeysOpenTheirDialogs() {
    newDocumentWithHomeSelected();
    m_cancelled.clear(); // Quick Start after File New
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (const char *key : {"quickstart", "href", "image"}) {
        cancelNextDialog();
        click(QStringLiteral("tooTool(5)"), QLatin1String(key));
    }
    for (const char *item : {"mnuTATag(0)", "mnuTATag(1)"}) { // Links, Images
        cancelNextDialog();
        action(QLatin1String(item))->trigger();
    }
    // The dialogs come in click order. The href key and the Links item both open frmLink, and
    // image and Images both open frmImageSource.
    QCOMPARE(m_cancelled, (QStringList{QStringLiteral("frmQuickStart"), QStringLiteral("frmLink"),
                                       QStringLiteral("frmImageSource"), QStringLiteral("frmLink"),
                                       QStringLiteral("frmImageSource")}));
    QCOMPARE(editor()->Text(), QStringLiteral("go home now")); // no library tag went in
    QVERIFY(m_ui->shown.isEmpty());
    QTRY_VERIFY(editor()->hasFocus()); // the document has the keyboard again
}

// The tag list item is enabled only with a document open. Two open and close rounds check that
// reopening lists each key once, sorted without regard to case.
void TestTagCommands::tagListWindow() {
    QAction *item = action(QStringLiteral("mnuTTag"));
    QVERIFY(item->isVisible());
    QVERIFY(!item->isEnabled()); // only while a document is active
    newDocumentWithHomeSelected();
    QVERIFY(item->isEnabled());
    for (int round = 0; round < 2; ++round) {
        item->trigger();
        frmTagList *window = m_window->tagCommands().tagList();
        QVERIFY(window);
        QVERIFY(item->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tags"));
        SimpleCombo *list = window->cboTagList();
        QCOMPARE(list->count(), m_window->cboTag()->count()); // each key once, also the second time
        for (int i = 1; i < list->count(); ++i)
            QVERIFY(list->itemText(i - 1).compare(list->itemText(i), Qt::CaseInsensitive) <= 0);
        item->trigger(); // closes it
        QTRY_VERIFY(!m_window->tagCommands().tagList());
        QVERIFY(!item->isChecked());
    }
    item->trigger();
    SimpleCombo *list = m_window->tagCommands().tagList()->cboTagList();
    QListWidgetItem *bold =
        list->list()->findItems(QStringLiteral("bold"), Qt::MatchExactly).value(0);
    QVERIFY(bold);
    // A double-click on "bold" in the window wraps the selected "home" just as the toolbar does.
    emit list->list()->itemDoubleClicked(bold);
    QCOMPARE(editor()->Text(), QStringLiteral("go <B>home</B> now"));
    // Typing in the edit field finds the entry.
    QVERIFY(Keyboard::focusOn(list->edit()));
    // Typing "ITA" in the edit field makes "italics" the current entry.
    Keyboard::type(QStringLiteral("ITA"));
    QCOMPARE(list->list()->currentItem()->text(), QStringLiteral("italics"));

    // Closing the changed document brings up one question, answered No. That is the single message
    // counted at the end, so the later double-click with no document adds none.
    m_ui->answers << Answer::No; // do not save the changes
    documents().active()->close();
    QTRY_VERIFY(documents().windows().isEmpty());
    emit list->list()->itemDoubleClicked(bold); // no document: nothing happens
    QCOMPARE(m_ui->shown.size(), 1);
}

// Uses real mouse clicks in the tag list window. Afterwards the main window must be active again
// with the editor focused, so the typed "!" lands at the caret, after "home" and before </B>.
void TestTagCommands::aDoubleClickInTheToolBoxLeavesTheKeyboardToThePage() {
    newDocumentWithHomeSelected();
    action(QStringLiteral("mnuTTag"))->trigger();
    frmTagList *window = m_window->tagCommands().tagList();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QListWidget *list = window->cboTagList()->list();
    QListWidgetItem *bold = list->findItems(QStringLiteral("bold"), Qt::MatchExactly).value(0);
    list->scrollToItem(bold);
    const QPoint at = list->visualItemRect(bold).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(editor()->Text(), QStringLiteral("go <B>home</B> now"));
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    QTRY_COMPARE(QApplication::focusWidget(), editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
    QCOMPARE(editor()->Text(), QStringLiteral("go <B>home!</B> now"));
}

QTEST_MAIN(TestTagCommands)
#include "tst_tagcommands.moc"
