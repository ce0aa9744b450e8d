// SPDX-License-Identifier: GPL-3.0-or-later
// Inserting a tag around the selection of a real editor: the text, the caret, the focus,
// and a failing step reported in the short box.
#include "core/shell/failure.h"
#include "core/tags/htmltag.h"
#include "core/tags/script.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Each slot builds its own PageEditor and ScriptedServices, so nothing one test inserts, answers
// or reports can reach the next.
class TestInsertTag : public QObject {
    Q_OBJECT
private slots:
    void writesTagsAroundTheSelection_data();
    void writesTagsAroundTheSelection();
    void libraryTagInsertsInUpperCaseValueAsWritten();
    void editorGetsTheFocusAndTheDocumentChanges();
    void failingStepIsReportedInTheShortBox();
    void oneUndoTakesTheTagsOut();
};

namespace {
// The three strings land in the text in the order start, value, selection, end. For example,
// "<FONT COLOR=" + "#FF0000>" + "home" + "</FONT>" gives the row "value before the selection".
clsHtmlTag tag(const QString &start, const QString &value, const QString &end) {
    clsHtmlTag t;
    t.setStartTag(start);
    t.setValue(value);
    t.setEndTag(end);
    return t;
}

// Offsets count in the text as Text() returns it, so each "\r\n" counts as two characters.
// positionOf maps them to the editor's cursor positions. In the "selection over lines" row, from 3
// and length 18 cover exactly "line one\r\nline two" (8 + 2 + 8).
void select(PageEditor &editor, int from, int length) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(editor.positionOf(from));
    cursor.setPosition(editor.positionOf(from + length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// Fails the first wrapping of the selection, then works as the editor does.
class FailingBox : public EditBox {
public:
    explicit FailingBox(PageEditor &editor) : m_editor(editor) {}
    QString Text() const override { return m_editor.Text(); }
    void setText(const QString &text) override { m_editor.setText(text); }
    QString SelText() const override { return m_editor.SelText(); }
    void setSelText(const QString &text) override { m_editor.setSelText(text); }
    // The count goes up before it is tested, so only the very first call throws. A Retry therefore
    // reaches the real editor on the second call. The failing call changes nothing, so the
    // selection is still there for the retry to wrap.
    void wrapSelection(const QString &before, const QString &after) override {
        if (++m_wraps == 1)
            throw Failure::make(Err::DeviceUnavailable);
        m_editor.wrapSelection(before, after);
    }
    int SelStart() const override { return m_editor.SelStart(); }
    void setSelStart(int position) override { m_editor.setSelStart(position); }
    void setSelRTF(const QString &fragment) override { m_editor.setSelRTF(fragment); }
    QString SelFontName() const override { return m_editor.SelFontName(); }
    void setSelFontName(const QString &name) override { m_editor.setSelFontName(name); }
    void SetFocus() override { m_editor.SetFocus(); }

private:
    // A reference to the editor, so the box must not outlive it; every test declares the editor
    // before the box.
    PageEditor &m_editor;
    int m_wraps = 0;
};
} // namespace

// caret is the expected SelStart after insertion: from + start length + value length + selected
// length. In "word selected" that is 3 + 3 + 0 + 4 = 10, which puts the caret just before the end
// tag.
void TestInsertTag::writesTagsAroundTheSelection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");

    const QString home = QStringLiteral("go home now");
    QTest::newRow("nothing selected") << home << 3 << 0 << "<B>"
                                      << ""
                                      << "</B>" << QStringLiteral("go <B></B>home now") << 6;
    QTest::newRow("word selected") << home << 3 << 4 << "<B>"
                                   << ""
                                   << "</B>" << QStringLiteral("go <B>home</B> now") << 10;
    QTest::newRow("value before the selection")
        << home << 3 << 4 << "<FONT COLOR="
        << "#FF0000>"
        << "</FONT>" << QStringLiteral("go <FONT COLOR=#FF0000>home</FONT> now") << 27;
    // With every part empty the text is unchanged, but the caret still moves to the end of the
    // former selection (3 + 4 = 7) and the selection is cleared.
    QTest::newRow("all empty keeps the text") << home << 3 << 4 << ""
                                              << ""
                                              << "" << home << 7;
    QTest::newRow("no end tag") << home << 3 << 0 << "<BR>"
                                << ""
                                << "" << QStringLiteral("go <BR>home now") << 7;
    QTest::newRow("selection over lines")
        << QStringLiteral("a\r\nline one\r\nline two\r\nz") << 3 << 18 << "<PRE>"
        << ""
        << "</PRE>" << QStringLiteral("a\r\n<PRE>line one\r\nline two</PRE>\r\nz") << 26;
    // The line break that ends the selection stays inside the tags, and the caret lands after it:
    // 3 + 3 = 6.
    QTest::newRow("selection ends with a line break")
        << QStringLiteral("x\r\ny") << 0 << 3 << "<P>"
        << ""
        << "</P>" << QStringLiteral("<P>x\r\n</P>y") << 6;
    // Line breaks inside the tags count two each toward the caret: 3 + ("<UL>\r\n<LI>" = 10) + 4 =
    // 17.
    QTest::newRow("tags with line breaks")
        << home << 3 << 4 << "<UL>\r\n<LI>"
        << ""
        << "</LI>\r\n</UL>" << QStringLiteral("go <UL>\r\n<LI>home</LI>\r\n</UL> now") << 17;
    QTest::newRow("whole text") << home << 0 << 11 << "<I>"
                                << ""
                                << "</I>" << QStringLiteral("<I>go home now</I>") << 14;
    // A null QString as the whole document: the tag alone becomes the text and the caret sits
    // after it.
    QTest::newRow("empty document") << QString() << 0 << 0 << "<HR>"
                                    << ""
                                    << "" << QStringLiteral("<HR>") << 4;
}

void TestInsertTag::writesTagsAroundTheSelection() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, start);
    QFETCH(QString, value);
    QFETCH(QString, end);
    QFETCH(QString, result);
    QFETCH(int, caret);

    PageEditor editor;
    editor.setText(text);
    select(editor, from, length);
    ScriptedServices ui;
    // Kept const, so InsertTag must be callable on a const definition. The checks at the end show
    // that inserting upper-cases nothing further and leaves the tags as given.
    const clsHtmlTag t = tag(start, value, end);
    t.InsertTag(editor, ui);

    QCOMPARE(editor.Text(), result);
    QCOMPARE(editor.SelStart(), caret);
    QCOMPARE(editor.SelText(), QString());
    QVERIFY(ui.shown.isEmpty());
    // The insertion must leave the mouse pointer at Default, whatever it shows while working.
    QCOMPARE(ui.current, Pointer::Default);
    // The definition is not changed by inserting it.
    QCOMPARE(t.StartTag(), start);
    QCOMPARE(t.EndTag(), end);
}

// The library stores the lower-case "<font face=" and looks it up with "FONT". The result shows
// the start tag written in upper case, while the value "Arial>" keeps its case.
void TestInsertTag::libraryTagInsertsInUpperCaseValueAsWritten() {
    clsScript script;
    script.Add(QStringLiteral("font"), QStringLiteral("<font face="), QStringLiteral("</font>"),
               QStringLiteral("Arial>"), 0, 1);
    PageEditor editor;
    editor.setText(QStringLiteral("hello"));
    select(editor, 0, 5);
    ScriptedServices ui;
    script.HtmlTags(QStringLiteral("FONT")).InsertTag(editor, ui);
    QCOMPARE(editor.Text(), QStringLiteral("<FONT FACE=Arial>hello</FONT>"));
}

// Focus only moves among widgets of a shown, active window, hence the real window and the wait for
// activation before any focus check.
void TestInsertTag::editorGetsTheFocusAndTheDocumentChanges() {
    QWidget window;
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    auto *editor = new PageEditor(&window);
    editor->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is put on the other widget first, so the check after InsertTag proves that the
    // insertion moves it to the editor.
    other->setFocus();
    QCOMPARE(QApplication::focusWidget(), other);

    editor->setText(QStringLiteral("home"));
    select(*editor, 0, 4);
    // The spy is connected after setText and select, so it counts only the changes made by the
    // insertion itself.
    QSignalSpy changed(editor, &QPlainTextEdit::textChanged);
    ScriptedServices ui;
    tag(QStringLiteral("<B>"), {}, QStringLiteral("</B>")).InsertTag(*editor, ui);
    QCOMPARE(QApplication::focusWidget(), editor);
    QVERIFY(!changed.isEmpty());
    QVERIFY(editor->document()->isModified());

    // What is typed next goes inside the tag.
    QTest::keyClicks(editor, QStringLiteral("!"));
    // The typed "!" lands at the caret, which InsertTag leaves just before "</B>".
    QCOMPARE(editor->Text(), QStringLiteral("<B>home!</B>"));
}

// Every case gets a fresh editor and FailingBox, because a used box has already thrown once and
// would let the next first call succeed.
void TestInsertTag::failingStepIsReportedInTheShortBox() {
    const clsHtmlTag t = tag(QStringLiteral("<B>"), {}, QStringLiteral("</B>"));

    // The insertion fails: Retry makes it, and the result is whole.
    {
        PageEditor editor;
        editor.setText(QStringLiteral("home"));
        select(editor, 0, 4);
        FailingBox box(editor);
        ScriptedServices ui;
        // One queued answer for the one report the single failing call raises.
        ui.answers << Answer::Retry;
        t.InsertTag(box, ui);
        QCOMPARE(ui.shown.size(), 1);
        QCOMPARE(ui.shown[0].request.title, QStringLiteral("InsertTag"));
        // The short box shows the failure number, a colon, and its description, under the
        // procedure name as title.
        QCOMPARE(ui.shown[0].request.text, QStringLiteral("68: Device unavailable"));
        QCOMPARE(ui.shown[0].request.buttons, Buttons::AbortRetryIgnore);
        // A short box does not put the long report on the clipboard.
        QVERIFY(!ui.clipboardWritten);
        QCOMPARE(editor.Text(), QStringLiteral("<B>home</B>"));
        // The retry wraps the same selection, so the caret again ends at 3 + 4 = 7, before the end
        // tag.
        QCOMPARE(editor.SelStart(), 7);
    }
    // Ignore skips the insertion: the text is as it was (the insertion is one edit, so it is
    // never half done) and the rest goes on.
    {
        PageEditor editor;
        editor.setText(QStringLiteral("home"));
        select(editor, 0, 4);
        FailingBox box(editor);
        ScriptedServices ui;
        ui.answers << Answer::Ignore;
        t.InsertTag(box, ui);
        QCOMPARE(editor.Text(), QStringLiteral("home"));
        QVERIFY(!ui.ended);
    }
    // Abort ends the program at once.
    {
        PageEditor editor;
        editor.setText(QStringLiteral("home"));
        select(editor, 0, 4);
        FailingBox box(editor);
        ScriptedServices ui;
        ui.answers << Answer::Abort;
        t.InsertTag(box, ui);
        QVERIFY(ui.ended);
        QCOMPARE(ui.shown.size(), 1);
    }
}

// In "go\r\nhome now" the offsets 4 to 8 select "home", because "\r\n" counts two. The value "x"
// goes between the start tag and the selection. A single undo restoring the original shows that
// the whole insertion is recorded as one edit.
void TestInsertTag::oneUndoTakesTheTagsOut() {
    PageEditor editor;
    editor.setText(QStringLiteral("go\r\nhome now"));
    select(editor, 4, 4);
    ScriptedServices ui;
    tag(QStringLiteral("<B>"), QStringLiteral("x"), QStringLiteral("</B>")).InsertTag(editor, ui);
    QCOMPARE(editor.Text(), QStringLiteral("go\r\n<B>xhome</B> now"));
    editor.undo();
    QCOMPARE(editor.Text(), QStringLiteral("go\r\nhome now"));
}

QTEST_MAIN(TestInsertTag)
#include "tst_inserttag.moc"
