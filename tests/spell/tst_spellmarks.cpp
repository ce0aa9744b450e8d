// SPDX-License-Identifier: GPL-3.0-or-later
// Spell checking in the document windows, through the real editor with the source view: which
// words of the shown lines are marked (never markup, scripts or styles), only the shown lines
// read, a word being typed left alone until it is finished, the pop-up menu's suggestions,
// Add to Dictionary and Ignore, and the options followed at once. The dictionaries are small
// ones of the tests' own, installed under the codes en_US and fr_FR.
#include "core/shell/options.h"
#include "documents/selectionmarks.h"
#include "documents/sourcecolors.h"
#include "documents/sourceview.h"
#include "spell/spelling.h"
#include "spell/spellmarks.h"
#include "workspacefixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

namespace {

QString dataFolder() {
    // Both test dictionaries are copied from here under real language codes.
    return qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") + QStringLiteral("/tests/spell/data/");
}

// Walks up the parent chain from the editor and returns the first frmEditor found, or null if the
// editor sits in none.
frmEditor *windowOf(PageEditor *editor) {
    for (QObject *up = editor; up; up = up->parent())
        if (auto *window = qobject_cast<frmEditor *>(up))
            return window;
    return nullptr;
}

} // namespace

class TestSpellMarks : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wordsMarkedInShownLines_data();
    void wordsMarkedInShownLines();
    void onlyTheShownLinesAreRead();
    void aWordIsMarkedOnceTyped();
    void menuOffersSuggestionsAboveTheCommands();
    void menuOnRightWordsAndMarkup_data();
    void menuOnRightWordsAndMarkup();
    void addAndIgnoreReachEveryWindow();
    void anUnwritableWordListIsReported();
    void optionsAreFollowedAtOnce();
    void underlineReadsOnAnyBase_data();
    void underlineReadsOnAnyBase();

private:
    // Opens a new document window holding text, with the caret at the start, and returns after
    // settle so its marks are final.
    PageEditor *openPage(const QString &text);
    // Waits until the page's dictionary is read, then paints: the marks stand as shown.
    void settle(PageEditor *editor);
    static QStringList marked(PageEditor *editor);
    // Right-clicks at the middle of the first occurrence of word, as the pointer does, and
    // returns the menu that opened.
    QMenu *rightClick(PageEditor *editor, const QString &word);
    void type(const QString &keys);

    // Owned here and deleted in cleanup; holds the dictionaries copied under en_US and fr_FR, plus
    // the personal word list file named "words".
    QTemporaryDir *m_dictionaries = nullptr;
    // Not deleted in cleanup; according to the comment there, it goes away with the host window.
    Spelling *m_spelling = nullptr;
};

// Runs before each test function, so every test gets a fresh workspace, fresh dictionary copies
// and an empty word list.
void TestSpellMarks::init() {
    startUp();
    m_dictionaries = new QTemporaryDir;
    const auto install = [this](const char *from, const char *as) {
        for (const char *ext : {".aff", ".dic"})
            QVERIFY(QFile::copy(dataFolder() + QLatin1String(from) + QLatin1String(ext),
                                m_dictionaries->filePath(QLatin1String(as) + QLatin1String(ext))));
    };
    // The test dictionaries are installed as en_US and fr_FR so that the language choice and the
    // options can select them by real codes.
    install("xx_TEST", "en_US");
    install("xx_LATIN", "fr_FR");
    attachSourceView(workspace());
    // installedDictionaries is given only the temporary folder, so dictionaries installed on the
    // machine never affect which words are marked.
    m_spelling = new Spelling(
        *m_context,
        std::make_unique<SpellChecker>(m_dictionaries->filePath(QStringLiteral("words")),
                                       installedDictionaries({m_dictionaries->path()})),
        m_host);
    attachSpelling(workspace(), *m_spelling);
}

void TestSpellMarks::cleanup() {
    tearDown(); // the spelling goes with the host window, its readers done
    delete m_dictionaries;
}

PageEditor *TestSpellMarks::openPage(const QString &text) {
    frmEditor *window = fileNew();
    PageEditor *editor = window->txtEditor();
    editor->setText(text);
    editor->setSelStart(0);
    settle(editor);
    return editor;
}

void TestSpellMarks::settle(PageEditor *editor) {
    // The dictionary code is empty while spell checking is off, and then there is nothing to wait
    // for.
    QString code = SpellMarks::of(editor)->dictionary();
    if (!code.isEmpty())
        QTRY_VERIFY(m_spelling->checker().loadedSpeller(code));
    // Twice: the highlighter's colours, set on the first paint, must change nothing.
    for (int paint = 0; paint < 2; ++paint) {
        QApplication::processEvents();
        editor->viewport()->repaint();
    }
}

// Any mark that is not a wave underline turns the whole result into a sentinel entry, so a wrong
// style fails the comparison and shows up in the failure message.
QStringList TestSpellMarks::marked(PageEditor *editor) {
    QStringList words;
    for (const QTextEdit::ExtraSelection &mark :
         SelectionMarks::of(editor).marks(SpellMarks::Group)) {
        if (mark.format.underlineStyle() != QTextCharFormat::WaveUnderline)
            return {QStringLiteral("<not wavy>")};
        words << mark.cursor.selectedText();
    }
    return words;
}

QMenu *TestSpellMarks::rightClick(PageEditor *editor, const QString &word) {
    // A word that is not found gives a negative position; qFatal then stops the run instead of
    // clicking somewhere unrelated.
    const int at = editor->document()->find(word).selectionStart();
    if (at < 0)
        qFatal("%s is not in the page", qPrintable(word));
    QTextCursor cursor(editor->document());
    // Aims at the middle character; for "catt" found at 7 the cursor goes to 9, inside the word on
    // either side.
    cursor.setPosition(at + int(word.size()) / 2);
    const QPoint pos = editor->cursorRect(cursor).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, pos, editor->viewport()->mapToGlobal(pos));
    // The event is sent straight to the viewport; the menu it opens is picked up as the active
    // popup, and null is returned if none opened.
    QApplication::sendEvent(editor->viewport(), &click);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Keys go one at a time to whichever widget has focus at that moment; a newline becomes a Return
// key press, while every other character, including backspaces, goes through keyClicks.
void TestSpellMarks::type(const QString &keys) {
    for (const QChar c : keys) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (c == u'\n')
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClicks(focus, QString(c));
    }
}

void TestSpellMarks::wordsMarkedInShownLines_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("marked");
    const auto row = [](const char *name, const char *page, const QStringList &marked) {
        QTest::newRow(name) << QString::fromUtf8(page) << marked;
    };
    // Only words the small dictionary lacks appear; "bold" inside b tags is prose and is known.
    row("text", "<p>the cat has a bolld note</p>", {"bolld"});
    // The whole page fits in the window, so every line is checked.
    row("every line", "the pge\n<b>bold</b> lne\nwords", {"pge", "lne"});
    // Tag names, attribute names and the values of attributes that are not prose are all left
    // alone.
    row("tag and attribute names, other values", "<pp clss=\"wrng\" idd=nott>the cat</pp>", {});
    // Nothing inside the script block is marked, including its string and comment; only the text
    // after it is.
    row("script", "<script>var wrongg = \"texxt\"; // commnt\n</script>the catt", {"catt"});
    row("style", "<style>p { colr: redd } /* nte */</style>", {});
    // Comment text is prose and is checked.
    row("comment", "<!-- a nte here -->", {"nte"});
    // alt and title values are checked; src is not.
    row("prose attributes", "<img alt=\"the catt\" src=\"pge.png\" title=\"a nott\">",
        {"catt", "nott"});
    // The alt value runs onto the next line and is still checked there; the words after it, back
    // inside the tag, are not.
    row("a value going on over a line", "<img src=x alt=\"the cat\nhas a nte\" width=10>", {"nte"});
    // References are decoded before lookup ("caf&eacute;" is café, which is known), a soft hyphen
    // joins "dah&shy;sh" and it is marked as written, and &nbsp; and &amp; separate words.
    row("character references", "caf&eacute; is it&rsquo;s dah&shy;sh &nbsp;nte&amp;",
        {"dah&shy;sh", "nte"});
    // All-capital words, words with digits, and domain or web addresses are never checked.
    row("capitals, digits, addresses", "<p>THE PGE mp3 example.com www.wrng.org</p>", {});
    row("hyphens and apostrophes", "well-known don't wel-known dont", {"wel-known", "dont"});
    row("DOCTYPE", "<!DOCTYPE htmll PUBLIC \"-//W3C//DTD HTML 4.01//EN\">the cat", {});
}

void TestSpellMarks::wordsMarkedInShownLines() {
    QFETCH(QString, page);
    QFETCH(QStringList, marked);
    PageEditor *editor = openPage(page);
    QCOMPARE(this->marked(editor), marked);
}

void TestSpellMarks::onlyTheShownLinesAreRead() {
    // Three thousand lines, far more than the window shows; only the first line's "frst" is
    // visible and wrong.
    QStringList lines(3000, QStringLiteral("<p>the cat has a note</p>"));
    lines[0] = QStringLiteral("<p>frst</p>");
    lines[2000] = QStringLiteral("<p>the lst <img alt=\"a");
    lines[2001] = QStringLiteral("nte\"></p>"); // the value goes on from the line above
    PageEditor *editor = openPage(lines.join(QLatin1Char('\n')));
    QCOMPARE(marked(editor), QStringList{QStringLiteral("frst")});
    // Nothing below the window was looked at.
    QVERIFY(!editor->document()->findBlockByNumber(1000).userData());
    QVERIFY(!editor->document()->findBlockByNumber(2001).userData());

    // Scrolled so that the value's second line is the first shown: the line above is read
    // back to know it is a value's.
    editor->verticalScrollBar()->setValue(2001);
    QCOMPARE(editor->firstShownBlock().blockNumber(), 2001);
    settle(editor);
    QCOMPARE(marked(editor), QStringList{QStringLiteral("nte")});
    // Scrolled up a little, both lines are shown and both words are marked.
    editor->verticalScrollBar()->setValue(1995);
    settle(editor);
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("lst"), QStringLiteral("nte")}));
}

void TestSpellMarks::aWordIsMarkedOnceTyped() {
    PageEditor *editor = openPage(QString());
    QCOMPARE(QApplication::focusWidget(), editor);
    // The caret sits right after "pge", so the word counts as still being typed and is not marked.
    type(QStringLiteral("<p>the pge"));
    settle(editor);
    QCOMPARE(marked(editor), QStringList()); // still being typed
    // Moving on past "pge" finishes it, while "nte" now has the caret and waits.
    type(QStringLiteral(" has a nte"));
    settle(editor);
    QCOMPARE(marked(editor), QStringList{QStringLiteral("pge")});
    // A line break finishes the last word too.
    type(QStringLiteral("\n"));
    settle(editor);
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("pge"), QStringLiteral("nte")}));
    // Corrected, the mark goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // Up from the empty line lands at the start of the first line; End then goes to "nte", two
    // backspaces remove "te" and "ote" makes "note"; Home moves the caret away so no word is still
    // being typed.
    type(QStringLiteral("\b\bote"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    settle(editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("<p>the pge has a note\n"));
    QCOMPARE(marked(editor), QStringList{QStringLiteral("pge")});
}

void TestSpellMarks::menuOffersSuggestionsAboveTheCommands() {
    PageEditor *editor = openPage(QStringLiteral("<p>the catt has a nte</p>"));
    QMenu *menu = rightClick(editor, QStringLiteral("catt"));
    QVERIFY(menu);
    // Suggestions arrive after the menu opens; the wait ends when real suggestions are in and the
    // pending entry is gone.
    QTRY_VERIFY(!menu->findChildren<QAction *>(QStringLiteral("spellSuggestionAction")).isEmpty());
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("spellPendingAction")));
    QStringList entries;
    for (QAction *entry : menu->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    // Up to five suggestions, the word's own entries, then the Edit menu as it was.
    const qsizetype suggestions = entries.count(QStringLiteral("spellSuggestionAction"));
    QVERIFY2(suggestions >= 1 && suggestions <= 5, qPrintable(entries.join(u' ')));
    // The entries right after the suggestions are a separator, Add to Dictionary, Ignore, and
    // another separator, followed by the usual Edit entries.
    QCOMPARE(entries.mid(suggestions, 4),
             (QStringList{QStringLiteral("-"), QStringLiteral("addToDictionaryAction"),
                          QStringLiteral("ignoreWordAction"), QStringLiteral("-")}));
    QVERIFY(entries.contains(QStringLiteral("mnuECopy")));
    QVERIFY(entries.contains(QStringLiteral("undoAction")));

    QAction *cat = nullptr;
    for (QAction *entry : menu->findChildren<QAction *>(QStringLiteral("spellSuggestionAction")))
        if (entry->text() == u"cat")
            cat = entry;
    QVERIFY(cat);
    // Clicking "cat" replaces the word in the page; undo afterwards must restore it in a single
    // step.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(cat).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(editor->Text(), QStringLiteral("<p>the cat has a nte</p>"));
    settle(editor);
    QCOMPARE(marked(editor), QStringList{QStringLiteral("nte")});
    editor->undo(); // one step
    QCOMPARE(editor->Text(), QStringLiteral("<p>the catt has a nte</p>"));
}

// Each row names a word the pointer right-clicks on: one spelled right, one in a tag name, one in
// an attribute value, and one in a script.
void TestSpellMarks::menuOnRightWordsAndMarkup_data() {
    QTest::addColumn<QString>("word");
    QTest::newRow("a right word") << QStringLiteral("has");
    QTest::newRow("a tag name") << QStringLiteral("pp");
    QTest::newRow("a value") << QStringLiteral("wrng");
    QTest::newRow("a script") << QStringLiteral("nott");
}

void TestSpellMarks::menuOnRightWordsAndMarkup() {
    QFETCH(QString, word);
    PageEditor *editor =
        openPage(QStringLiteral("<pp class=wrng>the cat has a nte</pp><script>nott()</script>"));
    QMenu *menu = rightClick(editor, word);
    QVERIFY(menu);
    // The Edit menu's entries, as before, and nothing else.
    QCOMPARE(menu->actions(), commands().menu("mnuEdit")->actions());
    menu->close();
}

void TestSpellMarks::addAndIgnoreReachEveryWindow() {
    // The same page is open in two windows, so each window's marks must follow changes made from
    // the other.
    const QString page = QStringLiteral("<p>the catt has a nte</p>");
    PageEditor *first = openPage(page);
    PageEditor *second = openPage(page);
    QCOMPARE(marked(second), (QStringList{QStringLiteral("catt"), QStringLiteral("nte")}));

    QMenu *menu = rightClick(second, QStringLiteral("catt"));
    QVERIFY(menu);
    QAction *ignore = menu->findChild<QAction *>(QStringLiteral("ignoreWordAction"));
    // Ignore in the second window clears "catt" there; the first window catches up once it is
    // shown again and settled.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ignore).center());
    settle(second);
    QCOMPARE(marked(second), QStringList{QStringLiteral("nte")});
    workspace().show(windowOf(first)); // the user goes back to it
    settle(first);
    QCOMPARE(marked(first), QStringList{QStringLiteral("nte")});

    menu = rightClick(first, QStringLiteral("nte"));
    QVERIFY(menu);
    QAction *add = menu->findChild<QAction *>(QStringLiteral("addToDictionaryAction"));
    // Add to Dictionary from the first window clears "nte" in both windows.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
    settle(first);
    QCOMPARE(marked(first), QStringList());
    workspace().show(windowOf(second));
    settle(second);
    QCOMPARE(marked(second), QStringList());
    // Only the added word is kept for the next runs; the ignored one lasts this run.
    QCOMPARE(bytesOf(m_dictionaries->filePath(QStringLiteral("words"))), QByteArray("nte\n"));
}

void TestSpellMarks::anUnwritableWordListIsReported() {
    // A folder where the list should be: it can be neither read nor written.
    QVERIFY(QDir().mkdir(m_dictionaries->filePath(QStringLiteral("words"))));
    PageEditor *editor = openPage(QStringLiteral("<p>the catt has a nte</p>"));
    QMenu *menu = rightClick(editor, QStringLiteral("nte"));
    QVERIFY(menu);
    QAction *add = menu->findChild<QAction *>(QStringLiteral("addToDictionaryAction"));
    // Queues the answer for the error message the failed save raises, so no dialog blocks the
    // test.
    m_ui->answers << Answer::Ignore;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
    // Exactly one message is shown, and it names the list's path.
    QTRY_COMPARE(m_ui->shown.size(), 1);
    QVERIFY2(lastMessage().contains(m_dictionaries->filePath(QStringLiteral("words"))),
             qPrintable(lastMessage()));
    // Known for this run all the same.
    settle(editor);
    // The word is accepted for this run anyway; only "catt" stays marked.
    QCOMPARE(marked(editor), QStringList{QStringLiteral("catt")});
}

void TestSpellMarks::optionsAreFollowedAtOnce() {
    Options &options = m_context->options;
    // xx_LATIN (fr_FR here) knows café, naïve and word; xx_TEST (en_US) knows the, cat, café.
    PageEditor *editor = openPage(QStringLiteral("<p>the naïve word caf&eacute; cat</p>"));
    // With no lang and the language option unset, en_US (xx_TEST) is chosen, so the French words
    // are marked.
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("naïve"), QStringLiteral("word")}));

    // Turning spell checking off clears the marks and the page's dictionary at once, with no
    // reopening.
    options.setValue(SpellCheckKey, false);
    settle(editor);
    QCOMPARE(marked(editor), QStringList());
    QCOMPARE(SpellMarks::of(editor)->dictionary(), QString());
    options.setValue(SpellCheckKey, true);
    settle(editor);
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("naïve"), QStringLiteral("word")}));

    // Forcing fr_FR flips the marks: "naïve" and "word" are now known, while "the" and "cat" are
    // not.
    options.setValue(SpellLanguageKey, QStringLiteral("fr_FR"));
    settle(editor);
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("the"), QStringLiteral("cat")}));
    // A dictionary that is not installed: the page's own language again.
    options.setValue(SpellLanguageKey, QStringLiteral("de_DE"));
    settle(editor);
    QCOMPARE(SpellMarks::of(editor)->dictionary(), QStringLiteral("en_US"));

    // Empty: the page's lang, followed as it is typed.
    options.setValue(SpellLanguageKey, QString());
    QTextCursor start(editor->document());
    // The lang is typed in at the page's start, and the choice changes to fr_FR as soon as the
    // page is settled.
    editor->insertText(start, u"<html lang=\"fr\">");
    settle(editor);
    QCOMPARE(SpellMarks::of(editor)->dictionary(), QStringLiteral("fr_FR"));
    QCOMPARE(marked(editor), (QStringList{QStringLiteral("the"), QStringLiteral("cat")}));
}

// Base colours from light to dark, including a grey and strongly coloured dark bases.
void TestSpellMarks::underlineReadsOnAnyBase_data() {
    QTest::addColumn<QColor>("base");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("light grey") << QColor(0xdd, 0xdd, 0xdd);
    QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80);
    QTest::newRow("dark blue") << QColor(0x00, 0x2b, 0x36);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("dark red") << QColor(0x50, 0x10, 0x10);
}

void TestSpellMarks::underlineReadsOnAnyBase() {
    QFETCH(QColor, base);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    // The underline colour is derived from the palette's base, so it stays visible on any base
    // colour.
    const QColor red = SpellMarks::underlineColor(palette);
    // A contrast of at least 3:1 against the base is required.
    QVERIFY2(contrastRatio(red, base) >= 3.0, qPrintable(red.name()));
    // It must still read as red: either the red channel is more than twice the larger of green and
    // blue, or the HSV hue is under 15 degrees.
    QVERIFY2(red.red() > 2 * std::max(red.green(), red.blue()) || red.hsvHue() < 15,
             qPrintable(red.name()));
}

QTEST_MAIN(TestSpellMarks)
#include "tst_spellmarks.moc"
