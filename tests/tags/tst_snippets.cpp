// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in snippets and the special keys that insert them.
#include "core/tags/snippets.h"
#include "core/tags/specialkeys.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>

// Registers SnippetSet so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SnippetSet)

class TestSnippets : public QObject {
    Q_OBJECT
private slots:
    void textsAreBuiltInAsStored_data();
    void textsAreBuiltInAsStored();
    void insertReplacesSelectionInSnippetFont_data();
    void insertReplacesSelectionInSnippetFont();
    void numberOutOfRangeIsReported_data();
    void numberOutOfRangeIsReported();
    void specialKeyTable_data();
    void specialKeyTable();
};

namespace {
// One row per snippet: Java 1 to 10 and HotStuff 1 to 12. Each row is named after its stored file.
// For n = 3, arg with width 2 and fill '0' gives "java03.html".
void allSnippets() {
    QTest::addColumn<SnippetSet>("set");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("file");
    for (int n = 1; n <= 10; ++n) {
        const QString file = QStringLiteral("java%1.html").arg(n, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(file)) << SnippetSet::Java << n << file;
    }
    for (int n = 1; n <= 12; ++n) {
        const QString file = QStringLiteral("hot%1.html").arg(n, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(file)) << SnippetSet::HotStuff << n << file;
    }
}

// Only SnippetSet::Java goes to gInsertJava; every other set goes to gInsertHotStuff.
void insert(SnippetSet set, Services &services, EditBox &box, int n) {
    if (set == SnippetSet::Java)
        gInsertJava(services, box, n);
    else
        gInsertHotStuff(services, box, n);
}

// The text offset is mapped through positionOf, and one character is selected forward. charFormat
// then reports the format of that character, the one starting at offset.
QStringList fontsAt(PageEditor &editor, int offset) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(editor.positionOf(offset));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat().fontFamilies().toStringList();
}
} // namespace

void TestSnippets::textsAreBuiltInAsStored_data() {
    allSnippets();
}

void TestSnippets::textsAreBuiltInAsStored() {
    QFETCH(SnippetSet, set);
    QFETCH(int, n);
    QFETCH(QString, file);
    // The set sizes are checked in every row; they bound the loops in allSnippets.
    QCOMPARE(snippetCount(SnippetSet::Java), 10);
    QCOMPARE(snippetCount(SnippetSet::HotStuff), 12);
    // The stored file lies under the folder named by TOLLIVANE_SOURCE_DIR; the built-in text must
    // equal its bytes read as UTF-8.
    QFile source(qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") +
                 QStringLiteral("/core/tags/snippets/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const QString text = snippetText(set, n);
    QCOMPARE(text, QString::fromUtf8(source.readAll()));
    // Equal counts of LF, CR and CR LF rule out a bare CR or LF, so every line, the last one
    // included, ends in CR LF.
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1String("\r\n")));
}

void TestSnippets::insertReplacesSelectionInSnippetFont_data() {
    allSnippets();
}

void TestSnippets::insertReplacesSelectionInSnippetFont() {
    QFETCH(SnippetSet, set);
    QFETCH(int, n);
    PageEditor editor;
    // Offsets 7 to 11 select "WORD". The font is set once on the whole caret position and again on
    // the selection, so the font in force before the insertion is DejaVu Sans.
    editor.setText(QStringLiteral("before WORD after"));
    editor.setSelFontName(QStringLiteral("DejaVu Sans"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(7);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.setSelFontName(QStringLiteral("DejaVu Sans"));

    ScriptedServices ui;
    insert(set, ui, editor, n);
    const QString snippet = snippetText(set, n);
    // The selection is replaced, and the caret lands right after the snippet, at 7 plus its
    // length.
    QCOMPARE(editor.Text(), QStringLiteral("before ") + snippet + QStringLiteral(" after"));
    QCOMPARE(editor.SelStart(), 7 + snippet.size());
    QVERIFY(ui.shown.isEmpty());

    // Shown in the snippet font; what is typed next in the font from before.
    QCOMPARE(fontsAt(editor, 7), QStringList({snippetFontName()}));
    // Steps back over the trailing CR LF to the last character that is neither CR nor LF, so the
    // font check lands on visible snippet text.
    int last = int(snippet.size()) - 1;
    while (snippet[last] == QLatin1Char('\r') || snippet[last] == QLatin1Char('\n'))
        --last;
    QCOMPARE(fontsAt(editor, 7 + last), QStringList({snippetFontName()}));
    // After the insertion the selection font is back to DejaVu Sans, and the "x" typed at 7 plus
    // the snippet length shows in it.
    QCOMPARE(editor.SelFontName(), QStringLiteral("DejaVu Sans"));
    QTest::keyClicks(&editor, QStringLiteral("x"));
    QCOMPARE(fontsAt(editor, 7 + int(snippet.size())), QStringList({"DejaVu Sans"}));
}

void TestSnippets::numberOutOfRangeIsReported_data() {
    QTest::addColumn<SnippetSet>("set");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("procedure");
    // Each number lies outside its set's range: 0 and 11 for Java 1 to 10, and 13 and -1 for
    // HotStuff 1 to 12.
    QTest::newRow("java 0") << SnippetSet::Java << 0 << "gInsertJava";
    QTest::newRow("java 11") << SnippetSet::Java << 11 << "gInsertJava";
    QTest::newRow("hot stuff 13") << SnippetSet::HotStuff << 13 << "gInsertHotStuff";
    QTest::newRow("hot stuff -1") << SnippetSet::HotStuff << -1 << "gInsertHotStuff";
}

void TestSnippets::numberOutOfRangeIsReported() {
    QFETCH(SnippetSet, set);
    QFETCH(int, n);
    QFETCH(QString, procedure);
    PageEditor editor;
    editor.setText(QStringLiteral("text"));
    editor.setSelStart(2);
    const QString font = editor.SelFontName();
    ScriptedServices ui;
    // Queues the answer for the one message that the bad number should bring up.
    ui.answers << Answer::Ignore;
    insert(set, ui, editor, n);
    QCOMPARE(ui.shown.size(), 1);
    // The report text copied to the clipboard names the procedure on its own CR-terminated line.
    QVERIFY(
        ui.clipboard.contains(QStringLiteral("   Procedure:   ") + procedure + QLatin1Char('\r')));
    // Nothing is inserted, and the selection font stays as it was.
    QCOMPARE(editor.Text(), QStringLiteral("text"));
    QCOMPARE(editor.SelFontName(), font);
}

void TestSnippets::specialKeyTable_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    // Keys that are not snippets carry number 0; snippet keys carry their number within the set.
    QTest::newRow("quickstart") << "quickstart" << int(SpecialKey::QuickStart) << 0;
    QTest::newRow("color") << "color" << int(SpecialKey::Color) << 0;
    QTest::newRow("image") << "image" << int(SpecialKey::Image) << 0;
    QTest::newRow("href") << "href" << int(SpecialKey::Href) << 0;
    // Matching ignores case: "HREF" is Href and "Goto Box" is Java 10.
    QTest::newRow("upper case") << "HREF" << int(SpecialKey::Href) << 0;
    QTest::newRow("mixed case") << "Goto Box" << int(SpecialKey::Java) << 10;
    // The position in this array gives the number, so "clock" is Java 4 and "goto box" is Java 10.
    const char *java[] = {"ad space", "banner",    "background", "clock",    "confirm",
                          "modified", "mouseover", "scroll",     "frame on", "goto box"};
    for (int n = 1; n <= 10; ++n)
        QTest::newRow(java[n - 1]) << java[n - 1] << int(SpecialKey::Java) << n;
    const char *hot[] = {"hottable",     "hotserverpull", "hothtmlmouseover",   "hotmailform",
                         "hotlowsource", "hotframe",      "hotfontstyle",       "hotdirectory",
                         "hotimagemap",  "hotbutton",     "hotbackgroundsound", "hottwobackground"};
    for (int n = 1; n <= 12; ++n)
        QTest::newRow(hot[n - 1]) << hot[n - 1] << int(SpecialKey::HotStuff) << n;
    // These are not special keys: a library key, a leading blank, a blank inside the name, and the
    // empty string.
    QTest::newRow("library key") << "bold" << int(SpecialKey::None) << 0;
    QTest::newRow("blank around") << " href" << int(SpecialKey::None) << 0;
    QTest::newRow("inner blank differs") << "hot table" << int(SpecialKey::None) << 0;
    QTest::newRow("empty") << "" << int(SpecialKey::None) << 0;
}

void TestSnippets::specialKeyTable() {
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(int, number);
    const SpecialKey special = specialKeyFor(key);
    QCOMPARE(int(special.kind), kind);
    QCOMPARE(special.number, number);
    // specialKeys() holds lower-case keys, so "HREF" is looked up as "href" and must be present
    // exactly when the kind is not None.
    QCOMPARE(specialKeys().contains(key.toLower()), kind != SpecialKey::None);
}

QTEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
