// SPDX-License-Identifier: GPL-3.0-or-later
// Which words of a page a spell checker marks: the prose, never the markup, read with a small
// dictionary that knows few words, so that any word read by mistake shows as marked.
#include "core/spell/speller.h"
#include "core/spell/spellwords.h"

#include <QTest>

namespace {

// The small dictionary from the source tree, so any word read by mistake comes out as marked.
Dictionary testDictionary() {
    const QString data =
        qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") + QStringLiteral("/tests/spell/data/");
    return {QStringLiteral("xx_TEST"), QStringLiteral("Test"), data + QStringLiteral("xx_TEST.aff"),
            data + QStringLiteral("xx_TEST.dic")};
}

// The page's lines read from its start, as the highlighter reads them: each marked word as it
// stands in the page, the words of all lines joined by blanks.
QString markedIn(const QStringList &lines, const Speller &speller) {
    QStringList marked;
    // Two values are carried from line to line: the lexer state at the start of each line, and
    // whether the line begins inside a checked attribute's value.
    LexState state = PageStart;
    bool checkedAttribute = false;
    for (const QString &line : lines) {
        // spellWords must see the state from before the line; only afterwards does lexLine move
        // the state past it, and the order cannot be swapped.
        const SpellLine words = spellWords(line, state, checkedAttribute);
        for (const SpellWord &word : words.words)
            if (!speller.isCorrect(word.text))
                marked << line.mid(word.start, word.length);
        state = lexLine(line, state);
        checkedAttribute = words.endsInCheckedAttribute;
    }
    return marked.join(QLatin1Char(' '));
}

} // namespace

class TestSpellWords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void marked_data();
    void marked();
    void wordsAndWhatTheDictionaryReads();
    void firstShownLineInsideATag_data();
    void firstShownLineInsideATag();

private:
    // Opened once in initTestCase and shared by every row.
    std::unique_ptr<Speller> m_speller;
};

void TestSpellWords::initTestCase() {
    m_speller = Speller::open(testDictionary());
    QVERIFY(m_speller);
}

void TestSpellWords::marked_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("marked");
    const auto row = [](const char *name, QStringList lines, const char *marked) {
        QTest::newRow(name) << lines << QString::fromUtf8(marked);
    };
    // Only words outside the tags are read; the class value "intro" is never looked up.
    row("text, never tags",
        {QStringLiteral("<p class=\"intro\">Teh page has <b>bold</b> wrods.</p>")}, "Teh wrods");
    row("prose values only",
        {QStringLiteral(
            "<img src=\"cat.png\" alt=\"A phtoo of a cat\" title='Teh cat' data-x=\"wrng\">")},
        "phtoo Teh");
    // placeholder and aria-label values are prose, even unquoted, while value and class are not.
    row("placeholder, aria-label, not value or class",
        {QStringLiteral(
            "<input placeholder=\"Yuor name\" value=\"Yuor\" aria-label=Serch class=\"serch\">")},
        "Yuor name Serch");
    row("upper-case attribute", {QStringLiteral("<IMG SRC=teh.gif ALT=\"Phtoo\">")}, "Phtoo");
    row("comment", {QStringLiteral("<!-- fixx this latr -->")}, "fixx latr");
    // A comment opened on an earlier line keeps the next line a comment until it closes; "after"
    // is known, so only "wiht" is marked.
    row("comment opened above",
        {QStringLiteral("<p>a note <!-- a note"),
         QStringLiteral("that goes on wiht words -->after")},
        "wiht");
    row("script, then text",
        {QStringLiteral("<script>var wrng = \"Teh text\"; // Teh</script>Teh")}, "Teh");
    // Inside a script, strings and comments across lines are never read.
    row("inside a script block",
        {QStringLiteral("<script type=\"module\">"), QStringLiteral("alert(\"Teh wrld\"); /* teh"),
         QStringLiteral("teh */ </script>")},
        "");
    row("style", {QStringLiteral("<style>p { colr: red; } /* Teh */</style>")}, "");
    row("doctype and declarations", {QStringLiteral("<!DOCTYPE html><?xml verson=\"1.0\"?>")}, "");
    // Decoded references are known words unless the decoded word is not ("caf&eacute;s"); &nbsp;
    // and &mdash; split words, and numeric references decode too.
    row("references",
        {QStringLiteral("don&rsquo;t caf&eacute; caf&eacute;s hyph&shy;enated this&amp;that "
                        "Teh&nbsp;wrld wrld&mdash;teh ab&zwj;cd &#100;on&#x27;t &copy;")},
        "caf&eacute;s Teh wrld wrld teh");
    // Quotes around a word are stripped ("teh" is marked without them), and a hyphenated word is
    // looked up whole.
    row("apostrophes and hyphens",
        {QString::fromUtf8("it's the students' don’t 'teh' a well-known wel-known -dash- words")},
        "teh wel-known");
    // Capitals, possessive acronyms, underscores, digits, file names, addresses, paths and
    // abbreviations are never checked.
    row("not words",
        {QStringLiteral("HTML PDFs NASA's mp3 user_name iPhone4 www.teh.com index.html "
                        "mail@teh.org http://x.org/teh /usr/teh ~/teh (this www.teh.com) e.g.")},
        "");
    row("unspaced scripts", {QString::fromUtf8("日本語のテキスト ภาษาไทย")}, "");
    // The alt value continues onto the second line, where the src that follows and its value are
    // not read.
    row("prose value over lines",
        {QStringLiteral("<img alt=\"Teh first"), QStringLiteral("line wrld\" src=\"x"),
         QStringLiteral("teh\">")},
        "Teh wrld");
    row("other value over lines", {QStringLiteral("<a href=\"x"), QStringLiteral("teh wrld\">")},
        "");
    // A prose attribute's name at the end of a line still makes its value on the next line
    // checked, and text after the tag is checked again.
    row("value after a line break",
        {QStringLiteral("<abbr title="), QStringLiteral("\"Teh wrld\" class=teh>teh</abbr>")},
        "Teh wrld teh");
    row("tag over lines",
        {QStringLiteral("<a"), QStringLiteral("href=\"teh\""), QStringLiteral("class=teh>Teh</a>")},
        "Teh");
    row("references in a value",
        {QStringLiteral("<img alt=\"don&rsquo;t caf&eacute; wrld&nbsp;teh\">")}, "wrld teh");
}

void TestSpellWords::marked() {
    QFETCH(QStringList, lines);
    QFETCH(QString, marked);
    QCOMPARE(markedIn(lines, *m_speller), marked);
}

void TestSpellWords::wordsAndWhatTheDictionaryReads() {
    // The word on the right contains U+2011 and is read as well-known with an ASCII hyphen.
    const QString line = QString::fromUtf8("<p>don&rsquo;t na&iuml;ve hyph&shy;en well‑known</p>");
    QStringList words;
    for (const SpellWord &word : spellWords(line, PageStart).words)
        words << QStringLiteral("%1+%2=%3").arg(word.start).arg(word.length).arg(word.text);
    // Start and length count the page's characters, references included: "don&rsquo;t" begins
    // after the three-character "<p>" and spans 3+7+1 = 11 characters, while its text is the
    // decoded "don’t".
    QCOMPARE(words,
             (QStringList{QString::fromUtf8("3+11=don’t"), QString::fromUtf8("15+10=naïve"),
                          QStringLiteral("26+11=hyphen"), QStringLiteral("38+10=well-known")}));
    QVERIFY(m_speller->isCorrect(QString::fromUtf8("don’t")));
}

void TestSpellWords::firstShownLineInsideATag_data() {
    QTest::addColumn<QStringList>("page");
    QTest::newRow("prose value") << QStringList{
        QStringLiteral("<p>"), QStringLiteral("<img class=x alt=\"A very"),
        QStringLiteral("long teh"), QStringLiteral("wrld text\">Teh")};
    QTest::newRow("other value") << QStringList{QStringLiteral("<img title=x src=\"a"),
                                                QStringLiteral("b teh"), QStringLiteral("teh\">")};
    QTest::newRow("between attributes")
        << QStringList{QStringLiteral("<img alt=\"x\""), QStringLiteral(""),
                       QStringLiteral("title="), QStringLiteral("\"Teh\">")};
}

// Starting at any line, reading back from it marks what reading from the page's start marks.
void TestSpellWords::firstShownLineInsideATag() {
    QFETCH(QStringList, page);
    // After the loop, states[i] is the lexer state and carried[i] the checked-attribute flag at
    // the start of line i, as computed by reading from the page's start.
    QList<LexState> states{PageStart};
    QList<bool> carried{false};
    for (const QString &line : std::as_const(page)) {
        carried << spellWords(line, states.last(), carried.last()).endsInCheckedAttribute;
        states << lexLine(line, states.last());
    }
    for (int shown = 0; shown < page.size(); ++shown) {
        // The callback returns the line that many lines above the shown one, with its starting
        // state, or nullopt past the page's start, so the reader can look back as far as it needs.
        const bool read = startsInCheckedAttribute(states[shown], [&](int above) {
            const int n = shown - above;
            return n < 0 ? std::nullopt : std::optional(LexedLine{page[n], states[n]});
        });
        QCOMPARE(read, carried[shown]);
    }
    // The rows have to reach a true flag somewhere, except the "other value" row, where no value
    // is ever checked.
    QVERIFY(carried.contains(true) || QByteArray(QTest::currentDataTag()) == "other value");
}

QTEST_GUILESS_MAIN(TestSpellWords)
#include "tst_spellwords.moc"
