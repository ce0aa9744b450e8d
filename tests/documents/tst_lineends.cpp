// SPDX-License-Identifier: GPL-3.0-or-later
// Line ends and characters the editor's document keeps for itself, read from a page, edited,
// and saved: every byte the user did not edit comes back as it was.
#include "documents/documentstatus.h"
#include "workspacefixture.h"

#include <QLabel>
#include <QStatusBar>

class TestLineEnds : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }
    void roundTrip_data();
    void roundTrip();
    void editsKeepEachLinesBreak_data();
    void editsKeepEachLinesBreak();
    void documentCharactersComeBackAsThemselves();
    void veryLongLines();
    void statusShowsMixedEnds();

private:
    frmEditor *open(const QByteArray &bytes) {
        return documents().OpenFile(write(QStringLiteral("page.html"), bytes));
    }
    QByteArray saved(frmEditor *doc) {
        doc->IsDirty = true;
        const QString target = path(QStringLiteral("saved.html"));
        if (!documents().gSaveAsFile(doc, target))
            return "<not saved>";
        return bytesOf(target);
    }
};

void TestLineEnds::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Saving adds one break, the page's own, only where the text does not end with one.
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("CR LF with an LF") << QByteArray("a\r\nb\nc\r\n") << QByteArray("a\r\nb\nc\r\n");
    QTest::newRow("LF with a CR LF") << QByteArray("a\nb\r\nc\n") << QByteArray("a\nb\r\nc\n");
    QTest::newRow("a lone CR in LF") << QByteArray("a\nb\rc\n") << QByteArray("a\nb\rc\n");
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\r\nb\r");
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QByteArray("a\rb\r");
    QTest::newRow("empty lines of each kind")
        << QByteArray("\n\r\n\r\n") << QByteArray("\n\r\n\r\n");
}

void TestLineEnds::roundTrip() {
    QFETCH(QByteArray, bytes);
    frmEditor *doc = open(bytes);
    QVERIFY(doc);
    QVERIFY(!doc->IsDirty);
    QTEST(saved(doc), "saved");
}

void TestLineEnds::editsKeepEachLinesBreak_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("saved");
    // The page: "one" LF, "two" CR LF (an exception), "three" LF.
    QTest::newRow("Enter inside the exception line: its new break is the page's own")
        << QStringLiteral("enter in two") << QByteArray("one\ntw\no\r\nthree\n");
    QTest::newRow("typed lines take the page's own break")
        << QStringLiteral("type lines") << QByteArray("one\nx\ny\ntwo\r\nthree\n");
    QTest::newRow("joining two and three keeps three's break")
        << QStringLiteral("join") << QByteArray("one\ntwothree\n");
    QTest::newRow("joining one and two keeps two's break")
        << QStringLiteral("join first") << QByteArray("onetwo\r\nthree\n");
    QTest::newRow("undo of a join brings the exception back")
        << QStringLiteral("join first, undo") << QByteArray("one\ntwo\r\nthree\n");
    QTest::newRow("redo joins again")
        << QStringLiteral("join first, undo, redo") << QByteArray("onetwo\r\nthree\n");
    QTest::newRow("an empty exception line typed into")
        << QStringLiteral("type on empty") << QByteArray("one\nab\ncd\r\nx\n");
}

void TestLineEnds::editsKeepEachLinesBreak() {
    QFETCH(QString, edit);
    const bool emptyLine = edit == QLatin1String("type on empty");
    frmEditor *doc =
        open(emptyLine ? QByteArray("one\n\r\nx\n") : QByteArray("one\ntwo\r\nthree\n"));
    PageEditor *editor = doc->txtEditor();
    editor->setFocus();
    auto caretAt = [editor](int offset) { editor->setSelStart(offset); };
    if (edit == QLatin1String("enter in two")) {
        caretAt(7); // between "tw" and "o"
        QTest::keyClick(editor, Qt::Key_Return);
    } else if (edit == QLatin1String("type lines")) {
        caretAt(5);
        QTest::keyClicks(editor, QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("y"));
        QTest::keyClick(editor, Qt::Key_Return);
    } else if (edit.startsWith(QLatin1String("join"))) {
        caretAt(edit.startsWith(QLatin1String("join first")) ? 5 : 10); // a line's start
        QTest::keyClick(editor, Qt::Key_Backspace);
        if (edit.contains(QLatin1String("undo")))
            editor->undo();
        if (edit.contains(QLatin1String("redo")))
            editor->redo();
    } else if (emptyLine) {
        caretAt(5); // the empty line, whose own break is CR LF in an LF page
        QTest::keyClicks(editor, QStringLiteral("ab"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("cd"));
    }
    QTEST(saved(doc), "saved");
}

void TestLineEnds::documentCharactersComeBackAsThemselves() {
    // U+2029, U+FDD0 and U+FDD1: the editor's document uses them to mark its structure.
    const QByteArray bytes("a\xE2\x80\xA9"
                           "b\xEF\xB7\x90"
                           "c\xEF\xB7\x91"
                           "d\xEF\xBF\xBD"
                           "e\n");
    frmEditor *doc = open(bytes);
    PageEditor *editor = doc->txtEditor();
    QCOMPARE(editor->Text(),
             QStringLiteral("a\u2029b\uFDD0c\uFDD1d\uFFFDe\r\n")); // one line, U+FFFD as itself
    QCOMPARE(editor->document()->blockCount(), 2);
    // Typed next to them, and copied with them, they stay what they are.
    editor->setSelStart(2);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTextCursor all = editor->textCursor();
    all.setPosition(0);
    all.setPosition(6, QTextCursor::KeepAnchor);
    editor->setTextCursor(all);
    QCOMPARE(editor->SelText(), QStringLiteral("a\u2029xb\uFDD0c"));
    QCOMPARE(saved(doc), QByteArray("a\xE2\x80\xA9xb\xEF\xB7\x90"
                                    "c\xEF\xB7\x91"
                                    "d\xEF\xBF\xBD"
                                    "e\n"));
}

void TestLineEnds::veryLongLines() {
    // A minified page: one line of 100,000 characters between two short ones.
    QByteArray line;
    while (line.size() < 100000)
        line += "<span class=x>text</span>";
    const QByteArray bytes = "<P>\n" + line + "\n</P>\n";
    frmEditor *doc = open(bytes);
    PageEditor *editor = doc->txtEditor();
    QVERIFY(editor->document()->blockCount() > 40); // shown in pieces
    QCOMPARE(editor->Text().toLatin1(), QByteArray("<P>\r\n" + line + "\r\n</P>\r\n"));
    // Offsets, lines and columns count the page's characters, not the pieces.
    const int inside = 5 + 50000; // in the long line ("<P>" and CR LF before), past pieces
    editor->setSelStart(inside);
    QCOMPARE(editor->SelStart(), inside);
    const QTextCursor caret = editor->textCursor();
    QCOMPARE(editor->lineNumberOf(caret.block()), 2);
    QCOMPARE(editor->columnOf(caret.position()), 50001);
    QCOMPARE(editor->lineNumberOf(editor->document()->lastBlock()), 4);
    QVERIFY(editor->isContinuation(caret.block()));
    // Keys step over a piece's end as over nothing: Backspace at a piece's start deletes the
    // page's character before it, arrows move one character of the page.
    editor->setFocus();
    QTextCursor start = editor->textCursor();
    start.setPosition(caret.block().position());
    editor->setTextCursor(start);
    const int offset = editor->SelStart();
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(editor->SelStart(), offset - 1);
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(editor->SelStart(), offset);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(editor->SelStart(), offset - 1);
    QByteArray edited = line;
    edited.remove(offset - 1 - 5, 1);
    QCOMPARE(saved(doc), "<P>\n" + edited + "\n</P>\n");
    // A long line pasted in goes in pieces too, and is one line of the page.
    editor->selectAll();
    editor->setSelText(QString::fromLatin1(line));
    QVERIFY(editor->document()->blockCount() > 40);
    QCOMPARE(editor->lineNumberOf(editor->document()->lastBlock()), 1);
    QCOMPARE(editor->Text().toLatin1(), line);
}

void TestLineEnds::statusShowsMixedEnds() {
    auto *bar = new QStatusBar(m_host);
    new DocumentStatus(workspace(), bar, m_host);
    auto *ends = bar->findChild<QLabel *>(QStringLiteral("lineEndsLabel"));
    open("a\nb\n");
    QCOMPARE(ends->text(), QStringLiteral("LF"));
    frmEditor *mixed = documents().OpenFile(write(QStringLiteral("mixed.html"), "a\r\nb\nc\r\n"));
    QCOMPARE(ends->text(), QStringLiteral("mixed"));
    // Joining the LF line with the next leaves the page all CR LF.
    mixed->txtEditor()->setSelStart(5);
    mixed->txtEditor()->setFocus();
    QTest::keyClick(mixed->txtEditor(), Qt::Key_Delete);
    QCOMPARE(ends->text(), QStringLiteral("CRLF"));
}

QTEST_MAIN(TestLineEnds)
#include "tst_lineends.moc"
