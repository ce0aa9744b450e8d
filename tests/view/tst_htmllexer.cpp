// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML lexer line by line, with its state carried over line breaks, and tag matching.
#include "core/view/htmllexer.h"
#include "core/view/tagmatch.h"

#include <QTest>

namespace {

// Looked up by the span kind's integer value, so the order here has to follow the order of the
// kinds.
const char *const KindNames[] = {"br", "tag", "attr",  "val", "com",   "ent",  "doc",    "js",
                                 "kw", "str", "jscom", "css", "csskw", "prop", "cssstr", "csscom"};

// Each span of each line as kind(text), lines joined by " / ".
QString spansOf(const QStringList &lines) {
    QStringList out;
    // Lexing starts at PageStart, and each line's end state becomes the start state of the next
    // line.
    LexState state = PageStart;
    for (const QString &line : lines) {
        QList<Span> spans;
        state = lexLine(line, state, &spans);
        QStringList parts;
        for (const Span &span : spans)
            parts << QStringLiteral("%1(%2)").arg(QLatin1String(KindNames[int(span.kind)]),
                                                  line.mid(span.start, span.length));
        out << parts.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" / "));
}

SourceLines linesOf(const QStringList &page) {
    SourceLines lines;
    lines.count = int(page.size());
    lines.text = [page](int n) { return page[n]; };
    lines.stateBefore = [page](int n) {
        LexState state = PageStart;
        for (int k = 0; k < n; ++k)
            state = lexLine(page[k], state);
        return state;
    };
    return lines;
}

} // namespace

class TestHtmlLexer : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void commentOpenedTenLinesAbove();
    void statesMeetAgainAfterAnEdit();
    void matchingTags_data();
    void matchingTags();
    void matchingStopsAtItsBudget();
};

void TestHtmlLexer::kinds_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("spans");
    QTest::newRow("tag, attributes, values")
        << QStringList{QStringLiteral("<a href=\"x.html\" title='T' id=top>go</a>")}
        << QStringLiteral("br(<) tag(a) attr(href) val(\"x.html\") attr(title) val('T') attr(id) "
                          "val(top) br(>) br(</) tag(a) br(>)");
    // Only references ending in a semicolon are entities, so the lone "&" and "&nosemicolon" stay
    // plain text.
    QTest::newRow("text and entities")
        << QStringList{QStringLiteral("a &amp; b &#160; &#xA0; & c &nosemicolon d")}
        << QStringLiteral("ent(&amp;) ent(&#160;) ent(&#xA0;)");
    // A < followed by a blank or a digit is text, so only br is a tag here, with "/>" as its
    // closing bracket.
    QTest::newRow("lone < and self-closing")
        << QStringList{QStringLiteral("1 < 2 <br/> <3")} << QStringLiteral("br(<) tag(br) br(/>)");
    QTest::newRow("doctype and processing instruction")
        << QStringList{QStringLiteral("<!DOCTYPE html> <?xml version=\"1.0\"?><p>")}
        << QStringLiteral("doc(<!DOCTYPE html>) doc(<?xml version=\"1.0\"?>) br(<) tag(p) br(>)");
    QTest::newRow("comment on one line")
        << QStringList{QStringLiteral("x<!-- <b>not a tag</b> -->y")}
        << QStringLiteral("com(<!-- <b>not a tag</b> -->)");
    // An open quote carries its value onto the next line, so the value spans end and start at the
    // line break.
    QTest::newRow("quoted value across lines")
        << QStringList{QStringLiteral("<img alt=\"one"), QStringLiteral("two\" src=a.gif>")}
        << QStringLiteral(
               "br(<) tag(img) attr(alt) val(\"one) / val(two\") attr(src) val(a.gif) br(>)");
    QTest::newRow("tag across lines")
        << QStringList{QStringLiteral("<table"), QStringLiteral("  border=1"),
                       QStringLiteral("  width"), QStringLiteral("  =\"5\">")}
        << QStringLiteral(
               "br(<) tag(table) / attr(border) val(1) / attr(width) / val(\"5\") br(>)");
    // Inside a script the lexer uses script kinds until the script's end tag. The "<b>" inside the
    // string is not a tag, and the block comment carries over the line break.
    QTest::newRow("script: keywords, strings, comments")
        << QStringList{QStringLiteral("<SCRIPT>if (a) { return \"<b>\"; } // done"),
                       QStringLiteral("/* long"), QStringLiteral("comment */ var s='x';</script>")}
        << QStringLiteral("br(<) tag(SCRIPT) br(>) kw(if) js( (a) { ) kw(return) js( ) "
                          "str(\"<b>\") js(; } ) jscom(// done) / jscom(/* long) / "
                          "jscom(comment */) js( ) kw(var) js( s=) str('x') js(;) br(</) "
                          "tag(script) br(>)");
    // The template string carries over the line break, while "</script>" inside a double-quoted
    // string still ends the script and cuts the string short.
    QTest::newRow("script: a template string across lines, the end tag inside a string")
        << QStringList{QStringLiteral("<script type=module>let t = `a"),
                       QStringLiteral("b`; s = \"</script>\"")}
        << QStringLiteral("br(<) tag(script) attr(type) val(module) br(>) kw(let) js( t = ) "
                          "str(`a) / str(b`) js(; s = ) str(\") br(</) tag(script) br(>)");
    QTest::newRow("style: at-rules, properties, strings, comments")
        << QStringList{QStringLiteral("<style>@media print { p { color: red !important; }"),
                       QStringLiteral("/* a"), QStringLiteral("*/ a:hover { font-family: \"X\" }"),
                       QStringLiteral("</style><p>")}
        << QStringLiteral("br(<) tag(style) br(>) csskw(@media) css( print { p { ) prop(color) "
                          "css(: red ) csskw(!important) css(; }) / csscom(/* a) / csscom(*/) "
                          "css( a:hover { ) prop(font-family) css(: ) cssstr(\"X\") css( }) / "
                          "br(</) tag(style) br(><) tag(p) br(>)");
    // Names that only begin with "script" are ordinary elements, so the "<b>" after them is lexed
    // as a tag.
    QTest::newRow("script element names that are not script")
        << QStringList{QStringLiteral("<scripts>a<b></scripts>")}
        << QStringLiteral("br(<) tag(scripts) br(>) br(<) tag(b) br(></) tag(scripts) br(>)");
}

void TestHtmlLexer::kinds() {
    QFETCH(QStringList, lines);
    QFETCH(QString, spans);
    QCOMPARE(spansOf(lines), spans);
}

// A comment opened on the first line keeps all nine lines after it as comment text, with their
// tags and entities unread. Normal lexing resumes after "-->".
void TestHtmlLexer::commentOpenedTenLinesAbove() {
    QStringList page{QStringLiteral("<p>before <!-- opened here")};
    for (int i = 0; i < 9; ++i)
        page << QStringLiteral("<b>inside</b> &amp;");
    page << QStringLiteral("closed --> <i>after</i>");
    const QString spans = spansOf(page);
    const QString inside = QStringLiteral("com(<b>inside</b> &amp;)");
    QCOMPARE(spans.count(inside), 9);
    QVERIFY(spans.startsWith(QStringLiteral("br(<) tag(p) br(>) com(<!-- opened here) / ")));
    QVERIFY(spans.endsWith(
        QStringLiteral(" / com(closed -->) br(<) tag(i) br(>) br(</) tag(i) br(>)")));
}

void TestHtmlLexer::statesMeetAgainAfterAnEdit() {
    // What lets the highlighter stop after an edit: a line that ends as before gives the
    // lines after it the same states; an edit that opens a comment changes all of them.
    const QStringList page{QStringLiteral("<p>one"), QStringLiteral("two</p>"),
                           QStringLiteral("<p>three</p>")};
    // Returns each line's end state in order, each one computed from the end state of the line
    // before.
    auto states = [](const QStringList &lines) {
        QList<LexState> out;
        LexState state = PageStart;
        for (const QString &line : lines)
            out << (state = lexLine(line, state));
        return out;
    };
    QStringList typed = page;
    typed[0] = QStringLiteral("<p>one more");
    // Words typed into text leave every end state as it was.
    QCOMPARE(states(typed), states(page));
    QStringList opened = page;
    opened[0] = QStringLiteral("<p>one <!--");
    const QList<LexState> after = states(opened);
    // Opening a comment changes the states of both later lines and leaves the two equal to each
    // other.
    QVERIFY(after[1] != states(page)[1] && after[2] != states(page)[2]);
    QCOMPARE(after[1], after[2]); // still in the comment
}

// Each row gives a page, a zero-based line and column for the caret, and the tag under it with its
// partner. Each tag is written as line:start:length of its name alone, so "0:1:3" is "div" after
// the < at column 0.
void TestHtmlLexer::matchingTags_data() {
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("found"); // "line:start:length line:start:length" or empty
    const QStringList nested{QStringLiteral("<div id=a><DIV>"), QStringLiteral("  <p>x</p>"),
                             QStringLiteral("</div><!-- </div> -->"), QStringLiteral("</div>")};
    QTest::newRow("start tag to its end tag past a nested one")
        << nested << 0 << 1 << QStringLiteral("0:1:3 3:2:3");
    // Column 4 is just past "div" and still counts as on the name.
    QTest::newRow("caret just after the name") << nested << 0 << 4 << QStringLiteral("0:1:3 3:2:3");
    QTest::newRow("nested one, names in any case")
        << nested << 0 << 12 << QStringLiteral("0:11:3 2:2:3");
    // From an end tag the pair comes the other way round: the caret's tag first and its start tag
    // second.
    QTest::newRow("end tag back to its start tag")
        << nested << 3 << 3 << QStringLiteral("3:2:3 0:1:3");
    // On "  <p>x</p>" the caret at column 9 sits just past the end tag's p at column 8, and its
    // start tag's p is at column 3.
    QTest::newRow("on the same line") << nested << 1 << 9 << QStringLiteral("1:8:1 1:3:1");
    // Column 6 is on "id", an attribute, so no pair is given.
    QTest::newRow("in an attribute, not on the name") << nested << 0 << 6 << QString();
    QTest::newRow("in a comment") << nested << 2 << 12 << QString();
    // A br has no end tag, and an li without an end tag finds no partner, so both rows give
    // nothing.
    QTest::newRow("an element without end tag")
        << QStringList{QStringLiteral("<br><p></p>")} << 0 << 2 << QString();
    QTest::newRow("no partner") << QStringList{QStringLiteral("<ul><li>")} << 0 << 2 << QString();
}

void TestHtmlLexer::matchingTags() {
    QFETCH(QStringList, page);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, found);
    const auto pair = matchTags(linesOf(page), line, column);
    auto text = [](const TagPlace &p) {
        return QStringLiteral("%1:%2:%3").arg(p.line).arg(p.start).arg(p.length);
    };
    // pair is empty when no match is found; otherwise first is the tag under the caret and second
    // its partner.
    QCOMPARE(pair ? text(pair->first) + QLatin1Char(' ') + text(pair->second) : QString(), found);
}

// The end tag is 1001 lines below the start tag. With a budget of 100000 it is found, and with
// 1000 the search gives up.
void TestHtmlLexer::matchingStopsAtItsBudget() {
    QStringList page{QStringLiteral("<div>")};
    for (int i = 0; i < 1000; ++i)
        page << QStringLiteral("<p>some text of the page</p>");
    page << QStringLiteral("</div>");
    int read = 0;
    SourceLines lines = linesOf(page);
    // The original reader is copied first so the wrapper calls it rather than itself. Only text
    // reads are counted, since stateBefore reads the page directly.
    const auto text = lines.text;
    lines.text = [&read, text](int n) {
        ++read;
        return text(n);
    };
    QVERIFY(matchTags(lines, 0, 2, 100000));
    // The count is reset so it covers only the limited search. Fewer than 60 reads shows the
    // search stopped far short of the page's 1002 lines.
    read = 0;
    QVERIFY(!matchTags(lines, 0, 2, 1000));
    QVERIFY2(read < 60, qPrintable(QString::number(read)));
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestHtmlLexer)
#include "tst_htmllexer.moc"
