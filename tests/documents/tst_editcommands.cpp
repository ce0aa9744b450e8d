// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy, Paste and Delete from the Edit menu, on whichever editing control of the active
// document has the focus, through the clipboard of the services.
#include "workspacefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>

namespace {
// Selects [from, to) in the control; from == to puts the caret there.
void select(QWidget *control, int from, int to) {
    // For a PageEditor, each index is passed through positionOf before it reaches the cursor; the
    // anchor is set at from and KeepAnchor then extends the selection to to. For example, "editor:
    // cut across lines" uses 4..11 on "one two\r\nthree", which covers "two\r\nth".
    if (auto *editor = qobject_cast<PageEditor *>(control)) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(editor->positionOf(from));
        cursor.setPosition(editor->positionOf(to), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
        // The length is to - from, so from == to gives a length of 0. The caret is then put at
        // from by its own call.
        line->setSelection(from, to - from);
        if (from == to)
            line->setCursorPosition(from);
    }
}

// A PageEditor is read through Text() and an editable QComboBox through currentText(). Any other
// control is taken to be a QLineEdit.
QString textOf(QWidget *control) {
    if (auto *editor = qobject_cast<PageEditor *>(control))
        return editor->Text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    return qobject_cast<QLineEdit *>(control)->text();
}
} // namespace

class TestEditCommands : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }

    void commands_data();
    void commands();
    void cutThenPasteGivesTheTextBack();
    void copyChangesNothingInTheDocument();
    void nothingHappensWithoutAnEditingControl();

private:
    // A document whose focused control is of the given kind, holding text.
    QWidget *focusedControl(const QString &kind, const QString &text);
};

// Every call opens a new document through fileNew. The document's own editor is the control unless
// a line edit or combo box is asked for; that control is made as a child of the document and gets
// the text, and the editor keeps what fileNew gave it. IsDirty is cleared last so that filling the
// control does not count as a change, because commands() expects the document to be dirty only
// when the command changed the text.
QWidget *TestEditCommands::focusedControl(const QString &kind, const QString &text) {
    frmEditor *doc = fileNew();
    QWidget *control = doc->txtEditor();
    if (kind == QLatin1String("line edit")) {
        control = new QLineEdit(text, doc);
    } else if (kind == QLatin1String("combo box")) {
        auto *combo = new QComboBox(doc);
        combo->setEditable(true);
        combo->setEditText(text);
        control = combo;
    } else {
        doc->txtEditor()->setText(text);
    }
    control->show();
    control->setFocus();
    doc->IsDirty = false;
    return control;
}

void TestEditCommands::commands_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard"); // after; "-" when it must not be written
    // The editor rows start from text with a CRLF break, and the other controls start from one
    // line. The from and to offsets count the \r and \n as two characters.
    const QString text = QStringLiteral("one two\r\nthree");
    for (const char *kind : {"editor", "line edit", "combo box"}) {
        const QString k = QLatin1String(kind);
        const bool editor = k == QLatin1String("editor");
        const QString t = editor ? text : QStringLiteral("one two three");
        auto row = [&](const char *name) {
            return &(QTest::newRow(qPrintable(k + QLatin1String(": ") + QLatin1String(name))) << k);
        };
        *row("copy") << QStringLiteral("mnuECopy") << 4 << 7 << QString() << t
                     << QStringLiteral("two");
        *row("copy, nothing selected")
            << QStringLiteral("mnuECopy") << 4 << 4 << QStringLiteral("old") << t << QString();
        *row("cut") << QStringLiteral("mnuECut") << 0 << 4 << QString() << t.mid(4)
                    << QStringLiteral("one ");
        *row("paste over a selection")
            << QStringLiteral("mnuEPaste") << 4 << 7 << QStringLiteral("2")
            << QString(t).replace(4, 3, "2") << QStringLiteral("-");
        *row("paste at the caret") << QStringLiteral("mnuEPaste") << 0 << 0 << QStringLiteral("<B>")
                                   << QStringLiteral("<B>") + t << QStringLiteral("-");
        *row("paste of nothing deletes the selection")
            << QStringLiteral("mnuEPaste") << 3 << 7 << QString() << t.left(3) + t.mid(7)
            << QStringLiteral("-");
        *row("delete") << QStringLiteral("mnuEDelete") << 3 << 7 << QStringLiteral("kept")
                       << t.left(3) + t.mid(7) << QStringLiteral("-");
        *row("delete, nothing selected")
            << QStringLiteral("mnuEDelete") << 3 << 3 << QString() << t << QStringLiteral("-");
    }
    // CRLF in the document goes to the clipboard as LF. The selection "two\r\nth" becomes
    // "two\nth".
    QTest::newRow("editor: copy across lines puts LF on the clipboard")
        << QStringLiteral("editor") << QStringLiteral("mnuECopy") << 4 << 11 << QString() << text
        << QStringLiteral("two\nth");
    // The cut removes offsets 4..11 from the text: left(4) "one " plus mid(11) "ree" gives "one
    // ree".
    QTest::newRow("editor: cut across lines puts LF on the clipboard")
        << QStringLiteral("editor") << QStringLiteral("mnuECut") << 4 << 11 << QString()
        << QStringLiteral("one ree") << QStringLiteral("two\nth");
    // On paste, a bare LF becomes CRLF and an existing CRLF stays as it is. "a\nb\r\n" is inserted
    // as "a\r\nb\r\n".
    QTest::newRow("editor: paste of lines")
        << QStringLiteral("editor") << QStringLiteral("mnuEPaste") << 0 << 0
        << QStringLiteral("a\nb\r\n") << "a\r\nb\r\n" + text << QStringLiteral("-");
}

void TestEditCommands::commands() {
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    // This must match the starting text that commands_data builds for the same kind. The expected
    // texts there are derived from it.
    const QString start = kind == QLatin1String("editor") ? QStringLiteral("one two\r\nthree")
                                                          : QStringLiteral("one two three");
    QWidget *control = focusedControl(kind, start);
    QWidget *selectable = control;
    // The selection of a combo box is made in its line edit, while textOf reads the combo box
    // itself.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        selectable = combo->lineEdit();
    select(selectable, from, to);
    m_ui->clipboard = clipboardBefore;
    // The flag is cleared after the clipboard is seeded, so only a write by the command counts.
    m_ui->clipboardWritten = false;

    action(command)->trigger();
    QCOMPARE(textOf(control), text);
    if (clipboard == QLatin1String("-")) {
        QVERIFY(!m_ui->clipboardWritten);
    } else {
        QVERIFY(m_ui->clipboardWritten);
        QCOMPARE(m_ui->clipboard, clipboard);
    }
    // Only the editor's document is checked. It must be dirty exactly when the command changed the
    // text, so a copy or an empty delete leaves it clean.
    if (kind == QLatin1String("editor"))
        QCOMPARE(documents().active()->IsDirty, text != start);
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(m_ui->current, Pointer::Default);
}

// Offsets 3..9 take "\r\nkeep" out of "<P>\r\nkeep\r\n</P>". Pasting it back at caret 3 restores
// the page and leaves SelStart at 3 + 6 = 9.
void TestEditCommands::cutThenPasteGivesTheTextBack() {
    auto *editor = qobject_cast<PageEditor *>(
        focusedControl(QStringLiteral("editor"), QStringLiteral("<P>\r\nkeep\r\n</P>")));
    select(editor, 3, 9);
    trigger("mnuECut");
    QCOMPARE(editor->Text(), QStringLiteral("<P>\r\n</P>"));
    trigger("mnuEPaste");
    QCOMPARE(editor->Text(), QStringLiteral("<P>\r\nkeep\r\n</P>"));
    QCOMPARE(editor->SelStart(), 9); // the caret after the pasted text
}

void TestEditCommands::copyChangesNothingInTheDocument() {
    auto *editor =
        qobject_cast<PageEditor *>(focusedControl(QStringLiteral("editor"), QStringLiteral("abc")));
    select(editor, 0, 3);
    trigger("mnuECopy");
    QCOMPARE(m_ui->clipboard, QStringLiteral("abc"));
    QVERIFY(!documents().active()->IsDirty);
    QCOMPARE(editor->SelText(), QStringLiteral("abc")); // still selected
}

// The Edit* methods are called directly because the menu action is disabled. With no document,
// each of them must return without touching the clipboard.
void TestEditCommands::nothingHappensWithoutAnEditingControl() {
    // No document at all: the commands are off, and called anyway they do nothing.
    QVERIFY(!action(QStringLiteral("mnuECopy"))->isEnabled());
    m_editCommands->EditPaste();
    m_editCommands->EditCut();
    m_editCommands->EditCopy();
    m_editCommands->EditClear();
    QVERIFY(!m_ui->clipboardWritten);
    // A focused control that edits nothing.
    frmEditor *doc = fileNew();
    // The combo box is not editable and holds one fixed item. It takes the focus, but Copy and
    // Paste find nothing to edit in it.
    auto *combo = new QComboBox(doc);
    combo->addItem(QStringLiteral("fixed"));
    combo->show();
    combo->setFocus();
    QCOMPARE(doc->focusWidget(), combo);
    trigger("mnuECopy");
    trigger("mnuEPaste");
    QVERIFY(!m_ui->clipboardWritten);
    QCOMPARE(combo->currentText(), QStringLiteral("fixed"));
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
