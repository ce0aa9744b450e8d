// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the user sets, the View menu (tabs, wrap, zoom, go to line) and the last session,
// driven through the real main window.
#include "app/frmmain.h"
#include "core/shell/appcontext.h"
#include "documents/documentarea.h"
#include "documents/gotolinebar.h"
#include "documents/linenumbermargin.h"
#include "documents/session.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QWheelEvent>

class TestViewCommands : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void linuxKeysBesideTheirOwn();
    void keysPageRefusesATakenKeyAndMovesTheTagsOffTheClipboardKeys();
    void tabsAndWrapSurviveARestart();
    void zoomChangesTheFontAndTheMargin();
    void goToLine_data();
    void goToLine();
    void lastSessionOpensAgain();
    void previewEntryOnlyWhereBuilt();

private:
    // A page of the given number of lines "line 1" ... with the keyboard in its editor.
    PageEditor *pageOfLines(int lines);
    // The user types keys into whatever has the keyboard, as a real key press arrives.
    static void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Opens Preferences on its "Keys" page and plays the user there.
    void onKeysPage(const std::function<void(QDialog &)> &play);
    void restart() {
        delete m_window;
        start();
        m_window->showNormal();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
};

// Sizes the window to 1000 by 700 and waits until it is active, because press() sends keys to
// QApplication::focusWidget(), which must lie in the window under test.
void TestViewCommands::init() {
    startUp();
    m_window->showNormal();
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

PageEditor *TestViewCommands::pageOfLines(int lines) {
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    // A dialog that just closed may have left the main window inactive.
    m_window->activateWindow();
    (void)QTest::qWaitForWindowActive(m_window);
    frmEditor *page = fileNew();
    PageEditor *editor = page->txtEditor();
    editor->setText(text.join(QStringLiteral("\r\n")));
    // The wait's result is ignored: a test that depends on the editor having focus checks it
    // itself.
    editor->setFocus();
    (void)QTest::qWaitFor([editor] { return editor->hasFocus(); });
    return editor;
}

// Queues the handler before triggering mnuTPreference, so it is in place when Preferences asks for
// its dialog; it switches tabPreference to keysPage before play runs, and returns the dialog's
// result as its answer.
void TestViewCommands::onKeysPage(const std::function<void(QDialog &)> &play) {
    m_ui->dialogs << [play](QDialog &dialog) {
        dialog.show();
        (void)QTest::qWaitForWindowActive(&dialog);
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabPreference"));
        tabs->setCurrentWidget(dialog.findChild<QWidget *>(QStringLiteral("keysPage")));
        play(dialog);
        return dialog.result();
    };
    trigger("mnuTPreference");
}

// QKeySequence::listToString joins shortcuts with "; ", so each row's ", " is swapped before
// comparing, e.g. "F2, Ctrl+N" becomes "F2; Ctrl+N". The first key listed is the action's own, the
// second the Linux one; mnuTATag(6) starts out owning Ctrl+C.
void TestViewCommands::linuxKeysBesideTheirOwn() {
    const struct {
        const char *name, *keys;
    } rows[] = {{"mnuFNew", "F2, Ctrl+N"},        {"mnuFOpen", "F3, Ctrl+O"},
                {"mnuFSave", "F12, Ctrl+S"},      {"mnuFSaveAs", "F11, Ctrl+Shift+S"},
                {"mnuFClose", "Ctrl+F4, Ctrl+W"}, {"mnuFExit", "Ctrl+Q"},
                {"mnuECut", "Shift+Del"},         {"mnuECopy", "Ctrl+Ins"},
                {"mnuEPaste", "Shift+Ins"},       {"mnuTATag(6)", "Ctrl+C"}};
    for (const auto &row : rows)
        QCOMPARE(
            QKeySequence::listToString(action(QLatin1String(row.name))->shortcuts()),
            QLatin1String(row.keys).toString().replace(QStringLiteral(", "), QStringLiteral("; ")));
    // Ctrl+N makes a page (Quick Start follows it), Ctrl+W closes it, from the editor.
    cancelNextDialog();
    // The cancel was queued just before, so the Quick Start dialog that follows the new page does
    // not block the press.
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(documents().windows().size(), 1);
    // Focus reaches the new editor only after the dialog is gone, hence the retrying check.
    QTRY_VERIFY(QApplication::focusWidget() == documents().active()->txtEditor());
    press(Qt::Key_W, Qt::ControlModifier);
    // The page goes away asynchronously, so the count is polled until it drops to 0.
    QTRY_COMPARE(documents().windows().size(), 0);
}

// Column 1 of keyList holds the command's caption and column 2 its key; Center starts with Ctrl+C,
// matching mnuTATag(6) in the test above.
void TestViewCommands::keysPageRefusesATakenKeyAndMovesTheTagsOffTheClipboardKeys() {
    bool played = false;
    onKeysPage([&](QDialog &dialog) {
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("keyList"));
        const auto center = list->findItems(QStringLiteral("Center"), Qt::MatchExactly, 1);
        QCOMPARE(center.size(), 1);
        QCOMPARE(center[0]->text(2), QStringLiteral("Ctrl+C"));
        list->setCurrentItem(center[0]);
        auto *first = dialog.findChild<QKeySequenceEdit *>(QStringLiteral("firstKeyEdit"));
        // Ctrl+B is Bold's: refused, with a message naming Bold.
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // A QKeySequenceEdit ends editing only after a pause following the last key, so the spy
        // waits up to 3000 ms for editingFinished.
        QSignalSpy finished(first, &QKeySequenceEdit::editingFinished);
        // The OK answer is queued before the key, so the refusal message is answered instead of
        // blocking.
        m_ui->answers << Answer::OK;
        press(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(finished.wait(3000));
        QVERIFY2(lastMessage().contains(QStringLiteral("already the key of Bold")),
                 qPrintable(lastMessage()));
        // A refused key leaves the entry's key unchanged.
        QCOMPARE(center[0]->text(2), QStringLiteral("Ctrl+C"));
        // The clipboard keys: Center gives up Ctrl+C, the user gives it another key.
        QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("clipboardKeysCheck")),
                          Qt::LeftButton, {}, QPoint(5, 5));
        // Ticking the check box clears Center's key, reports it in keysNoteLabel, and leaves
        // Center selected so the next key goes to it.
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("keysNoteLabel"))
                    ->text()
                    .contains(QStringLiteral("Center had Ctrl+C")));
        QCOMPARE(list->currentItem(), center[0]);
        QCOMPARE(center[0]->text(2), QString());
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // Clearing the spy makes the wait below watch for the second editingFinished, not count
        // the first one again.
        finished.clear();
        press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(finished.wait(3000));
        // Ctrl+Shift+E is free, so it is accepted without a message.
        QCOMPARE(center[0]->text(2), QStringLiteral("Ctrl+Shift+E"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdUseThese")),
                          Qt::LeftButton);
        // Set only after every check above passed: a failing QCOMPARE returns from the lambda
        // early, so the check below catches that as well as a handler that never ran.
        played = true;
    });
    QVERIFY(played);
    // Keys are stored per command under "Keys/<action name>"; mnuECopy now has Ctrl+C ahead of
    // Ctrl+Ins, joined with "; ".
    QCOMPARE(m_context->options.text(QStringLiteral("Keys/mnuTATag(6)")),
             QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(m_context->options.text(QStringLiteral("Keys/mnuECopy")),
             QStringLiteral("Ctrl+C; Ctrl+Ins"));

    // At once, while typing in a page: Ctrl+C copies, Ctrl+V pastes, Ctrl+Shift+E centres.
    PageEditor *editor = pageOfLines(1);
    editor->selectAll();
    press(Qt::Key_C, Qt::ControlModifier);
    // The scripted clipboard records what was copied.
    QCOMPARE(m_ui->clipboard, QStringLiteral("line 1"));
    press(Qt::Key_End);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->Text(), QStringLiteral("line 1line 1"));
    editor->selectAll();
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // The Center command wraps the selection in <CENTER> ... </CENTER>.
    QCOMPARE(editor->Text(), QStringLiteral("<CENTER>line 1line 1</CENTER>"));
    // And after a restart.
    restart();
    // After the restart the keys are read back from the options; shortcut() gives the first key
    // only, so copy shows Ctrl+C.
    QCOMPARE(action(QStringLiteral("mnuTATag(6)"))->shortcut().toString(),
             QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(action(QStringLiteral("mnuECopy"))->shortcut().toString(), QStringLiteral("Ctrl+C"));
}

// The defaults are subwindows with wrap on; both are toggled once, and after the restart a new
// page takes the saved NoWrap, while toggling wrap reaches the already open editor at once.
void TestViewCommands::tabsAndWrapSurviveARestart() {
    QCOMPARE(workspace().area()->viewMode(), QMdiArea::SubWindowView);
    QVERIFY(action(QStringLiteral("wordWrapAction"))->isChecked());
    action(QStringLiteral("tabsAction"))->trigger();
    action(QStringLiteral("wordWrapAction"))->trigger();
    QCOMPARE(workspace().area()->viewMode(), QMdiArea::TabbedView);
    restart();
    QCOMPARE(workspace().area()->viewMode(), QMdiArea::TabbedView);
    QVERIFY(action(QStringLiteral("tabsAction"))->isChecked());
    QVERIFY(!action(QStringLiteral("wordWrapAction"))->isChecked());
    PageEditor *editor = pageOfLines(3);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    action(QStringLiteral("wordWrapAction"))->trigger();
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// Two Ctrl+Plus presses must raise the font by more than 1.5 points in all; one Ctrl+Minus plus
// one notch of Ctrl+wheel down must bring it back exactly, and Ctrl+0 resets it from one step up.
// The margin's width is polled because it follows the font later.
void TestViewCommands::zoomChangesTheFontAndTheMargin() {
    PageEditor *editor = pageOfLines(3);
    auto *margin = editor->findChild<LineNumberMargin *>();
    const qreal size = QFontInfo(editor->font()).pointSizeF();
    const int width = margin->width();
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(QFontInfo(editor->font()).pointSizeF() > size + 1.5);
    QTRY_VERIFY(margin->width() > width);
    press(Qt::Key_Minus, Qt::ControlModifier);
    // An angleDelta of (0, -120) is one wheel notch toward the user; it is sent straight to the
    // viewport with Ctrl held.
    QWheelEvent wheel(QPointF(10, 10), editor->viewport()->mapToGlobal(QPointF(10, 10)), {},
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor->viewport(), &wheel);
    QCOMPARE(QFontInfo(editor->font()).pointSizeF(), size);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(QFontInfo(editor->font()).pointSizeF(), size);
    QTRY_COMPARE(margin->width(), width);
}

void TestViewCommands::goToLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("line");   // 0: not gone, the bar stays with a note
    QTest::addColumn<int>("column"); // from 1
    QTest::newRow("line") << QStringLiteral("12") << 12 << 1;
    QTest::newRow("line:column") << QStringLiteral("12:5") << 12 << 5;
    QTest::newRow("past the line's end") << QStringLiteral("3:99") << 3 << 7;
    QTest::newRow("zero") << QStringLiteral("0") << 1 << 1;
    QTest::newRow("past the page's end") << QStringLiteral("99999") << 30 << 1;
    QTest::newRow("no number") << QStringLiteral("x") << 0 << 0;
}

void TestViewCommands::goToLine() {
    QFETCH(QString, typed);
    QFETCH(int, line);
    QFETCH(int, column);
    PageEditor *editor = pageOfLines(30);
    // Ctrl+G must move the keyboard into goToLineEdit, prefilled with the caret's line, 1.
    press(Qt::Key_G, Qt::ControlModifier);
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(field && field->objectName() == QLatin1String("goToLineEdit"));
    QCOMPARE(field->text(), QStringLiteral("1"));
    QTest::keyClicks(field, typed); // the caret's line is selected: typing replaces it
    press(Qt::Key_Return);
    // The bar is looked up as a child of the active document.
    auto *bar = documents().active()->findChild<GoToLineBar *>();
    if (line == 0) {
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->findChild<QLabel *>(QStringLiteral("goToLineNoteLabel"))->text().isEmpty());
        // Refused input leaves the caret where it was, at position 0.
        QCOMPARE(editor->textCursor().position(), 0);
        return;
    }
    QVERIFY(!bar->isVisible());
    // On success the bar hides and the keyboard goes back to the editor.
    QCOMPARE(QApplication::focusWidget(), editor);
    const int at = editor->textCursor().position();
    QCOMPARE(editor->lineNumberOf(editor->document()->findBlock(at)), line);
    QCOMPARE(editor->columnOf(at), column);
}

void TestViewCommands::lastSessionOpensAgain() {
    // Page a uses CRLF and page b plain LF; gone is removed after the exit, so it is in the saved
    // session but missing when the session reopens.
    const QString a = write(QStringLiteral("a.html"), "a1\r\na2\r\na3\r\na4\r\n");
    const QString b = write(QStringLiteral("b.html"), "b1\nb2\nb3\n");
    const QString gone = write(QStringLiteral("gone.html"), "x\n");
    for (const QString &page : {a, b, gone})
        documents().OpenFile(page);
    fileNew(); // never saved: not part of the session
    PageEditor *editorA = documents().windows().at(0)->txtEditor();
    // Block number 2 is the third line, which lineNumberOf reports as 3 after the reopen.
    editorA->setTextCursor(QTextCursor(editorA->document()->findBlockByNumber(2)));
    workspace().show(documents().windows().at(1)); // b is the active one
    // close() returning true means the window accepted the close; the session the test expects
    // back is the state at this exit.
    QVERIFY(m_window->close());                    // a normal exit
    QFile::remove(gone);

    delete m_window;
    start();
    // Reopening is a separate call after start(), so the test runs it itself.
    Session::reopen(documents(), m_context->options);
    QList<frmEditor *> windows = documents().windows();
    // Only a and b come back, in the order they were opened: the unsaved page and the removed file
    // are left out, and b is active again.
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->caption(), a);
    QCOMPARE(windows[1]->caption(), b);
    QCOMPARE(documents().active(), windows[1]);
    editorA = windows[0]->txtEditor();
    QCOMPARE(editorA->lineNumberOf(editorA->textCursor().block()), 3);
    // No unexpected dialog was shown for the missing file.
    QVERIFY(m_ui->unexpected.isEmpty()); // the gone page asked nothing

    // Switched off in Preferences: nothing opens.
    m_context->options.setValue(QLatin1String(Session::ReopenKey), false);
    // With ReopenKey false, reopen opens nothing in the next window.
    delete m_window;
    start();
    Session::reopen(documents(), m_context->options);
    QVERIFY(documents().windows().isEmpty());
}

// Looks for a visible "&Preview" entry in viewMenu, the last match winning. Built with
// TOLLIVANE_PREVIEW it must be checkable on Ctrl+Shift+P, with a hidden previewPanel; otherwise
// there is no entry and no panel, the key shows no dock and the editor's text stays unchanged.
void TestViewCommands::previewEntryOnlyWhereBuilt() {
    QMenu *view = commands().menu("viewMenu");
    QVERIFY(view);
    QAction *entry = nullptr;
    for (QAction *candidate : view->actions())
        if (candidate->isVisible() && candidate->text() == QLatin1String("&Preview"))
            entry = candidate;
    auto *panel = m_window->findChild<QDockWidget *>(QStringLiteral("previewPanel"));
#ifdef TOLLIVANE_PREVIEW
    QVERIFY(entry && entry->isEnabled() && entry->isCheckable());
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // Hidden until asked for; tst_previewpanel shows it by its key.
    QVERIFY(panel && !panel->isVisible());
#else
    // Built without Qt WebEngine: no entry and no panel, and the key does nothing.
    QVERIFY(!entry);
    QVERIFY(!panel);
    PageEditor *editor = pageOfLines(3);
    // Lists the object names of the visible docks in findChildren order, so the two lists compare
    // equal only if the same docks show.
    const auto shownDocks = [this] {
        QStringList names;
        for (const QDockWidget *dock : m_window->findChildren<QDockWidget *>())
            if (dock->isVisible())
                names << dock->objectName();
        return names;
    };
    const QStringList before = shownDocks();
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // Lets any queued reaction to the key run before comparing.
    QApplication::processEvents();
    QCOMPARE(shownDocks(), before);
    QCOMPARE(editor->toPlainText(), QStringLiteral("line 1\nline 2\nline 3"));
#endif
}

QTEST_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
