// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of a page in the real main window: found after opening and after a pause in
// typing, marked in the source and its margin, listed in the Problems panel, walked with F8,
// counted in the status bar, never shown at lines that moved, and the Checking preferences.
#include "app/frmmain.h"
#include "core/check/checkjob.h"
#include "core/shell/appcontext.h"
#include "documents/linenumbermargin.h"
#include "documents/selectionmarks.h"
#include "documents/sourcecolors.h"
#include "mainwindowfixture.h"
#include "problems/documentcheck.h"
#include "problems/problemmarks.h"
#include "problems/problemspanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolTip>
#include <QTreeView>

namespace {
// Lines 1 to 3; a page's own lines start at line 4.
const QString Head = QStringLiteral("<html>\n<head><title>A page</title></head>\n<body>\n");
const QString Foot = QStringLiteral("</body>\n</html>\n");

// A light and a dark palette, as a desktop theme sets them.
QPalette palette(bool dark) {
    QPalette p;
    p.setColor(QPalette::Base, dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::white));
    p.setColor(QPalette::Text, dark ? QColor(0xd4, 0xd4, 0xd4) : QColor(Qt::black));
    p.setColor(QPalette::Highlight, dark ? QColor(0x26, 0x4f, 0x78) : QColor(0x30, 0x8c, 0xc6));
    return p;
}
} // namespace

class TestProblems : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void problemsOfAnOpenedPage_data();
    void problemsOfAnOpenedPage();
    void aPauseInTypingChecksAgain();
    void aPageNeverSavedLooksForNoFiles();
    void thePanelFollowsTheActivePage();
    void aResultForChangedTextIsDropped();
    void anEditDuringACheckNeverMarksMovedLines();
    void f8WalksTheProblems();
    void aProblemOutOfViewFollowsEditsInItsLine_data();
    void aProblemOutOfViewFollowsEditsInItsLine();
    void aRowOfThePanelTakesTheCaretThere();
    void aWindowGoneLeavesNoRows();
    void messagesAsToolTips();
    void colours_data();
    void colours();
    void checkingPreferences();
    void aLargePageWaitsForCheckPage();

private:
    // Writes the page (Head, the lines, Foot) and opens it; returns once its check came back.
    frmEditor *open(const QString &lines, const QString &name = QStringLiteral("page.html"));
    static DocumentCheck *checkOf(frmEditor *window) { return DocumentCheck::of(window); }
    static void waitForCheck(DocumentCheck *check) {
        QTRY_VERIFY_WITH_TIMEOUT(
            check->status() == DocumentCheck::Status::Checked && !check->isRunning(), 20000);
    }
    // The panel's rows as "Severity line:column message".
    QStringList panelRows() const;
    // The marks in the source as "line:column text" (the editor's line and column): those near
    // the lines shown.
    static QStringList underlined(PageEditor *editor);
    // The places of all the problems of a page, the same way.
    static QStringList places(DocumentCheck *check);
    QString statusText() const {
        auto *label = m_window->findChild<QLabel *>(QStringLiteral("problemsLabel"));
        return label->isVisible() ? label->text() : QString();
    }
    QTreeView *list() const {
        return m_window->findChild<QTreeView *>(QStringLiteral("problemList"));
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void placeCaret(PageEditor *editor, int line, int column) {
        QTextCursor caret = editor->textCursor();
        caret.setPosition(editor->positionOfLine(line, column));
        editor->setTextCursor(caret);
    }
    static QString caretPlace(PageEditor *editor) {
        const QTextCursor caret = editor->textCursor();
        return QStringLiteral("%1:%2")
            .arg(editor->lineNumberOf(caret.block()))
            .arg(editor->columnOf(caret.position()));
    }
    // Opens Preferences on its "Checking" page, plays the user there and says Cool.
    void onCheckingPage(const std::function<void(QWidget &page)> &play);
};

void TestProblems::init() {
    startUp();
    m_window->showNormal();
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

frmEditor *TestProblems::open(const QString &lines, const QString &name) {
    frmEditor *window = documents().OpenFile(write(name, (Head + lines + Foot).toUtf8()));
    if (window) {
        window->txtEditor()->setFocus();
        waitForCheck(checkOf(window));
    }
    return window;
}

QStringList TestProblems::panelRows() const {
    const QAbstractItemModel *model = list()->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

QStringList TestProblems::underlined(PageEditor *editor) {
    QStringList marks;
    for (const QTextEdit::ExtraSelection &mark :
         SelectionMarks::of(editor).marks(ProblemMarks::Group)) {
        const int start = mark.cursor.selectionStart();
        marks << QStringLiteral("%1:%2 %3")
                     .arg(editor->lineNumberOf(editor->document()->findBlock(start)))
                     .arg(editor->columnOf(start))
                     .arg(mark.cursor.selectedText());
    }
    return marks;
}

QStringList TestProblems::places(DocumentCheck *check) {
    QStringList places;
    const PageEditor *editor = check->editor();
    for (const DocumentCheck::Problem &problem : check->problems()) {
        const int start = problem.start();
        places << QStringLiteral("%1:%2 %3")
                      .arg(editor->lineNumberOf(editor->document()->findBlock(start)))
                      .arg(editor->columnOf(start))
                      .arg(problem.place().selectedText());
    }
    return places;
}

void TestProblems::onCheckingPage(const std::function<void(QWidget &page)> &play) {
    bool played = false;
    m_ui->dialogs << [&](QDialog &dialog) {
        dialog.show();
        (void)QTest::qWaitForWindowActive(&dialog);
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabPreference"));
        auto *page = dialog.findChild<QWidget *>(QStringLiteral("checkingPage"));
        tabs->setCurrentWidget(page);
        play(*page);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdUseThese")),
                          Qt::LeftButton);
        played = true;
        return dialog.result();
    };
    trigger("mnuTPreference");
    QVERIFY(played);
}

void TestProblems::problemsOfAnOpenedPage_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("files"); // beside the page
    // "Severity line:column message" as the panel shows it, and the text marked there.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("unclosed element") << QStringLiteral("<p><b>bold</p>\n") << QStringList()
                                      << QStringList{QStringLiteral("Warning 4:4 missing </b>")}
                                      << QStringList{QStringLiteral("4:4 <b>")};
    QTest::newRow("stray end tag")
        << QStringLiteral("<p>text</i></p>\n") << QStringList()
        << QStringList{QStringLiteral("Warning 4:8 discarding unexpected </i>")}
        << QStringList{QStringLiteral("4:8 </i>")};
    QTest::newRow("unquoted value with a blank")
        << QStringLiteral("<p><a href=one two.html>x</a></p>\n") << QStringList{"one"}
        << QStringList{QStringLiteral("Warning 4:4 <a> proprietary attribute \"two.html\"")}
        << QStringList{QStringLiteral("4:4 <a href=one two.html>")};
    QTest::newRow("missing picture")
        << QStringLiteral("<p><img src=\"images/logo.gif\" alt=\"Logo\"></p>\n") << QStringList()
        << QStringList{QStringLiteral("Error 4:14 file not found: images/logo.gif")}
        << QStringList{QStringLiteral("4:14 images/logo.gif")};
    QTest::newRow("present picture")
        << QStringLiteral("<p><img src=\"images/logo.gif\" alt=\"Logo\"></p>\n")
        << QStringList{"images/logo.gif"} << QStringList() << QStringList();
    QTest::newRow("web address, never fetched")
        << QStringLiteral("<p><a href=\"http://example.invalid/x.html\">x</a></p>\n")
        << QStringList() << QStringList() << QStringList();
    // The editor's columns: a tab is one, a character beyond the BMP two.
    QTest::newRow("after a tab and a wide character")
        << QStringLiteral("\t<p>\U0001F600 <b>x</p>\n") << QStringList()
        << QStringList{QStringLiteral("Warning 4:8 missing </b>")}
        << QStringList{QStringLiteral("4:8 <b>")};
    // Shown as two blocks: the mark is in the second.
    QTest::newRow("line shown in pieces")
        << QStringLiteral("<p>%1<b>x</p>\n").arg(QString(3000, QLatin1Char('w'))) << QStringList()
        << QStringList{QStringLiteral("Warning 4:3004 missing </b>")}
        << QStringList{QStringLiteral("4:3004 <b>")};
    QTest::newRow("several, in the order of their places")
        << QStringLiteral("<p>a</i>\n<p><img src=\"gone.png\" alt=\"\"><b>c</p>\n") << QStringList()
        << QStringList{QStringLiteral("Warning 4:5 discarding unexpected </i>"),
                       QStringLiteral("Error 5:14 file not found: gone.png"),
                       QStringLiteral("Warning 5:31 missing </b>")}
        << QStringList{QStringLiteral("4:5 </i>"), QStringLiteral("5:14 gone.png"),
                       QStringLiteral("5:31 <b>")};
}

void TestProblems::problemsOfAnOpenedPage() {
    QFETCH(QString, lines);
    QFETCH(QStringList, files);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, marks);
    for (const QString &file : files) {
        QDir(m_dir->path()).mkpath(QFileInfo(path(file)).path());
        write(file, "GIF89a");
    }
    frmEditor *window = open(lines);
    QVERIFY(window);
    const QStringList shown = panelRows();
    QCOMPARE(shown.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Tidy's own words may go on after what the row expects.
        const QString expected = rows[i].section(QLatin1Char(' '), 0, 1);
        QCOMPARE(shown[i].section(QLatin1Char(' '), 0, 1), expected);
        QVERIFY2(shown[i].contains(rows[i].section(QLatin1Char(' '), 2)), qPrintable(shown[i]));
    }
    QCOMPARE(underlined(window->txtEditor()), marks);
    for (const QTextEdit::ExtraSelection &mark :
         SelectionMarks::of(window->txtEditor()).marks(ProblemMarks::Group))
        QCOMPARE(mark.format.underlineStyle(), QTextCharFormat::WaveUnderline);
    // A dot beside each line with a problem, in view or brought into it.
    PageEditor *editor = window->txtEditor();
    const auto *margin = editor->findChild<LineNumberMargin *>();
    for (const DocumentCheck::Problem &problem : checkOf(window)->problems()) {
        editor->setTextCursor(QTextCursor(problem.line().block()));
        editor->ensureCursorVisible();
        editor->viewport()->repaint();
        const int top = qRound(editor->blockRect(problem.line().block()).top());
        const QList<LineNumberMargin::Row> rows = margin->rows();
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const LineNumberMargin::Row &row) {
            return row.top == top && row.mark.isValid();
        }));
    }
    if (rows.isEmpty()) {
        const QList<LineNumberMargin::Row> rows = margin->rows();
        QVERIFY(std::none_of(rows.begin(), rows.end(),
                             [](const LineNumberMargin::Row &row) { return row.mark.isValid(); }));
    }
}

void TestProblems::aPauseInTypingChecksAgain() {
    frmEditor *window = open(QStringLiteral("<p><b>bold</b></p>\n"));
    PageEditor *editor = window->txtEditor();
    QCOMPARE(panelRows(), QStringList());
    QCOMPARE(statusText(), QStringLiteral("No problems"));
    // The user deletes the end tag: not checked while the keys come, checked after the pause.
    placeCaret(editor, 4, 11);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Delete);
    QCOMPARE(editor->document()->findBlockByNumber(3).text(), QStringLiteral("<p><b>bold</p>"));
    QVERIFY(checkOf(window)->isRunning());
    waitForCheck(checkOf(window));
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("4:4 <b>")});
    QCOMPARE(statusText(), QStringLiteral("0 errors, 1 warning"));
}

void TestProblems::aPageNeverSavedLooksForNoFiles() {
    frmEditor *window = fileNew();
    QVERIFY(window && window->IsNew);
    PageEditor *editor = window->txtEditor();
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    // Pasted in: where its picture would be is not known yet, its markup is.
    editor->insertPlainText(Head + QStringLiteral("<p><img src=\"gone.png\" alt=\"\"><b>c</p>\n") +
                            Foot);
    QTRY_COMPARE(checkOf(window)->status(), DocumentCheck::Status::Checked);
    waitForCheck(checkOf(window));
    QCOMPARE(places(checkOf(window)), QStringList{QStringLiteral("4:31 <b>")});
    QCOMPARE(statusText(), QStringLiteral("0 errors, 1 warning"));
    // Saved in a folder without it: the picture is missing there.
    m_ui->files << path(QStringLiteral("saved.html"));
    trigger("mnuFSaveAs");
    QVERIFY(!window->IsNew);
    QTRY_COMPARE(places(checkOf(window)),
                 (QStringList{QStringLiteral("4:14 gone.png"), QStringLiteral("4:31 <b>")}));
    QCOMPARE(statusText(), QStringLiteral("1 error, 1 warning"));
}

void TestProblems::thePanelFollowsTheActivePage() {
    frmEditor *first = open(QStringLiteral("<p>a</i></p>\n<p><b>c</p>\n"), "first.html");
    frmEditor *second =
        open(QStringLiteral("<p><img src=\"gone.png\" alt=\"\"></p>\n"), "second.html");
    QVERIFY(first && second);
    trigger("problemsAction");
    trigger("mnuWTileVertically");
    const struct {
        frmEditor *window;
        QStringList places; // the panel's rows, severity and line:column
        const char *count;
    } steps[] = {
        {second, {"Error 4:14"}, "1 error, 0 warnings"},
        {first, {"Warning 4:5", "Warning 5:4"}, "0 errors, 2 warnings"},
        {second, {"Error 4:14"}, "1 error, 0 warnings"},
    };
    for (const auto &step : steps) {
        // A click in the page's text makes its window the active one.
        QTest::mouseClick(step.window->txtEditor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(workspace().active(), step.window);
        QStringList shown;
        for (const QString &row : panelRows())
            shown << row.section(QLatin1Char(' '), 0, 1);
        QCOMPARE(shown, step.places);
        QCOMPARE(statusText(), QLatin1String(step.count));
    }
    // The same page's problems, F8 in the window now active.
    press(Qt::Key_F8);
    QCOMPARE(caretPlace(second->txtEditor()), QStringLiteral("4:14"));
}

void TestProblems::aResultForChangedTextIsDropped() {
    frmEditor *window = open(QStringLiteral("<p><b>bold</p>\n"));
    PageEditor *editor = window->txtEditor();
    DocumentCheck *check = checkOf(window);
    const quint64 before = check->revision();
    const PageCheckResult stale{before, {{4, 4, 0, PageProblem::Severity::Error, "stale"}}};
    // A line goes in above: the marks move with their text.
    placeCaret(editor, 1, 1);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    press(Qt::Key_Return);
    QVERIFY(check->revision() != before);
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("5:4 <b>")});
    QCOMPARE(panelRows().value(0).section(QLatin1Char(' '), 0, 1), QStringLiteral("Warning 5:4"));
    // The check of the text before comes back now: its line 4 is no longer that line.
    check->takeResult(stale);
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("5:4 <b>")});
    QVERIFY(!panelRows().join(QString()).contains(QStringLiteral("stale")));
    waitForCheck(check);
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("5:4 <b>")});
}

void TestProblems::anEditDuringACheckNeverMarksMovedLines() {
    // Long enough that its check is still running when the key comes.
    QString lines;
    for (int i = 0; i < 20000; ++i)
        lines += QStringLiteral("<p>Some words of a paragraph, and more of them.</p>\n");
    lines += QStringLiteral("<p><b>bold</p>\n");
    frmEditor *window =
        documents().OpenFile(write(QStringLiteral("long.html"), (Head + lines + Foot).toUtf8()));
    QVERIFY(window);
    PageEditor *editor = window->txtEditor();
    DocumentCheck *check = checkOf(window);
    auto *job = check->findChild<PageCheck *>();
    QTRY_VERIFY(job->isRunning());
    // Every time the problems change they stand on the tag they are about.
    QStringList wrong;
    connect(check, &DocumentCheck::changed, this, [&] {
        for (const QString &place : places(check))
            if (place != QLatin1String("20005:4 <b>"))
                wrong << place;
    });
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    QVERIFY(job->isRunning());
    press(Qt::Key_Return); // the caret is at the start: every line moves down one
    waitForCheck(check);
    QCOMPARE(wrong, QStringList());
    QCOMPARE(places(check), QStringList{QStringLiteral("20005:4 <b>")});
    QCOMPARE(panelRows().value(0).section(QLatin1Char(' '), 0, 1),
             QStringLiteral("Warning 20005:4"));
    // Marked where the view reaches it.
    QCOMPARE(underlined(editor), QStringList());
    press(Qt::Key_F8);
    QCOMPARE(caretPlace(editor), QStringLiteral("20005:4"));
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("20005:4 <b>")});
}

void TestProblems::f8WalksTheProblems() {
    frmEditor *window =
        open(QStringLiteral("<p>a</i></p>\n<p><img src=\"gone.png\" alt=\"\"><b>c</b></p>\n"
                            "<p>d</u></p>\n"));
    PageEditor *editor = window->txtEditor();
    QCOMPARE(panelRows().size(), 3);
    placeCaret(editor, 5, 2); // between the first and the second
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char *place;
    } steps[] = {
        {Qt::NoModifier, "5:14"},    {Qt::NoModifier, "6:5"},
        {Qt::NoModifier, "4:5"},    // round from the last to the first
        {Qt::ShiftModifier, "6:5"}, // and back
        {Qt::ShiftModifier, "5:14"}, {Qt::ShiftModifier, "4:5"},
        {Qt::ShiftModifier, "6:5"},
    };
    for (const auto &step : steps) {
        press(Qt::Key_F8, step.modifiers);
        QCOMPARE(caretPlace(editor), QLatin1String(step.place));
        QCOMPARE(QApplication::focusWidget(), editor);
    }
    // The list follows: its current row is the problem reached.
    QCOMPARE(list()->currentIndex().row(), 2);
}

void TestProblems::aProblemOutOfViewFollowsEditsInItsLine_data() {
    QTest::addColumn<int>("column"); // where the edit is, on the problem's line
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("place"); // where F8 then finds the problem, and what is marked
    // The line is "<p>text words</b></p>": the stray end tag from column 14.
    QTest::newRow("typed before it") << 4 << 0 << QStringLiteral("more ") << "4006:19 </b>";
    QTest::newRow("at the line's start") << 1 << 0 << QStringLiteral("  ") << "4006:16 </b>";
    QTest::newRow("removed before it") << 4 << 5 << QString() << "4006:9 </b>";
    QTest::newRow("typed after it") << 19 << 0 << QStringLiteral("x") << "4006:14 </b>";
    QTest::newRow("in the tag") << 16 << 0 << QStringLiteral("x") << "4006:14 </xb>";
}

void TestProblems::aProblemOutOfViewFollowsEditsInItsLine() {
    // Far below the lines shown: its place is not looked at until the user goes there.
    QFETCH(int, column);
    QFETCH(int, removed);
    QFETCH(QString, added);
    QFETCH(QString, place);
    QString lines;
    for (int i = 0; i < 4002; ++i)
        lines += QStringLiteral("<p>Some words.</p>\n");
    frmEditor *window = open(lines + QStringLiteral("<p>text words</b></p>\n"));
    PageEditor *editor = window->txtEditor();
    QCOMPARE(underlined(editor), QStringList());
    // Changed as Replace All changes a line out of view.
    QTextCursor edit(editor->document());
    edit.setPosition(editor->positionOfLine(4006, column));
    edit.setPosition(edit.position() + removed, QTextCursor::KeepAnchor);
    edit.insertText(added);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    press(Qt::Key_F8);
    QCOMPARE(caretPlace(editor) + QLatin1Char(' ') + underlined(editor).value(0).section(' ', 1),
             place);
}

void TestProblems::aRowOfThePanelTakesTheCaretThere() {
    frmEditor *window =
        open(QStringLiteral("<p>a</i></p>\n<p><img src=\"gone.png\" alt=\"\"><b>c</b></p>\n"
                            "<p>d</u></p>\n"));
    PageEditor *editor = window->txtEditor();
    trigger("problemsAction");
    auto *panel = m_window->findChild<QDockWidget *>(QStringLiteral("problemsPanel"));
    QTRY_VERIFY(panel->isVisible());
    QTreeView *view = list();
    // A click: the caret goes there, the keyboard stays in the list.
    const QRect second = view->visualRect(view->model()->index(1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(caretPlace(editor), QStringLiteral("5:14"));
    QTRY_COMPARE(QApplication::focusWidget(), view);
    // Down to the next row and Enter: the caret there, the keyboard back in the page.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(caretPlace(editor), QStringLiteral("6:5"));
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    // The status bar's count shows the panel.
    trigger("problemsAction");
    QTRY_VERIFY(!panel->isVisible());
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("problemsLabel"));
    QCOMPARE(label->text(), QStringLiteral("1 error, 2 warnings"));
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_VERIFY(panel->isVisible());
}

void TestProblems::aWindowGoneLeavesNoRows() {
    // A window can go without the workspace naming another active one first (its page failed
    // to read, the main window is taken down): the list must not keep its rows, nor a current
    // one that Enter would still choose.
    auto *window = new frmEditor(1);
    window->txtEditor()->setPlainText(Head + QStringLiteral("<p><b>bold</p>\n") + Foot);
    auto *check = new DocumentCheck(*window, CheckingOptions{});
    check->takeResult(
        {check->revision(), {{4, 4, 0, PageProblem::Severity::Warning, "missing </b>"}}});
    ProblemModel model;
    ProblemList view;
    view.setModel(&model);
    model.follow(check);
    QCOMPARE(model.rowCount(), 1);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    view.setCurrentIndex(model.index(0, 0));
    QTRY_COMPARE(QApplication::focusWidget(), &view);
    QSignalSpy chosen(&view, &ProblemList::chosen);
    delete window;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!view.currentIndex().isValid());
    press(Qt::Key_Return);
    QCOMPARE(chosen.count(), 0);
}

void TestProblems::messagesAsToolTips() {
    frmEditor *window = open(QStringLiteral("<p>\n<img src=\"gone.png\" alt=\"\"></p>\n"));
    PageEditor *editor = window->txtEditor();
    editor->viewport()->repaint();
    // Over the marked value, in the text.
    const int at = editor->positionOfLine(5, 14); // "gone.png" from 5:11
    QTextCursor cursor(editor->document());
    cursor.setPosition(at);
    const QPoint inText = editor->cursorRect(cursor).center() + QPoint(2, 0);
    QHelpEvent overText(QEvent::ToolTip, inText, editor->viewport()->mapToGlobal(inText));
    QApplication::sendEvent(editor->viewport(), &overText);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("gone.png")), qPrintable(QToolTip::text()));
    // Beside its line, in the margin.
    auto *margin = editor->findChild<LineNumberMargin *>();
    const LineNumberMargin::Row row = margin->rows().at(4);
    QCOMPARE(row.number, 5);
    const QPoint inMargin(3, row.baseline - 2);
    QToolTip::hideText();
    QHelpEvent overMargin(QEvent::ToolTip, inMargin, margin->mapToGlobal(inMargin));
    QApplication::sendEvent(margin, &overMargin);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("gone.png")), qPrintable(QToolTip::text()));
    // Nothing over a line without problems.
    const QPoint clean(3, margin->rows().at(0).baseline - 2);
    QHelpEvent overClean(QEvent::ToolTip, clean, margin->mapToGlobal(clean));
    QApplication::sendEvent(margin, &overClean);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestProblems::colours_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestProblems::colours() {
    QFETCH(bool, dark);
    frmEditor *window = open(QStringLiteral("<p><img src=\"gone.png\" alt=\"\"><b>c</p>\n"));
    PageEditor *editor = window->txtEditor();
    editor->setPalette(palette(dark));
    editor->viewport()->repaint();
    const SourceColors colors(editor->palette());
    const QColor base = editor->palette().color(QPalette::Base);
    // A line and a dot are seen against the base as text is.
    for (const QColor &colour : {colors.problemError, colors.problemWarning}) {
        QVERIFY(contrastRatio(colour, base) >= 4.5);
        QCOMPARE(colour.lightnessF() > base.lightnessF(), dark);
    }
    QVERIFY(colors.problemError.hslHue() != colors.problemWarning.hslHue());
    const QList<QTextEdit::ExtraSelection> marks =
        SelectionMarks::of(editor).marks(ProblemMarks::Group);
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks[0].format.underlineColor(), colors.problemError); // its picture first
    QCOMPARE(marks[1].format.underlineColor(), colors.problemWarning);
    // The margin's dot is the error's, drawn over the warning's of the same line.
    auto *margin = editor->findChild<LineNumberMargin *>();
    QCOMPARE(margin->rows().at(3).mark, colors.problemError);
    QCOMPARE(margin->rows().at(3).toolTips.size(), 2);
}

void TestProblems::checkingPreferences() {
    frmEditor *window =
        open(QStringLiteral("<p>a</i>\n<p><img src=\"gone.png\" alt=\"\"><b>c</p>\n"));
    PageEditor *editor = window->txtEditor();
    QCOMPARE(statusText(), QStringLiteral("1 error, 2 warnings"));
    // Warnings left out: only the error, in the list, the marks and the count.
    onCheckingPage([](QWidget &page) {
        QTest::mouseClick(page.findChild<QCheckBox *>(QStringLiteral("leaveWarningsOutCheck")),
                          Qt::LeftButton, {}, QPoint(5, 5));
    });
    QCOMPARE(statusText(), QStringLiteral("1 error"));
    QCOMPARE(panelRows().size(), 1);
    QCOMPARE(underlined(editor), QStringList{QStringLiteral("5:14 gone.png")});
    // Checking off: nothing marked or counted, and typing checks nothing.
    onCheckingPage([](QWidget &page) {
        QTest::mouseClick(page.findChild<QCheckBox *>(QStringLiteral("checkWhileTypingCheck")),
                          Qt::LeftButton, {}, QPoint(5, 5));
    });
    QCOMPARE(statusText(), QString());
    QCOMPARE(panelRows(), QStringList());
    QCOMPARE(underlined(editor), QStringList());
    QVERIFY(!checkOf(window)->isRunning());
    m_window->activateWindow();
    placeCaret(editor, 4, 1);
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    press(Qt::Key_Space);
    QVERIFY(!checkOf(window)->isRunning());
    // On again, both back as they were.
    onCheckingPage([](QWidget &page) {
        for (const char *name : {"checkWhileTypingCheck", "leaveWarningsOutCheck"})
            QTest::mouseClick(page.findChild<QCheckBox *>(QLatin1String(name)), Qt::LeftButton, {},
                              QPoint(5, 5));
    });
    waitForCheck(checkOf(window));
    QCOMPARE(statusText(), QStringLiteral("1 error, 2 warnings"));
    QCOMPARE(m_context->options.flag(CheckingOptions::OnKey, false), true);
    QCOMPARE(m_context->options.flag(CheckingOptions::WarningsKey, false), true);
}

void TestProblems::aLargePageWaitsForCheckPage() {
    onCheckingPage([](QWidget &page) {
        auto *limit = page.findChild<QSpinBox *>(QStringLiteral("largestPageSpin"));
        QCOMPARE(limit->value(), 5);
        limit->setValue(1);
    });
    QCOMPARE(m_context->options.number(CheckingOptions::LargestPageKey, 0), 1);
    QString lines = QStringLiteral("<p>text</i></p>\n");
    while (lines.size() < 1100 * 1000)
        lines += QStringLiteral("<p>Some words of a paragraph, and more of them.</p>\n");
    frmEditor *window =
        documents().OpenFile(write(QStringLiteral("large.html"), (Head + lines + Foot).toUtf8()));
    QVERIFY(window);
    DocumentCheck *check = checkOf(window);
    QTRY_COMPARE(check->status(), DocumentCheck::Status::TooLarge);
    QVERIFY(!check->isRunning());
    QCOMPARE(statusText(), QStringLiteral("Not checked"));
    QCOMPARE(underlined(window->txtEditor()), QStringList());
    // Tools > Check Page checks it all the same.
    trigger("checkPageAction");
    waitForCheck(check);
    QCOMPARE(underlined(window->txtEditor()), QStringList{QStringLiteral("4:8 </i>")});
    QCOMPARE(statusText(), QStringLiteral("0 errors, 1 warning"));
    // An edit leaves it waiting again; its marks move with their text.
    placeCaret(window->txtEditor(), 1, 1);
    m_window->activateWindow(); // Preferences just closed
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    window->txtEditor()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window->txtEditor());
    press(Qt::Key_Return);
    QCOMPARE(check->status(), DocumentCheck::Status::TooLarge);
    QVERIFY(!check->isRunning());
    QCOMPARE(underlined(window->txtEditor()), QStringList{QStringLiteral("5:8 </i>")});
}

QTEST_MAIN(TestProblems)
#include "tst_problems.moc"
