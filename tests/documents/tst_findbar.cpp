// SPDX-License-Identifier: GPL-3.0-or-later
// The find bar of a document window, driven as the user drives it: Ctrl+F and Ctrl+H, typing,
// Enter and Shift+Enter, the buttons and option boxes, Escape; and Undo and Redo in the Edit
// menu.
#include "documents/findbar.h"
#include "keyboard.h"
#include "workspacefixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestFindBar : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }

    void findsByKeysAndGoesOnFromTheStart();
    void buttonsAndTheSelectionToFind();
    void optionsNarrowTheMatches_data();
    void optionsNarrowTheMatches();
    void aBrokenExpressionSaysWhy();
    void replaceByKeys();
    void replaceAllIsOneUndoStep();
    void replaceAllKeepsTheBreaksOfOtherLines();
    void findsAcrossThePiecesOfAVeryLongLine();
    void undoAndRedoFollowTheActiveEditor();
    void aSlowExpressionKeepsNoOneWaiting();
    void aSlowSearchFindsInTheEnd();

private:
    // A new page holding text, the caret at its start, the keyboard in its editor.
    PageEditor *page(const QString &text);
    template <class T> T *bar(const char *name) const {
        return documents().active()->findChild<T *>(QLatin1String(name));
    }
    QLineEdit *findField() const { return bar<QLineEdit>("findEdit"); }
    QLineEdit *replaceField() const { return bar<QLineEdit>("replaceEdit"); }
    QString status() const { return bar<QLabel>("findStatusLabel")->text(); }
    QString note() const { return bar<QLabel>("findNoteLabel")->text(); }
    void click(const char *name) const {
        QTest::mouseClick(bar<QAbstractButton>(name), Qt::LeftButton);
    }
    // Opens the bar with Ctrl+F (or Ctrl+H) from the editor and types pattern.
    void findByKeys(PageEditor *editor, const QString &pattern, bool replace = false);
};

void TestFindBar::init() {
    startUp();
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
}

PageEditor *TestFindBar::page(const QString &text) {
    frmEditor *doc = documents().FileNew();
    PageEditor *editor = doc->txtEditor();
    editor->setText(text);
    editor->setFocus();
    return editor;
}

void TestFindBar::findByKeys(PageEditor *editor, const QString &pattern, bool replace) {
    QTest::keyClick(editor, replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    QVERIFY(findField()->isVisible());
    QVERIFY(findField()->hasFocus());
    QCOMPARE(replaceField()->isVisible(), replace);
    Keyboard::type(pattern);
}

void TestFindBar::findsByKeysAndGoesOnFromTheStart() {
    PageEditor *editor = page(QStringLiteral("one Tag\r\ntwo tag tag\r\nthree"));
    findByKeys(editor, QStringLiteral("tag"));
    QTRY_COMPARE(status(), QStringLiteral("3 matches"));
    Keyboard::press(Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 4);
    QCOMPARE(editor->SelText(), QStringLiteral("Tag"));
    QCOMPARE(status(), QStringLiteral("Match 1 of 3"));
    Keyboard::press(Qt::Key_Return);
    Keyboard::press(Qt::Key_Enter); // the keypad's Enter too
    QCOMPARE(editor->SelStart(), 17);
    QCOMPARE(status(), QStringLiteral("Match 3 of 3"));
    QVERIFY(note().isEmpty());
    Keyboard::press(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor->SelStart(), 13);
    Keyboard::press(Qt::Key_Return);
    Keyboard::press(Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 4); // on from the start, and the user is told
    QCOMPARE(note(), QStringLiteral("Passed the end of the page, went on from the start"));
    Keyboard::press(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor->SelStart(), 17); // back past the start: on from the end
    QCOMPARE(note(), QStringLiteral("Passed the start of the page, went on from the end"));

    Keyboard::press(Qt::Key_Escape);
    QVERIFY(!findField()->isVisible());
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->SelText(), QStringLiteral("tag")); // the match found stays selected
    QCOMPARE(editor->Text(), QStringLiteral("one Tag\r\ntwo tag tag\r\nthree"));
}

void TestFindBar::buttonsAndTheSelectionToFind() {
    PageEditor *editor = page(QStringLiteral("ab cd ab cd"));
    editor->setSelStart(3);
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
    editor->setTextCursor(cursor);
    trigger("mnuEFind");                                 // the menu entry does what Ctrl+F does
    QCOMPARE(findField()->text(), QStringLiteral("cd")); // the selection is what to find
    QCOMPARE(findField()->selectedText(), QStringLiteral("cd")); // ready to be typed over
    click("findNextButton");
    QCOMPARE(editor->SelStart(), 9);
    click("findPreviousButton");
    QCOMPARE(editor->SelStart(), 3);
    click("closeFindButton");
    QVERIFY(!findField()->isVisible());

    // A selection of more than one line is not taken.
    editor->setText(QStringLiteral("ab\r\ncd"));
    editor->selectAll();
    trigger("mnuEFind");
    QCOMPARE(findField()->text(), QStringLiteral("cd"));
}

void TestFindBar::optionsNarrowTheMatches_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    const QString c = QStringLiteral("matchCaseCheck"), w = QStringLiteral("wholeWordCheck"),
                  r = QStringLiteral("regularExpressionCheck");
    QTest::newRow("none") << QStringList{} << "tag"
                          << "4 matches";
    QTest::newRow("match case") << QStringList{c} << "tag"
                                << "2 matches";
    QTest::newRow("whole word") << QStringList{w} << "tag"
                                << "3 matches";
    QTest::newRow("both") << QStringList{c, w} << "tag"
                          << "1 match";
    QTest::newRow("regular expression") << QStringList{r} << "<\\w+>"
                                        << "2 matches";
    QTest::newRow("the pattern is plain text without it") << QStringList{} << "<\\w+>"
                                                          << "No match";
}

void TestFindBar::optionsNarrowTheMatches() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    PageEditor *editor = page(QStringLiteral("tag TAG tags <B>Tag</B> <P>"));
    findByKeys(editor, pattern);
    for (const QString &box : std::as_const(boxes)) {
        auto *check = bar<QCheckBox>(qPrintable(box));
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QVERIFY(check->isChecked());
    }
    QTRY_COMPARE(status(), expected);
}

void TestFindBar::aBrokenExpressionSaysWhy() {
    PageEditor *editor = page(QStringLiteral("a(b"));
    trigger("mnuEFind");
    auto *regex = bar<QCheckBox>("regularExpressionCheck");
    QTest::mouseClick(regex, Qt::LeftButton, {}, QPoint(5, regex->height() / 2));
    QVERIFY(Keyboard::focusOn(findField())); // back into the field
    Keyboard::type(QStringLiteral("a("));
    QTRY_VERIFY(status().startsWith(QStringLiteral("Not a regular expression")));
    Keyboard::press(Qt::Key_Return);
    QCOMPARE(editor->SelText(), QString());
    QVERIFY(m_ui->shown.isEmpty());
}

void TestFindBar::replaceByKeys() {
    PageEditor *editor = page(QStringLiteral("x tag y tag z"));
    findByKeys(editor, QStringLiteral("tag"), true);
    Keyboard::press(Qt::Key_Tab);
    QVERIFY(replaceField()->hasFocus());
    Keyboard::type(QStringLiteral("<B>"));
    Keyboard::press(Qt::Key_Return); // nothing found yet: finds the first
    QCOMPARE(editor->Text(), QStringLiteral("x tag y tag z"));
    QCOMPARE(editor->SelStart(), 2);
    Keyboard::press(Qt::Key_Return); // replaces it, finds the next
    QCOMPARE(editor->Text(), QStringLiteral("x <B> y tag z"));
    QCOMPARE(editor->SelStart(), 8);
    click("replaceButton");
    QCOMPARE(editor->Text(), QStringLiteral("x <B> y <B> z"));
    QVERIFY(documents().active()->IsDirty);
}

void TestFindBar::replaceAllIsOneUndoStep() {
    const QString text = QStringLiteral("<b>one</b>\r\n<b>two</b> <b>\r\nthree");
    PageEditor *editor = page(text);
    QTest::keyClicks(editor, QStringLiteral("x")); // a step of its own before
    findByKeys(editor, QStringLiteral("<(/?)b>"), true);
    auto *regex = bar<QCheckBox>("regularExpressionCheck");
    QTest::mouseClick(regex, Qt::LeftButton, {}, QPoint(5, regex->height() / 2));
    QVERIFY(Keyboard::focusOn(replaceField()));
    Keyboard::type(QStringLiteral("<$1STRONG>"));
    click("replaceAllButton");
    const QString replaced =
        QStringLiteral("x<STRONG>one</STRONG>\r\n<STRONG>two</STRONG> <STRONG>\r\nthree");
    QCOMPARE(editor->Text(), replaced);
    QCOMPARE(note(), QStringLiteral("Replaced 5 matches"));
    trigger("undoAction");
    QCOMPARE(editor->Text(), QStringLiteral("x") + text);
    trigger("redoAction");
    QCOMPARE(editor->Text(), replaced);

    // Nothing to replace: no change, no undo step.
    findField()->setText(QStringLiteral("nowhere"));
    editor->document()->setModified(false);
    click("replaceAllButton");
    QCOMPARE(note(), QStringLiteral("No match to replace"));
    QVERIFY(!editor->document()->isModified());
    trigger("undoAction");
    QCOMPARE(editor->Text(), QStringLiteral("x") + text);
}

void TestFindBar::replaceAllKeepsTheBreaksOfOtherLines() {
    // LF is the page's own style; the CR LF and the CR are its exceptions.
    frmEditor *doc =
        documents().OpenFile(write(QStringLiteral("mixed.html"), "a\nb tag\r\nc\rtag d\ne\n"));
    QVERIFY(doc);
    trigger("replaceAction");
    findField()->setText(QStringLiteral("tag"));
    replaceField()->setText(QStringLiteral("T"));
    click("replaceAllButton");
    // A break put in by a replacement is the page's own.
    findField()->setText(QStringLiteral("e"));
    replaceField()->setText(QStringLiteral("\\n"));
    QTest::mouseClick(bar<QCheckBox>("regularExpressionCheck"), Qt::LeftButton, {},
                      QPoint(5, bar<QCheckBox>("regularExpressionCheck")->height() / 2));
    click("replaceAllButton");
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(path(QStringLiteral("mixed.html"))), QByteArray("a\nb T\r\nc\rT d\n\n\n"));
}

void TestFindBar::findsAcrossThePiecesOfAVeryLongLine() {
    // The line is shown in pieces of 2048 characters: the match straddles the first cut.
    const QString before(2045, QLatin1Char('a')), after(3000, QLatin1Char('b'));
    PageEditor *editor =
        page(before + QStringLiteral("needle") + after + QStringLiteral("\r\nneedle"));
    QVERIFY(editor->document()->blockCount() > 2);
    QVERIFY(editor->isContinuation(editor->document()->findBlockByNumber(1)));
    findByKeys(editor, QStringLiteral("needle"));
    QTRY_COMPARE(status(), QStringLiteral("2 matches"));
    Keyboard::press(Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 2045);
    QCOMPARE(editor->SelText(), QStringLiteral("needle"));
    Keyboard::press(Qt::Key_Return);
    Keyboard::press(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor->SelStart(), 2045);

    trigger("replaceAction");
    replaceField()->setText(QStringLiteral("pin"));
    click("replaceAllButton");
    QCOMPARE(editor->Text(), before + QStringLiteral("pin") + after + QStringLiteral("\r\npin"));
    // Still one line of the page, however it is shown.
    QCOMPARE(editor->lineNumberOf(editor->document()->lastBlock()), 2);
}

void TestFindBar::undoAndRedoFollowTheActiveEditor() {
    QAction *undo = action(QStringLiteral("undoAction"));
    QAction *redo = action(QStringLiteral("redoAction"));
    QVERIFY(!undo->isEnabled());
    PageEditor *first = page(QString());
    QVERIFY(!undo->isEnabled());
    QTest::keyClicks(first, QStringLiteral("ab"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first->Text(), QString());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::keyClick(first, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(first->Text(), QStringLiteral("ab"));
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(first->Text(), QStringLiteral("ab"));

    frmEditor *firstWindow = documents().active();
    page(QString()); // nothing to undo in the new one
    QVERIFY(!undo->isEnabled());
    workspace().show(firstWindow);
    QVERIFY(undo->isEnabled());
    for (frmEditor *window : documents().windows()) {
        window->IsDirty = false;
        window->close();
    }
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

namespace {
// Lines on which (a+)+$ tries its ways until the expression library gives up: a good part of
// a second each.
QString slowLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<p>") + QString(30, QLatin1Char('a')) + QStringLiteral("!</p>\r\n");
    return text;
}
} // namespace

// Minutes of trying on a page: the window goes on meanwhile, Escape stops the search and a new
// pattern stops it too.
void TestFindBar::aSlowExpressionKeepsNoOneWaiting() {
    PageEditor *editor = page(slowLines(200));
    trigger("mnuEFind");
    auto *regex = bar<QCheckBox>("regularExpressionCheck");
    QTest::mouseClick(regex, Qt::LeftButton, {}, QPoint(5, regex->height() / 2));
    auto *findBar = documents().active()->findChild<FindBar *>();
    findField()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("(a+)+$"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(note(), QStringLiteral("Searching... (Esc stops)"));
    QVERIFY(findBar->searching());
    QCOMPARE(editor->SelText(), QString());
    QTRY_COMPARE(status(), QStringLiteral("Counting..."));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(note(), QStringLiteral("Search stopped"));
    QVERIFY(!findBar->searching());
    QVERIFY(findField()->isVisible()); // the next Escape closes it
    // The workers stop too, before their next line.
    QTRY_COMPARE(BackgroundSearch::underWay(), 0);
    QCOMPARE(editor->SelText(), QString());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(findBar->searching());
    findField()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("p>"));
    QVERIFY(!findBar->searching());
    QTRY_COMPARE(status(), QStringLiteral("400 matches"));
    QTRY_COMPARE(BackgroundSearch::underWay(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!findField()->isVisible());
    QCOMPARE(editor->Text(), slowLines(200));
}

// The answer of a search that went on on a worker is shown once it comes.
void TestFindBar::aSlowSearchFindsInTheEnd() {
    PageEditor *editor = page(slowLines(6) + QStringLiteral("<p>needle</p>"));
    trigger("mnuEFind");
    auto *regex = bar<QCheckBox>("regularExpressionCheck");
    QTest::mouseClick(regex, Qt::LeftButton, {}, QPoint(5, regex->height() / 2));
    findField()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("(a+)+$|needle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(editor->SelText(), QStringLiteral("needle"), 60000);
    QCOMPARE(note(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Match 1 of 1"), 60000);

    // Replace all too.
    trigger("replaceAction");
    replaceField()->setText(QStringLiteral("pin"));
    click("replaceAllButton");
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Replaced 1 match"), 60000);
    QCOMPARE(editor->Text(), slowLines(6) + QStringLiteral("<p>pin</p>"));
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
