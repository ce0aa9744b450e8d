// SPDX-License-Identifier: GPL-3.0-or-later
// The editor contract: CR LF offsets both ways, selected text, fragments, fonts, events.
#include "documents/pageeditor.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

// Tests PageEditor on its own, with no workspace: each slot builds a fresh editor, and each slot
// ending in _data supplies the rows for the slot of the same name.
class TestTxtEditor : public QObject {
    Q_OBJECT
private slots:
    void textJoinsLinesWithCrLf_data();
    void textJoinsLinesWithCrLf();
    void offsetsCountLineBreaksAsTwo_data();
    void offsetsCountLineBreaksAsTwo();
    void selTextWritesInOrderAndLeavesCaretAfter();
    void emptySelTextDeletesTheSelection();
    void selectionAcrossLinesReadsWithCrLf();
    void rtfFragment_data();
    void rtfFragment();
    void fontNameChangesDisplayNotText();
    void textChangedAndRightClickEvents();
    void menuShortcutsPassThrough();
    void loadTextIsOneChangeWithoutUndo();
    void linesComeOutWithoutBreaks();
    void linesComeOutAPartAtATime_data();
    void linesComeOutAPartAtATime();
};

// Whatever break is written (CR LF, a lone LF or a lone CR), it reads back as CR LF, so
// "a\r\nb\nc\rd" gives three CR LFs. A no-break space is not a break, and an empty text stays
// empty.
void TestTxtEditor::textJoinsLinesWithCrLf_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("lone lf") << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone cr") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd") << QStringLiteral("a\r\nb\r\nc\r\nd");
    QTest::newRow("no-break space kept")
        << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
    QTest::newRow("empty") << QString() << QString();
}

void TestTxtEditor::textJoinsLinesWithCrLf() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    PageEditor editor;
    editor.setText(written);
    QCOMPARE(editor.Text(), read);
}

// The offsets count each break as the two characters CR and LF. An offset that falls between them,
// or past either end, is moved to the nearest place the caret can be: 3 reads back as 2, 99 as the
// length 12, and -5 as 0.
void TestTxtEditor::offsetsCountLineBreaksAsTwo_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<QString>("textAfterCaret");
    // "ab\r\ncd\r\n\r\nef": a0 b1 CR2 LF3 c4 d5 CR6 LF7 CR8 LF9 e10 f11
    QTest::newRow("start") << 0 << 0 << QStringLiteral("ab");
    QTest::newRow("end of first line") << 2 << 2 << QString();
    QTest::newRow("inside CR LF") << 3 << 2 << QString();
    QTest::newRow("second line") << 4 << 4 << QStringLiteral("cd");
    QTest::newRow("empty line") << 8 << 8 << QString();
    QTest::newRow("last line") << 11 << 11 << QStringLiteral("f");
    QTest::newRow("end") << 12 << 12 << QString();
    QTest::newRow("past the end") << 99 << 12 << QString();
    QTest::newRow("negative") << -5 << 0 << QStringLiteral("ab");
}

// Checks the offset three ways: SelStart, the text after the caret within its block, and the same
// slice of Text(). This shows that CR LF offsets and block positions agree.
void TestTxtEditor::offsetsCountLineBreaksAsTwo() {
    QFETCH(int, offset);
    QFETCH(int, readBack);
    QFETCH(QString, textAfterCaret);
    PageEditor editor;
    editor.setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    editor.setSelStart(offset);
    QCOMPARE(editor.SelStart(), readBack);
    QCOMPARE(editor.SelText(), QString());
    QCOMPARE(editor.textCursor().block().text().mid(editor.textCursor().positionInBlock()),
             textAfterCaret);
    QCOMPARE(editor.Text().mid(readBack, textAfterCaret.size()), textAfterCaret);
}

// Each setSelText leaves the caret after what it wrote, so the three calls follow one another. The
// caret ends at 16: it starts at 5, the start of "two", then moves 3 for "<B>", 4 for "x\r\ny"
// (its break counts two) and 4 for "</B>".
void TestTxtEditor::selTextWritesInOrderAndLeavesCaretAfter() {
    PageEditor editor;
    editor.setText(QStringLiteral("one\r\ntwo"));
    editor.setSelStart(5);
    editor.setSelText(QStringLiteral("<B>"));
    editor.setSelText(QStringLiteral("x\r\ny"));
    editor.setSelText(QStringLiteral("</B>"));
    QCOMPARE(editor.Text(), QStringLiteral("one\r\n<B>x\r\ny</B>two"));
    QCOMPARE(editor.SelStart(), 5 + 3 + 4 + 4);
    QVERIFY(!editor.textCursor().hasSelection());
}

// The cursor counts the break as one position: " this" is 4 to 8, the break is 9, and "line"
// starts at 10. SelText still gives the break as CR LF, 7 characters in all.
void TestTxtEditor::emptySelTextDeletesTheSelection() {
    PageEditor editor;
    editor.setText(QStringLiteral("keep this\r\nline"));
    QTextCursor c = editor.textCursor();
    c.setPosition(4);
    c.setPosition(10, QTextCursor::KeepAnchor); // " this" and the break
    editor.setTextCursor(c);
    QCOMPARE(editor.SelText(), QStringLiteral(" this\r\n"));
    QCOMPARE(editor.SelStart(), 4);
    // An empty string removes the selection and, with it, the break, which joins the two lines.
    editor.setSelText(QString());
    QCOMPARE(editor.Text(), QStringLiteral("keepline"));
}

void TestTxtEditor::selectionAcrossLinesReadsWithCrLf() {
    PageEditor editor;
    editor.setText(QStringLiteral("a\nb\nc"));
    editor.selectAll();
    QCOMPARE(editor.SelText(), QStringLiteral("a\r\nb\r\nc"));
    QCOMPARE(editor.SelStart(), 0);
}

// Each \par becomes CR LF and takes one blank after it, but no more than one. Any other backslash
// is kept as it stands, the outer braces are dropped, and "{}" inserts nothing.
void TestTxtEditor::rtfFragment_data() {
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("text");
    QTest::newRow("par eats one blank") << QStringLiteral("{<HTML>\\par <!-- x --> \\par <HEAD>}")
                                        << QStringLiteral("<HTML>\r\n<!-- x --> \r\n<HEAD>");
    QTest::newRow("pars in a row")
        << QStringLiteral("{>\\par\\par\\par}") << QStringLiteral(">\r\n\r\n\r\n");
    QTest::newRow("only one blank eaten")
        << QStringLiteral("{a\\par  b}") << QStringLiteral("a\r\n b");
    QTest::newRow("other backslash kept")
        << QStringLiteral("{C:\\pages\\x}") << QStringLiteral("C:\\pages\\x");
    QTest::newRow("empty") << QStringLiteral("{}") << QString();
}

// The caret sits between the brackets, so the result shows just what was inserted. It ends after
// that text, counting CR LF: ">\r\n\r\n\r\n" is 7 long, so SelStart is 8.
void TestTxtEditor::rtfFragment() {
    QFETCH(QString, fragment);
    QFETCH(QString, text);
    PageEditor editor;
    editor.setText(QStringLiteral("[]"));
    editor.setSelStart(1);
    editor.setSelRTF(fragment);
    QCOMPARE(editor.Text(), QStringLiteral("[") + text + QStringLiteral("]"));
    QCOMPARE(editor.SelStart(), 1 + text.size());
}

// Changing the font sets the character format and leaves the text alone. Position 3 reads the
// format of a character in "snippet", and 10 one in "typed". The fallback to old also accepts a
// character that has no font family of its own.
void TestTxtEditor::fontNameChangesDisplayNotText() {
    PageEditor editor;
    const QString old = editor.SelFontName();
    QVERIFY(!old.isEmpty());
    editor.setSelFontName(QStringLiteral("Courier New"));
    QCOMPARE(editor.SelFontName(), QStringLiteral("Courier New"));
    editor.setSelText(QStringLiteral("snippet"));
    editor.setSelFontName(old);
    editor.insertPlainText(QStringLiteral("typed")); // as the user types it
    QCOMPARE(editor.Text(), QStringLiteral("snippettyped"));
    QTextCursor c(editor.document());
    c.setPosition(3);
    QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    c.setPosition(10);
    QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0, old), old);
}

// setText and setSelText each emit textChanged once. Setting an empty text on an empty editor
// still emits once. The editor is shown before the context menu request is sent.
void TestTxtEditor::textChangedAndRightClickEvents() {
    PageEditor editor;
    QSignalSpy changed(&editor, &QPlainTextEdit::textChanged);
    QSignalSpy right(&editor, &PageEditor::rightClicked);
    editor.setText(QStringLiteral("x"));
    editor.setSelText(QStringLiteral("y"));
    QCOMPARE(changed.count(), 2);
    PageEditor empty;
    QSignalSpy emptied(&empty, &QPlainTextEdit::textChanged);
    empty.setText(QString());
    QCOMPARE(emptied.count(), 1);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    emit editor.customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(right.count(), 1);
}

// A key sequence that the test function claims is left unaccepted at ShortcutOverride, so it
// reaches the menu. Any other key is accepted and handled by the editor.
void TestTxtEditor::menuShortcutsPassThrough() {
    PageEditor editor;
    editor.setMenuShortcutTest(
        [](const QKeySequence &k) { return k == QKeySequence(Qt::CTRL | Qt::Key_C); });
    QKeyEvent claimed(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    QKeyEvent own(QEvent::ShortcutOverride, Qt::Key_Insert, Qt::ControlModifier);
    QApplication::sendEvent(&editor, &claimed);
    QApplication::sendEvent(&editor, &own);
    QVERIFY(!claimed.isAccepted()); // left to the menu
    QVERIFY(own.isAccepted());      // Ctrl+Insert still copies in the editor
}

// Typing first leaves undo available, so the later check proves that loadText clears the undo
// history.
void TestTxtEditor::loadTextIsOneChangeWithoutUndo() {
    PageEditor editor;
    editor.setText(QStringLiteral("old text"));
    editor.setSelStart(3);
    editor.insertPlainText(QStringLiteral("typed"));
    QVERIFY(editor.document()->isUndoAvailable());
    QSignalSpy changed(&editor, &QPlainTextEdit::textChanged);
    const QStringList pieces{QStringLiteral("<P>one\r\n"), QStringLiteral("two\n"),
                             QStringLiteral("thr"), QStringLiteral("ee\r\n</P>")};
    qsizetype next = 0;
    // The callback fills in the next piece and returns true, then returns false once the pieces
    // run out. The pieces split "three" and mix their breaks, yet they join into the lines of one
    // text, all with CR LF.
    editor.loadText([&](QString &piece) {
        if (next == pieces.size())
            return false;
        piece = pieces[next++];
        return true;
    });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.Text(), QStringLiteral("<P>one\r\ntwo\r\nthree\r\n</P>"));
    QCOMPARE(editor.SelStart(), 0);
    QVERIFY(!editor.document()->isUndoAvailable()); // the old text cannot come back by undo
    // Undo works again for what is typed afterwards.
    editor.insertPlainText(QStringLiteral("x"));
    QVERIFY(editor.document()->isUndoAvailable());
    editor.undo();
    QCOMPARE(editor.Text(), QStringLiteral("<P>one\r\ntwo\r\nthree\r\n</P>"));
}

// Lines come out without their breaks. The break at the end gives a last, empty line, so three
// breaks give four lines.
void TestTxtEditor::linesComeOutWithoutBreaks() {
    PageEditor editor;
    editor.setText(QStringLiteral("a\r\n\r\nb\u00A0c\r\n"));
    QStringList lines;
    editor.forEachLine(PageFormat::LineEnd::CrLf,
                       [&](QStringView line, PageFormat::LineEnd) { lines << line.toString(); });
    QCOMPARE(lines,
             QStringList({QStringLiteral("a"), QString(), QStringLiteral("b\u00A0c"), QString()}));
}

// The seven blocks are "<p>", "one", three blocks for the long line, "two" and "</p>". The rows
// fit parts that never split a line: asked for 2 blocks, the parts are "<p>" and "one", then the
// long line, then "two" and "</p>".
void TestTxtEditor::linesComeOutAPartAtATime_data() {
    QTest::addColumn<int>("blocks"); // asked for in each part
    QTest::addColumn<int>("parts");  // it takes
    // Five lines in seven blocks: the third, of 5,000 characters, is shown as three.
    QTest::newRow("a block a part: a line a part") << 1 << 5;
    QTest::newRow("two blocks a part, the long line whole") << 2 << 3;
    QTest::newRow("four blocks a part") << 4 << 2;
    QTest::newRow("all in one part") << 100 << 1;
}

// This loads with a lone LF after "one" and a lone CR after "two", so some lines have breaks other
// than the one asked for.
void TestTxtEditor::linesComeOutAPartAtATime() {
    QFETCH(int, blocks);
    QFETCH(int, parts);
    PageEditor editor;
    const QString longLine = QString(5000, QLatin1Char('x'));
    editor.loadText(QStringLiteral("<p>\r\none\n") + longLine + QStringLiteral("\r\ntwo\r</p>"),
                    PageFormat::LineEnd::CrLf);
    QCOMPARE(editor.document()->blockCount(), 7);
    using Line = std::pair<QString, PageFormat::LineEnd>;
    QList<Line> whole, inParts;
    editor.forEachLine(PageFormat::LineEnd::CrLf, [&](QStringView line, PageFormat::LineEnd end) {
        whole << Line(line.toString(), end);
    });
    QCOMPARE(whole.size(), 5);
    QCOMPARE(whole[2].first, longLine);
    int taken = 0;
    // forEachLineFrom returns the block to go on from, and an invalid block once the text is done.
    // taken counts the parts. Since inParts must equal whole, taking the text in parts changes
    // neither the lines nor the break reported for each.
    for (QTextBlock block = editor.document()->begin(); block.isValid(); ++taken)
        block = editor.forEachLineFrom(block, blocks, PageFormat::LineEnd::CrLf,
                                       [&](QStringView line, PageFormat::LineEnd end) {
                                           inParts << Line(line.toString(), end);
                                       });
    QCOMPARE(inParts, whole);
    QCOMPARE(taken, parts);
}

QTEST_MAIN(TestTxtEditor)
#include "tst_pageeditor.moc"
