// SPDX-License-Identifier: GPL-3.0-or-later
// Matching a pattern in lines and walking a page's lines for the next or previous match:
// the options, empty matches, replacement texts and going on from the other end.
#include "core/find/textsearch.h"

#include <QTest>

namespace {
// Matches as "start+length" for easy comparison.
QStringList spans(const QList<LineMatch> &matches) {
    // Turns each match into "start+length" in the order given, so a match at column 4 of length 2
    // becomes "4+2" and a whole line's matches compare as one list.
    QStringList out;
    for (const LineMatch &m : matches)
        out << QStringLiteral("%1+%2").arg(m.start).arg(m.length);
    return out;
}

// A page held as a list of lines; ids are the indexes.
class Lines : public SearchLines {
public:
    explicit Lines(QStringList lines) : m_lines(std::move(lines)) {}
    int first() const override { return 0; }
    // An empty list gives -1 here, while first() still answers 0.
    int last() const override { return int(m_lines.size()) - 1; }
    // Gives -1 past the last line, so with three lines next(2) is -1. previous(0) is -1 as well,
    // so -1 stands for running off either end of the page.
    int next(int line) const override { return line + 1 < m_lines.size() ? line + 1 : -1; }
    int previous(int line) const override { return line - 1; }
    // QList::value gives an empty string for an id out of range, so -1 or an id past the end reads
    // as an empty line rather than failing.
    QString text(int line) const override { return m_lines.value(line); }

private:
    QStringList m_lines;
};

QString where(const PageMatch &m) {
    if (!m.found())
        return QStringLiteral("none");
    return QStringLiteral("%1:%2%3").arg(m.line).arg(m.match.start).arg(m.wrapped ? "w" : "");
}
} // namespace

class TestTextSearch : public QObject {
    Q_OBJECT
private slots:
    void matchesInALine_data();
    void matchesInALine();
    void invalidPatternsFindNothing();
    void replacementTexts_data();
    void replacementTexts();
    void walkingThePage_data();
    void walkingThePage();
    void countsMatchesBeforeAPlace();
};

void TestTextSearch::matchesInALine_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags"); // c match case, w whole word, r regular expression
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    // Splits the expected spans on spaces; SkipEmptyParts makes an empty string an empty list.
    const auto list = [](const char *s) {
        return QString::fromLatin1(s).split(u' ', Qt::SkipEmptyParts);
    };
    // With case ignored, "Ab" at 0, "aB" at 4 and "ab" at 7 all match.
    QTest::newRow("plain ignores case") << "ab"
                                        << ""
                                        << "Ab xaB ab" << list("0+2 4+2 7+2");
    QTest::newRow("match case") << "ab"
                                << "c"
                                << "Ab xaB ab" << list("7+2");
    // After the match at 0 the search goes on at 2, where that match ends, so the overlapping
    // match at 1 is never given.
    QTest::newRow("plain never overlaps") << "aa"
                                          << ""
                                          << "aaaa" << list("0+2 2+2");
    // The dot is taken literally, so "abc" at 0 is passed over and only "a.c" at 4 matches.
    QTest::newRow("regex characters are plain") << "a.c"
                                                << ""
                                                << "abc a.c" << list("4+3");
    // Only 0, 14 and 20 count: "tags" runs on into the s, and the underscore before "_tag" counts
    // as a word character.
    QTest::newRow("whole word") << "tag"
                                << "w"
                                << "tag tags _tag tag. (tag)" << list("0+3 14+3 20+3");
    QTest::newRow("whole word, not inside another") << "ag"
                                                    << "w"
                                                    << "tag ag" << list("4+2");
    // The "<" at 1 may follow the x because it is not a word character itself. "<bx" at 4 fails
    // because b, a word character, is followed by x. So an edge needs a break only where the
    // pattern's own character there is a word character.
    QTest::newRow("whole word, edge not a word character") << "<b"
                                                           << "w"
                                                           << "x<b <bx" << list("1+2");
    // é at column 3 counts as a letter, so the "caf" at 0 is inside a word and only the one at 5
    // counts.
    QTest::newRow("whole word, accents are letters") << "caf"
                                                     << "w"
                                                     << "café caf" << list("5+3");
    // "</P>" at 4 does not match because / is not \w. The spans cover the brackets, not just the
    // group.
    QTest::newRow("regex") << "<(\\w+)>"
                           << "r"
                           << "<P>x</P><B>" << list("0+3 8+3");
    QTest::newRow("regex ignores case") << "<b>"
                                        << "r"
                                        << "<B><b>" << list("0+3 3+3");
    QTest::newRow("regex matches case") << "<b>"
                                        << "rc"
                                        << "<B><b>" << list("3+3");
    // ^ holds only at column 0 of the line, so the later "<" at 5 is not found.
    QTest::newRow("regex anchors at the line") << "^ *<"
                                               << "r"
                                               << "  <P><B>" << list("0+3");
    // An empty match is given at every place, including column 2, the end of the line.
    QTest::newRow("regex empty matches") << "x*"
                                         << "r"
                                         << "ab" << list("0+0 1+0 2+0");
    // After the two x at 1, an empty match is still given at 3, where they end, and another at the
    // end, 4.
    QTest::newRow("regex empty and long") << "x*"
                                          << "r"
                                          << "axxb" << list("0+0 1+2 3+0 4+0");
    // Without whole word, "t" at 1 would match with \w* empty. It is refused because "a" comes
    // before it.
    QTest::newRow("regex whole word") << "t\\w*"
                                      << "rw"
                                      << "at tag to" << list("3+3 7+2");
}

void TestTextSearch::matchesInALine() {
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    FindOptions options;
    options.matchCase = flags.contains(u'c');
    options.wholeWord = flags.contains(u'w');
    options.regularExpression = flags.contains(u'r');
    const TextMatcher matcher(pattern, options);
    QVERIFY(matcher.isValid());
    const QList<LineMatch> all = matcher.all(line);
    QCOMPARE(spans(all), expected);
    // count() must agree with the number all() gives, empty matches included.
    QCOMPARE(matcher.count(line), expected.size());
    // previous() finds the same matches from the other side.
    if (!all.isEmpty()) {
        // previous() gives only matches starting before the column, so line.size() + 1 is needed
        // to reach an empty match at the end. For "ab" and x* the last match is 2+0, which is
        // found from 3 but not from 2.
        const LineMatch last = matcher.previous(line, line.size() + 1);
        QCOMPARE(last.start, all.last().start);
        if (all.size() > 1)
            QCOMPARE(matcher.previous(line, all.last().start).start, all[all.size() - 2].start);
    }
}

void TestTextSearch::invalidPatternsFindNothing() {
    FindOptions regex;
    regex.regularExpression = true;
    // The unclosed bracket makes the regular expression invalid, and its error names the place.
    const TextMatcher broken(QStringLiteral("a(b"), regex);
    QVERIFY(!broken.isValid());
    QVERIFY(broken.errorString().contains(QStringLiteral("at character")));
    // An invalid matcher finds nothing, even in text that holds the pattern literally.
    QVERIFY(!broken.next(QStringLiteral("a(b"), 0).found());
    QCOMPARE(broken.count(QStringLiteral("a(b")), 0);
    // An empty pattern is invalid with the default options too.
    const TextMatcher empty{QString(), FindOptions()};
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.all(QStringLiteral("abc")).size(), 0);
    QVERIFY(TextMatcher(QStringLiteral("a(b"), FindOptions()).isValid()); // plain text
}

void TestTextSearch::replacementTexts_data() {
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    // Without the regular-expression option nothing in the replacement is expanded: $1 and the
    // backslash-n stay as written.
    QTest::newRow("plain stands as it is") << false << "b"
                                           << "$1\\n"
                                           << "$1\\n";
    // On "ab", group 1 is a and group 2 is b. \2 and $1 both name groups, giving "ba".
    QTest::newRow("groups") << true << "(\\w)(\\w)"
                            << "\\2$1"
                            << "ba";
    // \0 stands for the whole match.
    QTest::newRow("whole match") << true << "\\w+"
                                 << "[\\0]"
                                 << "[ab]";
    // \n and \t become a real line break and a real tab.
    QTest::newRow("line break and tab") << true << "ab"
                                        << "a\\nb\\t"
                                        << "a\nb\t";
    // The C++ literal holds \\1 $$1. A doubled backslash or dollar gives one of itself and does
    // not name a group, leaving \1 $1.
    QTest::newRow("escaped characters") << true << "ab"
                                        << "\\\\1 $$1"
                                        << "\\1 $1";
    // The pattern has no group 7, so $7 stands for nothing.
    QTest::newRow("missing group is empty") << true << "ab"
                                            << "x$7y"
                                            << "xy";
}

void TestTextSearch::replacementTexts() {
    QFETCH(bool, regex);
    QFETCH(QString, pattern);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    FindOptions options;
    options.regularExpression = regex;
    const TextMatcher matcher(pattern, options);
    // Every row's pattern matches "ab" from column 0.
    const LineMatch match = matcher.next(QStringLiteral("ab"), 0);
    QVERIFY(match.found());
    QCOMPARE(matcher.replacement(match, with), expected);
}

void TestTextSearch::walkingThePage_data() {
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("expected");
    // The page: "ab", "x", "ab ab"
    QTest::newRow("next in the same line") << true << 2 << 1 << true << "2:3";
    QTest::newRow("next in a later line") << true << 0 << 1 << true << "2:0";
    QTest::newRow("next goes on from the start") << true << 2 << 4 << true << "0:0w";
    QTest::newRow("next stops at the end") << true << 2 << 4 << false << "none";
    // previous() wants a start before the column, so 2:3 is passed over for 2:0.
    QTest::newRow("previous in the same line") << false << 2 << 3 << true << "2:0";
    QTest::newRow("previous in an earlier line") << false << 2 << 0 << true << "0:0";
    // Nothing lies before 0:0, so the walk goes on from the end and finds the page's last match,
    // 2:3.
    QTest::newRow("previous goes on from the end") << false << 0 << 0 << true << "2:3w";
    QTest::newRow("previous stops at the start") << false << 0 << 0 << false << "none";
}

void TestTextSearch::walkingThePage() {
    QFETCH(bool, forward);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, wrap);
    QFETCH(QString, expected);
    const Lines page({QStringLiteral("ab"), QStringLiteral("x"), QStringLiteral("ab ab")});
    const TextMatcher matcher(QStringLiteral("ab"), FindOptions());
    const PageMatch found = forward ? findForward(matcher, page, line, column, false, wrap)
                                    : findBackward(matcher, page, line, column, wrap);
    QCOMPARE(where(found), expected);

    // The only match is where the search starts: found again, from the other end.
    const Lines one({QStringLiteral("x"), QStringLiteral("ab")});
    QCOMPARE(where(findForward(matcher, one, 1, 2, false, true)), QStringLiteral("1:0w"));
    QCOMPARE(where(findBackward(matcher, one, 1, 0, true)), QStringLiteral("1:0w"));
}

void TestTextSearch::countsMatchesBeforeAPlace() {
    const Lines page({QStringLiteral("ab ab"), QString(), QStringLiteral("xab")});
    const TextMatcher matcher(QStringLiteral("ab"), FindOptions());
    const MatchCount count = countMatches(matcher, page, 0, 3);
    QCOMPARE(count.total, 3);
    // Only 0:0 starts before column 3; the match at 0:3 itself does not count as before.
    QCOMPARE(count.before, 1);
    QCOMPARE(countMatches(matcher, page, 2, 0).before, 2);
    // 2:1 starts before column 2, so all three are before it.
    QCOMPARE(countMatches(matcher, page, 2, 2).before, 3);
}

// No application object is made; these tests use no event loop or windows.
QTEST_APPLESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
