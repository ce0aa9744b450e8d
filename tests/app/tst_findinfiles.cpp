// SPDX-License-Identifier: GPL-3.0-or-later
// The Find in Files panel in the real main window, on a small site: what it searches by
// default, the results it lists as the user sets the options, opening a result by a click and
// by F4 and Shift+F4, replacing in open and closed pages (their bytes compared), a file
// changed between the search and the replace, Stop and a new search.
#include "../find/sitefixture.h"
#include "browser/filepanel.h"
#include "find/findinfilespanel.h"
#include "find/findresults.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBlock>
#include <QTreeView>

using namespace site;

// Each test function gets a fresh main window from the fixture and a fresh Site of files on disk.
// The panel is worked only through keys and clicks sent to its real widgets.
class TestFindInFiles : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    // Runs after every test function: the window goes first, then the site, and init builds both
    // again.
    void cleanup() {
        tearDown();
        delete m_site;
        m_site = nullptr;
    }
    void openingTakesTheFolderAndTheSelection_data();
    void openingTakesTheFolderAndTheSelection();
    void resultsOfTheSite_data();
    void resultsOfTheSite();
    void searchesThatCannotStart_data();
    void searchesThatCannotStart();
    void aResultOpensItsPage();
    void replaceInOpenAndClosedPages();
    void pagesChangedSinceTheSearchAreLeftAlone();
    void replaceInAnOpenPage_data();
    void replaceInAnOpenPage();
    void stopAndANewSearch();
    void aStoppedReplaceSaysWhatItWrote();

private:
    // Looked up among the window's children on every call, not kept.
    FindInFilesPanel *panel() const { return m_window->findChild<FindInFilesPanel *>(); }
    // Finds a panel child by type and object name. A missing one stops the whole run with qFatal
    // instead of handing back null, so a renamed widget fails at once.
    template <typename T> T *widget(const char *name) const {
        T *found = panel()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s in the panel", name);
        return found;
    }
    QTreeView *resultsView() const { return widget<QTreeView>("resultsView"); }
    QString progress() const { return widget<QLabel>("progressLabel")->text(); }

    // The user types keys into whatever has the keyboard, as a real key press arrives.
    static void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to QApplication::focusWidget(), so a test must first put the keyboard where it
        // means to type.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void click(QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // Clicks into a field and types text over what it held.
    static void fill(QLineEdit *edit, const QString &text) {
        click(edit);
        press(Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string would leave the selected old text in place, so an empty value is
        // entered by deleting the selection.
        if (text.isEmpty())
            press(Qt::Key_Delete);
        else
            type(text);
    }
    // Ctrl+Shift+F, the pattern typed, the options clicked, Enter in the find field; waits
    // for the search to end.
    void search(const QString &pattern, const QStringList &checks = {}, const QString &folder = {});
    // QTRY_VERIFY polls while letting events run, up to its default timeout.
    void waitForTheSearch() { QTRY_VERIFY(!panel()->fileSearch().isRunning()); }
    // The results as the list shows them: each file, then its matches indented.
    QStringList shown() const;
    // Finds the file row whose text starts with the path followed by " (". A note added after the
    // count by a replace still matches. A row for "sub/page.html.bak" does not match
    // "sub/page.html".
    QModelIndex fileRow(const QString &shownPath) const;
    // The match-th child of that file row, counted from 0 in the list's order.
    QModelIndex matchRow(const QString &shownPath, int match) const {
        return panel()->results().index(match, 0, fileRow(shownPath));
    }
    void clickRow(const QModelIndex &index);
    void clickTick(const QModelIndex &index);
    frmEditor *activePage() const { return documents().active(); }
    int caretLine() const {
        PageEditor *editor = activePage()->txtEditor();
        return editor->lineNumberOf(editor->textCursor().block());
    }

    Site *m_site = nullptr;
};

// The window is shown and made active because key clicks go to the focus widget, which only an
// active window holds.
void TestFindInFiles::init() {
    startUp();
    m_site = new Site;
    m_window->showNormal();
    m_window->resize(1100, 800);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestFindInFiles::search(const QString &pattern, const QStringList &checks,
                             const QString &folder) {
    // Ctrl+Shift+F must put the keyboard in the pattern field; otherwise the test fails right
    // here.
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("patternEdit"));
    type(pattern);
    // Each named check box is clicked once, flipping it from its current state; that is how
    // "subfoldersCheck" in the data turns subfolders off.
    for (const QString &name : checks)
        click(panel()->findChild<QCheckBox *>(name));
    // An empty folder means the site's root.
    fill(widget<QLineEdit>("folderEdit"), folder.isEmpty() ? m_site->root() : folder);
    // Back into the pattern field, so Return starts the search from there.
    click(widget<QLineEdit>("patternEdit"));
    press(Qt::Key_Return);
    waitForTheSearch();
}

QStringList TestFindInFiles::shown() const {
    const FindResults &results = panel()->results();
    QStringList lines;
    for (int row = 0; row < results.rowCount(); ++row) {
        const QModelIndex file = results.index(row, 0);
        lines << file.data().toString();
        for (int match = 0; match < results.rowCount(file); ++match)
            lines << QStringLiteral("  ") + results.index(match, 0, file).data().toString();
    }
    return lines;
}

QModelIndex TestFindInFiles::fileRow(const QString &shownPath) const {
    const FindResults &results = panel()->results();
    for (int row = 0; row < results.rowCount(); ++row)
        if (results.index(row, 0).data().toString().startsWith(shownPath + QStringLiteral(" (")))
            return results.index(row, 0);
    qFatal("%s is not among the results", qPrintable(shownPath));
}

void TestFindInFiles::clickRow(const QModelIndex &index) {
    // Scrolled into view first, so the point clicked lies inside the viewport.
    resultsView()->scrollTo(index);
    QTest::mouseClick(resultsView()->viewport(), Qt::LeftButton, {},
                      resultsView()->visualRect(index).center());
}

void TestFindInFiles::clickTick(const QModelIndex &index) {
    // Where the view's own delegate puts the tick box of the row.
    QTreeView *view = resultsView();
    view->scrollTo(index);
    QStyleOptionViewItem option;
    // HasCheckIndicator makes the style lay out the box, and the text is filled in so the layout
    // matches the row as shown.
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    // The replace test checks that such a click opens no page.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

void TestFindInFiles::openingTakesTheFolderAndTheSelection_data() {
    QTest::addColumn<QString>("page");   // opened first, its second line's first word selected
    QTest::addColumn<QString>("chosen"); // a folder chosen before, through the folder dialog
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    // With no page open, the folder comes from the file panel (set to sub/deeper below) and the
    // pattern stays empty.
    QTest::newRow("no page: the file panel's folder") << ""
                                                      << ""
                                                      << "sub/deeper"
                                                      << "";
    // sub/page.html holds "one\r\ntwo word\r\n". Its second line's first word, "two", becomes the
    // pattern, and the page's folder, sub, becomes the folder.
    QTest::newRow("the page's folder and selection") << "sub/page.html"
                                                     << ""
                                                     << "sub"
                                                     << "two";
    // A folder chosen through the dialog wins over the page's folder, while the selection still
    // fills the pattern.
    QTest::newRow("a folder chosen stays") << "sub/page.html"
                                           << "linked"
                                           << "linked"
                                           << "two";
}

void TestFindInFiles::openingTakesTheFolderAndTheSelection() {
    QFETCH(QString, page);
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    // Set in every row, but only the row without a page shows it.
    m_window->panFileControl()->setFilePath(m_site->path("sub/deeper"));
    if (!chosen.isEmpty()) {
        // The panel is opened by its action so its choose-folder button can be clicked. The path
        // queued in files answers the folder dialog, and exactly one file request must have been
        // made.
        trigger("findInFilesAction");
        m_ui->files << m_site->path(qPrintable(chosen));
        click(widget<QPushButton>("chooseFolderButton"));
        QCOMPARE(m_ui->fileRequests.size(), 1);
    }
    if (!page.isEmpty()) {
        frmEditor *window = documents().OpenFile(m_site->path(qPrintable(page)));
        QVERIFY(window);
        PageEditor *editor = window->txtEditor();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(editor->positionOfLine(2));
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTRY_VERIFY(editor->hasFocus());
    }
    // Pressed while the page's editor has the keyboard and the selection.
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(panel()->isVisible());
    QVERIFY(commands().action("findInFilesPanelAction")->isChecked());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("patternEdit"));
    QCOMPARE(widget<QLineEdit>("patternEdit")->text(), pattern);
    QCOMPARE(widget<QLineEdit>("folderEdit")->text(), m_site->path(qPrintable(folder)));
    // Escape gives the keyboard back to the page.
    press(Qt::Key_Escape);
    if (!page.isEmpty())
        QTRY_VERIFY(activePage()->txtEditor()->hasFocus());
}

void TestFindInFiles::resultsOfTheSite_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("checks"); // the options the user clicks
    QTest::addColumn<QString>("masks");      // typed over the default when not null
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("summary");
    // Every encoding and line end gives the editor's lines; the binary file, the hidden
    // folders and the second link to the same folder are passed over.
    QTest::newRow("whole word, match case")
        << "word" << QStringList{"wholeWordCheck", "matchCaseCheck"} << QString()
        << QStringList{"index.html (2)",
                       "  2: word at the start",
                       "  4: caf\u00E9 word",
                       "latin.htm (1)",
                       "  1: \u201CQuoted\u201D word",
                       "mixed.js (1)",
                       "  3: z word",
                       "old.css (1)",
                       "  2: b { word: 1 }",
                       "wide.html (2)",
                       "  2: \u00DCn\u00EFc\u00F6d\u00E9 word",
                       "  3: \U0001F600word",
                       "linked/ext.html (1)",
                       "  1: word",
                       "sub/page.html (1)",
                       "  2: two word"}
        << "9 matches in 7 files, 10 files read; skipped: 1 binary";
    // With hidden folders searched, .git, .hidden and node_modules give matches. "Word" in
    // deep.html matches ^word because match case is off.
    QTest::newRow("regular expression in hidden folders")
        << "^word" << QStringList{"regularExpressionCheck", "hiddenFoldersCheck"} << QString()
        << QStringList{"index.html (1)",           "  2: word at the start",
                       ".git/word.html (1)",       "  1: word",
                       ".hidden/secret.html (1)",  "  1: word",
                       "linked/ext.html (1)",      "  1: word",
                       "node_modules/lib.js (1)",  "  1: word",
                       "sub/deeper/deep.html (1)", "  1: Word"}
        << "6 matches in 6 files, 13 files read; skipped: 1 binary";
    // Subfolders are off and match case on, and the masks admit only root files ending .txt or
    // .htm. index.html is passed over, and "WORDS" in latin.htm counts because whole word is off.
    // Of the two files read, one matches.
    QTest::newRow("masks, no subfolders")
        << "WORD" << QStringList{"subfoldersCheck", "matchCaseCheck"} << "*.txt; *.htm"
        << QStringList{"latin.htm (1)", "  2: na\u00EFve WORDS"}
        << "1 match in 1 file, 2 files read";
}

void TestFindInFiles::resultsOfTheSite() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, checks);
    QFETCH(QString, masks);
    QFETCH(QStringList, expected);
    QFETCH(QString, summary);
    // Null, not empty, marks the rows that keep the default masks. The panel is opened first so
    // its masks field can be filled before search().
    if (!masks.isNull()) {
        trigger("findInFilesAction");
        fill(widget<QLineEdit>("masksEdit"), masks);
    }
    search(pattern, checks);
    QCOMPARE(shown(), expected);
    QCOMPARE(progress(), summary);
    // Once the search has ended, Stop is disabled.
    QVERIFY(!widget<QPushButton>("stopButton")->isEnabled());
}

void TestFindInFiles::searchesThatCannotStart_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("says");
    // An empty folder here still means the root in search().
    QTest::newRow("nothing to find") << "" << QStringList() << ""
                                     << "There is no text to find.";
    QTest::newRow("a broken expression") << "(word" << QStringList{"regularExpressionCheck"} << ""
                                         << "missing closing parenthesis";
    QTest::newRow("no such folder") << "word" << QStringList() << "/nowhere/at/all"
                                    << "The folder /nowhere/at/all is not there.";
}

void TestFindInFiles::searchesThatCannotStart() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, checks);
    QFETCH(QString, folder);
    QFETCH(QString, says);
    // A good search comes first, so the one that cannot start has results to clear.
    search(QStringLiteral("word"));
    QVERIFY(panel()->results().rowCount() > 0);
    // The keyboard is still in the pattern field. Its old text is removed so the next search()
    // types onto an empty field.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    search(pattern, checks, folder);
    // The message is looked for inside the progress text.
    QVERIFY2(progress().contains(says), qPrintable(progress()));
    QCOMPARE(panel()->results().rowCount(), 0); // the old results went
}

void TestFindInFiles::aResultOpensItsPage() {
    // One page is open already: its window is used, not a second one.
    QVERIFY(documents().OpenFile(m_site->path("latin.htm")));
    search(QStringLiteral("word"),
           {QStringLiteral("wholeWordCheck"), QStringLiteral("matchCaseCheck")});
    clickRow(matchRow(QStringLiteral("index.html"), 1));
    QCOMPARE(activePage()->caption(), m_site->path("index.html"));
    QCOMPARE(caretLine(), 4);
    QCOMPARE(activePage()->txtEditor()->SelText(), QStringLiteral("word"));
    QVERIFY(activePage()->txtEditor()->hasFocus());

    // One F4 press: its modifiers, then the page and line expected after it.
    struct Step {
        Qt::KeyboardModifiers modifiers;
        const char *page;
        int line;
    };
    // From the editor's keyboard: on, back, and round past either end of the list; the
    // emoji before a match in the UTF-16 page counts two of the editor's characters.
    const Step steps[] = {{{}, "latin.htm", 1},
                          {Qt::ShiftModifier, "index.html", 4},
                          {Qt::ShiftModifier, "index.html", 2},
                          {Qt::ShiftModifier, "sub/page.html", 2},
                          {{}, "index.html", 2},
                          {Qt::ShiftModifier, "sub/page.html", 2},
                          {Qt::ShiftModifier, "linked/ext.html", 1},
                          {Qt::ShiftModifier, "wide.html", 3}};
    for (const Step &step : steps) {
        press(Qt::Key_F4, step.modifiers);
        QCOMPARE(activePage()->caption(), m_site->path(step.page));
        QCOMPARE(caretLine(), step.line);
        QCOMPARE(activePage()->txtEditor()->SelText(), QStringLiteral("word"));
    }
    // latin.htm, index.html, sub/page.html, linked/ext.html and wide.html make five windows;
    // latin.htm's window was reused.
    QCOMPARE(documents().windows().size(), 5);
    // The scripted services recorded no unexpected request.
    QVERIFY(m_ui->unexpected.isEmpty());
}

void TestFindInFiles::replaceInOpenAndClosedPages() {
    frmEditor *open = documents().OpenFile(m_site->path("index.html"));
    QVERIFY(open);
    search(QStringLiteral("word"), {QStringLiteral("wholeWordCheck")});
    click(widget<QCheckBox>("replaceCheck"));
    fill(widget<QLineEdit>("replacementEdit"), QStringLiteral("term"));
    // Each match shows what its line becomes.
    QCOMPARE(matchRow(QStringLiteral("index.html"), 0).data().toString(),
             QStringLiteral("2: term at the start"));
    QCOMPARE(matchRow(QStringLiteral("wide.html"), 1).data().toString(),
             QStringLiteral("3: \U0001F600term"));
    // A file and a match left out; a click on a tick opens nothing.
    clickTick(fileRow(QStringLiteral("latin.htm")));
    clickTick(matchRow(QStringLiteral("index.html"), 2));
    QCOMPARE(fileRow(QStringLiteral("latin.htm")).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::Unchecked);
    QCOMPARE(fileRow(QStringLiteral("index.html")).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::PartiallyChecked);
    // Still only the page opened at the start.
    QCOMPARE(documents().windows().size(), 1);

    // Files that must come through byte for byte: latin.htm (unticked), notes.txt (no match) and
    // .git/word.html (in a hidden folder, not searched).
    const QMap<QString, QByteArray> before = {{"latin.htm", bytesOf(m_site->path("latin.htm"))},
                                              {"notes.txt", bytesOf(m_site->path("notes.txt"))},
                                              {".git/word.html", "word\n"}};
    QSignalSpy finished(panel(), &FindInFilesPanel::replaceFinished);
    click(widget<QPushButton>("replaceButton"));
    // Waits with events running until the panel signals that the replace finished.
    QTRY_COMPARE(finished.count(), 1);

    // The open page changed in its editor only, in one undo step, and is left unsaved.
    QCOMPARE(bytesOf(m_site->path("index.html")), IndexPage);
    PageEditor *editor = open->txtEditor();
    // The editor holds the page with CR LF breaks.
    QCOMPARE(editor->Text(), QStringLiteral("<html>\r\nterm at the start\r\na term, a WORD and "
                                            "sword\r\ncaf\u00E9 term\r\n</html>\r\n"));
    QVERIFY(open->IsDirty);
    // One undo brings back the whole page, with nothing left to undo after it.
    editor->undo();
    QCOMPARE(editor->Text(), QString::fromUtf8(IndexPage).replace(u'\n', QStringLiteral("\r\n")));
    QVERIFY(!editor->document()->isUndoAvailable());

    // Closed pages written in their own encodings and line ends, every other byte kept.
    QCOMPARE(bytesOf(m_site->path("wide.html")),
             Utf16LeMark + utf16le(QStringLiteral("<p>\r\n\u00DCn\u00EFc\u00F6d\u00E9 term\r\n"
                                                  "\U0001F600term\r\n")));
    // CR-only line ends are kept.
    QCOMPARE(bytesOf(m_site->path("old.css")), QByteArray("a { }\rb { term: 1 }\r"));
    QCOMPARE(bytesOf(m_site->path("mixed.js")), QByteArray("x\r\ny\nz term\rend"));
    QCOMPARE(bytesOf(m_site->path("sub/page.html")), QByteArray("one\r\ntwo term\r\n"));
    QCOMPARE(bytesOf(m_site->path("sub/deeper/deep.html")), QByteArray("term"));
    // The link is still a link, and ext.html was written through it.
    QVERIFY(QFileInfo(m_site->path("linked")).isSymLink());
    QCOMPARE(bytesOf(m_site->path("linked/ext.html")), QByteArray("term\n"));
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(bytesOf(m_site->path(qPrintable(it.key()))), it.value());

    QCOMPARE(fileRow(QStringLiteral("index.html")).data().toString(),
             QStringLiteral("index.html (4): replaced 3 in the open page, not saved"));
    QCOMPARE(fileRow(QStringLiteral("latin.htm")).data().toString(),
             QStringLiteral("latin.htm (1): left alone"));
    QCOMPARE(fileRow(QStringLiteral("wide.html")).data().toString(),
             QStringLiteral("wide.html (2): replaced 2, written"));
    QCOMPARE(progress(), QStringLiteral("Replaced 10 matches in 7 files"));
    // The results are of the pages as they were: no second replace from them.
    QVERIFY(!widget<QPushButton>("replaceButton")->isEnabled());
}

void TestFindInFiles::pagesChangedSinceTheSearchAreLeftAlone() {
    frmEditor *open = documents().OpenFile(m_site->path("mixed.js"));
    QVERIFY(open);
    // Match case and whole word give 9 matches in 7 files, as in the first row of
    // resultsOfTheSite.
    search(QStringLiteral("word"),
           {QStringLiteral("wholeWordCheck"), QStringLiteral("matchCaseCheck")});
    // Another program writes one page; the user edits the open one before its match.
    const QByteArray rewritten("one\r\ntwo word, word\r\n");
    // Written after the search, so the file on disk no longer matches what was read.
    site::write(m_site->path("sub/page.html"), rewritten);
    PageEditor *editor = open->txtEditor();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(editor->positionOfLine(3));
    editor->setTextCursor(cursor);
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    type(QStringLiteral("zz"));

    // Back to the panel by its shortcut; the old results stay listed.
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    click(widget<QCheckBox>("replaceCheck"));
    fill(widget<QLineEdit>("replacementEdit"), QStringLiteral("term"));
    QSignalSpy finished(panel(), &FindInFilesPanel::replaceFinished);
    click(widget<QPushButton>("replaceButton"));
    QTRY_COMPARE(finished.count(), 1);

    // The rewritten file stays as the other program left it, and its row is marked failed.
    QCOMPARE(bytesOf(m_site->path("sub/page.html")), rewritten);
    QCOMPARE(fileRow(QStringLiteral("sub/page.html")).data().toString(),
             QStringLiteral("sub/page.html (1): not written: changed since it was searched"));
    QCOMPARE(fileRow(QStringLiteral("sub/page.html")).data(FindResults::FailedRole), true);
    // The typed "zz" is kept and the shifted "word" is not replaced; the row counts it as no
    // longer found.
    QCOMPARE(editor->Text(), QStringLiteral("x\r\ny\r\nzzz word\r\nend"));
    QCOMPARE(fileRow(QStringLiteral("mixed.js")).data().toString(),
             QStringLiteral("mixed.js (1): replaced 0 in the open page, not saved; 1 no longer "
                            "found there (the page was edited)"));
    QCOMPARE(bytesOf(m_site->path("old.css")), QByteArray("a { }\rb { term: 1 }\r"));
    // Of the 9 matches in 7 files, sub/page.html and mixed.js each drop out with one match,
    // leaving 7 in 5.
    QCOMPARE(progress(), QStringLiteral("Replaced 7 matches in 5 files; 1 file changed since "
                                        "the search, not written; 1 match no longer found in "
                                        "open pages"));
}

void TestFindInFiles::replaceInAnOpenPage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected"); // the editor's text, breaks as CR LF
    // The editor shows a long line in pieces of 2,048 characters: one match runs across a
    // cut, another begins right at one.
    const QByteArray x(2046, 'x');
    const QByteArray y(2046, 'y');
    QTest::newRow("matches at the cuts of a long line")
        << QByteArray(x + "word" + y + "word end\n") << "word" << QStringList() << "a longer term"
        << QString::fromLatin1(x + "a longer term" + y + "a longer term end\r\n");
    // Match case is off, so "Word" matches too. \1 puts the group "or" back, and \n gives a line
    // break that the editor holds as CR LF.
    QTest::newRow("groups and line breaks in the replacement")
        << QByteArray("a word b\nc Word\n") << "w(or)d" << QStringList{"regularExpressionCheck"}
        << "<\\1>\\n"
        << "a <or>\r\n b\r\nc <or>\r\n\r\n";
}

void TestFindInFiles::replaceInAnOpenPage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pattern);
    QFETCH(QStringList, checks);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    // A folder of its own, so the search finds only this page.
    const QString page = m_site->path("open/page.html");
    site::write(page, bytes);
    frmEditor *open = documents().OpenFile(page);
    QVERIFY(open);
    PageEditor *editor = open->txtEditor();
    const QString original = editor->Text();
    search(pattern, checks, m_site->path("open"));
    click(widget<QCheckBox>("replaceCheck"));
    fill(widget<QLineEdit>("replacementEdit"), with);
    QSignalSpy finished(panel(), &FindInFilesPanel::replaceFinished);
    click(widget<QPushButton>("replaceButton"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(editor->Text(), expected);
    // The file on disk is untouched; only the editor changed.
    QCOMPARE(bytesOf(page), bytes);
    // A single undo restores the editor's text from before the replace.
    editor->undo();
    QCOMPARE(editor->Text(), original);
}

void TestFindInFiles::stopAndANewSearch() {
    search(QStringLiteral("word"));
    QVERIFY(panel()->results().rowCount() > 0);

    // Stop while the readers are still at work: nothing of that search comes after.
    click(widget<QLineEdit>("patternEdit"));
    press(Qt::Key_Return);
    QVERIFY(panel()->fileSearch().isRunning());
    QVERIFY(widget<QPushButton>("stopButton")->isEnabled());
    click(widget<QPushButton>("stopButton"));
    // Stop ends the search right away, not on a later event.
    QVERIFY(!panel()->fileSearch().isRunning());
    QVERIFY2(progress().endsWith(QStringLiteral("; stopped")), qPrintable(progress()));
    const QStringList listed = shown(); // what came while the click was on its way
    const QString said = progress();
    // Three progress periods give any late update time to arrive; none may change the list or the
    // text.
    QTest::qWait(3 * FileSearch::ProgressMs);
    QCOMPARE(shown(), listed);
    QCOMPARE(progress(), said);
    QVERIFY(!widget<QPushButton>("stopButton")->isEnabled());

    // A new search while one runs: only its own results are listed.
    click(widget<QLineEdit>("patternEdit"));
    press(Qt::Key_Return);
    QVERIFY(panel()->fileSearch().isRunning());
    // The new pattern is entered while the first search still runs, and the list holds only the
    // "sword" search's matches.
    fill(widget<QLineEdit>("patternEdit"), QStringLiteral("sword"));
    press(Qt::Key_Return);
    waitForTheSearch();
    QCOMPARE(shown(), (QStringList{"index.html (1)", "  3: a Word, a WORD and sword",
                                   "units.html (1)", "  2: \u017Fword"}));
}

void TestFindInFiles::aStoppedReplaceSaysWhatItWrote() {
    search(QStringLiteral("word"), {QStringLiteral("wholeWordCheck")});
    const FindResults &results = panel()->results();
    QMap<QString, QByteArray> before;
    // The bytes of every file found, taken before the replace starts.
    for (int row = 0; row < results.fileCount(); ++row)
        before[results.file(row).path] = bytesOf(results.file(row).path);
    click(widget<QCheckBox>("replaceCheck"));
    fill(widget<QLineEdit>("replacementEdit"), QStringLiteral("term"));
    QSignalSpy finished(panel(), &FindInFilesPanel::replaceFinished);
    click(widget<QPushButton>("replaceButton"));
    // Stop is clicked while the replace is still running.
    QVERIFY(panel()->isReplacing());
    click(widget<QPushButton>("stopButton"));
    QTRY_COMPARE(finished.count(), 1);
    // However far the writing got, each file says whether it was written, and truly so.
    for (int row = 0; row < results.fileCount(); ++row) {
        const QString path = results.file(row).path;
        const QString said = results.index(row, 0).data().toString();
        const bool written = bytesOf(path) != before[path];
        QVERIFY2(said.endsWith(written ? QStringLiteral(", written")
                                       : QStringLiteral(": not written: stopped")),
                 qPrintable(said));
    }
}

// QTEST_MAIN creates the QApplication that a test with widgets needs.
QTEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
