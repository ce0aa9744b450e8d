// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values to colour strings, and the colour command through the shared dialog.
#include "core/shell/appcontext.h"
#include "core/tags/colors.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"

#include <QTest>

class TestColors : public QObject {
    Q_OBJECT
private slots:
    void convertsBgrToRgbText_data();
    void convertsBgrToRgbText();
    void insertColorReplacesTheSelection_data();
    void insertColorReplacesTheSelection();
    void cancelInsertsNothingAndSaysNothing();
};

// The value is read as 0x00BBGGRR: the low byte is red, so 0x00102030 gives red 30, green 20 and
// blue 10, which is "#302010"; the highest byte is dropped, and the hex digits are upper case.
void TestColors::convertsBgrToRgbText_data() {
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0x00000000u << QStringLiteral("#000000");
    QTest::newRow("white") << 0x00FFFFFFu << QStringLiteral("#FFFFFF");
    QTest::newRow("red") << 0x000000FFu << QStringLiteral("#FF0000");
    QTest::newRow("green") << 0x0000FF00u << QStringLiteral("#00FF00");
    QTest::newRow("blue") << 0x00FF0000u << QStringLiteral("#0000FF");
    QTest::newRow("byte order") << 0x00102030u << QStringLiteral("#302010");
    QTest::newRow("leading zeros") << 0x000A0B0Cu << QStringLiteral("#0C0B0A");
    QTest::newRow("small blue") << 0x00010000u << QStringLiteral("#000001");
    QTest::newRow("highest byte ignored") << 0x01000000u << QStringLiteral("#000000");
    QTest::newRow("all bits") << 0xFFFFFFFFu << QStringLiteral("#FFFFFF");
    QTest::newRow("upper-case letters") << 0x00ABCDEFu << QStringLiteral("#EFCDAB");
}

void TestColors::convertsBgrToRgbText() {
    QFETCH(quint32, color);
    QFETCH(QString, text);
    const QString converted = gsConvertColor(color);
    QCOMPARE(converted, text);
    // The length check shows that leading zeros are kept: 0x00010000 is "#000001", not "#1".
    QCOMPARE(converted.size(), 7);
}

void TestColors::insertColorReplacesTheSelection_data() {
    // In "make red bold", offset 5 is the "r": selecting 3 characters covers "red", and selecting
    // none inserts before it.
    QTest::addColumn<int>("selected"); // characters selected from offset 5
    QTest::addColumn<QString>("result");
    QTest::newRow("word selected") << 3 << QStringLiteral("make #FF0000 bold");
    QTest::newRow("nothing selected") << 0 << QStringLiteral("make #FF0000red bold");
}

void TestColors::insertColorReplacesTheSelection() {
    QFETCH(int, selected);
    QFETCH(QString, result);
    ScriptedServices ui;
    AppContext context(ui);
    PageEditor editor;
    editor.setText(QStringLiteral("make red bold"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(5);
    cursor.setPosition(5 + selected, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    // 0x000000FF is red in this byte order, so "#FF0000" is inserted.
    ui.colors << 0x000000FFu;
    gInsertColor(context, editor);
    QCOMPARE(editor.Text(), result);
    // 12 is 5 plus the 7 characters of "#FF0000": in both rows the caret ends just after the
    // inserted text.
    QCOMPARE(editor.SelStart(), 12);
    // The chosen colour is stored in the shared dialog state, so the next colour dialog can start
    // from it.
    QCOMPARE(context.dlgCommon.Color, 0x000000FFu);
    // No message box is shown, and the pointer is back to normal after the dialog.
    QVERIFY(ui.shown.isEmpty());
    QCOMPARE(ui.current, Pointer::Default);
}

void TestColors::cancelInsertsNothingAndSaysNothing() {
    ScriptedServices ui;
    AppContext context(ui);
    PageEditor editor;
    editor.setText(QStringLiteral("make red bold"));
    editor.setSelStart(5);
    // A queued nullopt plays Cancel; because it was prepared, it does not count as unexpected.
    ui.colors << std::nullopt;
    // The clipboard is given a value beforehand, so that together with clipboardWritten the test
    // shows that cancelling neither writes the clipboard nor ends the program.
    ui.clipboard = QStringLiteral("kept");
    gInsertColor(context, editor);
    QCOMPARE(editor.Text(), QStringLiteral("make red bold"));
    QVERIFY(ui.shown.isEmpty());
    QVERIFY(ui.unexpected.isEmpty());
    QVERIFY(!ui.clipboardWritten);
    QVERIFY(!ui.ended);
    QCOMPARE(ui.current, Pointer::Default);
}

// QTEST_MAIN is needed because PageEditor is a widget.
QTEST_MAIN(TestColors)
#include "tst_colors.moc"
