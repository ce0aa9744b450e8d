// SPDX-License-Identifier: GPL-3.0-or-later
// The typing aids of the core: the HTML vocabulary, end tags written on > and </, the
// completion list at a caret, and indentation.
#include "core/html/autoclose.h"
#include "core/html/completion.h"
#include "core/html/indent.h"
#include "core/html/vocabulary.h"

#include <QTest>

namespace {

// A page being typed into as the editor will do it: every key goes in at the caret, then
// the aids answer as they would be wired (> and </ end tags, Enter and </ indentation).
struct TypedPage {
    // The page's lines, with the caret held as a line index and a column, both counted from 0.
    QStringList lines;
    int line = 0;
    int column = 0;
    // The default style, which the Enter rows show adding four spaces for each level.
    IndentStyle style;

    explicit TypedPage(const QString &text) {
        const qsizetype caret = text.indexOf(u'|');
        const QString before = text.left(caret);
        lines = (before + text.mid(caret + 1)).split(u'\n');
        line = int(before.count(u'\n'));
        column = int(caret - before.lastIndexOf(u'\n') - 1);
    }
    // The inverse of the constructor, so a result can be compared as one string with its | in
    // place.
    QString shown() const {
        QStringList out = lines;
        out[line].insert(column, u'|');
        return out.join(u'\n');
    }
    SourceLines source(int *read = nullptr) const {
        QList<LexState> states{PageStart};
        for (const QString &text : lines)
            states << lexLine(text, states.last());
        SourceLines source;
        source.count = int(lines.size());
        source.text = [this, read](int n) {
            if (read)
                ++*read;
            return lines[n];
        };
        source.stateBefore = [states](int n) { return states[n]; };
        return source;
    }
    // Lexes from the top on each call, so the state follows the lines as typing has changed them,
    // unlike the states that source() took once.
    LexState stateBefore(int n) const {
        LexState state = PageStart;
        for (int k = 0; k < n; ++k)
            state = lexLine(lines[k], state);
        return state;
    }
    // The text goes in at the caret, and the caret moves by the insertion's own caret, so an end
    // tag with caret 0 leaves the caret before it, as in "<p>|</p>".
    void insert(const TypedInsertion &insertion) {
        lines[line].insert(column, insertion.text);
        column += insertion.caret;
    }
    void type(const QString &keys) {
        // text is taken again for each key, because Enter inserts lines and can move them.
        for (QChar key : keys) {
            QString &text = lines[line];
            if (key == u'\n') {
                // For Enter, the indent is worked out from the text on each side of the caret and
                // the state before the line.
                const NewLineIndent indent =
                    indentForNewLine(QStringView(text).first(column), QStringView(text).mid(column),
                                     stateBefore(line), style);
                QStringList split{text.left(column), indent.indent};
                // With no closing indent, the rest of the line follows the indent. Otherwise it
                // goes, trimmed, on a third line: "  <div>|</div>" becomes "  <div>", "      " and
                // "  </div>", with the caret on the middle line.
                if (indent.closingIndent.isNull())
                    split[1] += text.mid(column);
                else
                    split << indent.closingIndent + text.mid(column).trimmed();
                lines.replace(line, split[0]);
                for (qsizetype k = 1; k < split.size(); ++k)
                    lines.insert(line + k, split[k]);
                ++line;
                column = int(indent.indent.size());
                continue;
            }
            // Any other key goes in at the caret, which moves past it.
            text.insert(column++, key);
            if (key == u'>') {
                // After >, an end tag for the start tag just closed may be written after the
                // caret.
                if (const auto end = endTagAfterStartTag(text, column, stateBefore(line)))
                    insert(*end);
            } else if (key == u'/') {
                // After /, the element to end is looked for over the whole page up to the caret;
                // with none, the / stays as typed, as the "nothing open" row shows.
                const auto element = elementToEnd(source(), line, column);
                if (!element)
                    continue;
                if (const auto blanks =
                        indentForEndTag(QStringView(text).first(column), *element, style)) {
                    // The line's leading blanks are swapped for the ones given, and the caret is
                    // moved by the difference: "    </" taking no blanks moves the caret from 6 to
                    // 2.
                    const int old = int(leadingBlanksOf(text));
                    text.replace(0, old, *blanks);
                    column += int(blanks->size()) - old;
                }
                // The rest of the line is passed so that a > already there is used, not doubled.
                insert(endTagInsertion(*element, QStringView(lines[line]).mid(column)));
            }
        }
    }
    // Counts the spaces and tabs at the line's start.
    static qsizetype leadingBlanksOf(const QString &text) {
        qsizetype k = 0;
        while (k < text.size() && (text[k] == u' ' || text[k] == u'\t'))
            ++k;
        return k;
    }
};

// An entry as the list would put it in: its text with | where the caret goes, unless at
// its end.
QString shown(const CompletionEntry &entry) {
    // An entry "type=\"\"" with caret 6 is shown as type="|".
    QString text = entry.text;
    if (entry.caret != text.size())
        text.insert(entry.caret, u'|');
    return text;
}

// Indexed by int(found.kind), so the names must stay in CompletionKind's order, with none first.
const char *const KindNames[] = {"none", "element", "end tag", "attribute", "value", "reference"};

} // namespace

class TestTypingAids : public QObject {
    Q_OBJECT
private slots:
    void vocabulary();
    void characterReferences();
    void typing_data();
    void typing();
    void endTagSearchStopsAtItsBudget();
    void completion_data();
    void completion();
    void referenceEntries();
    void lineIndent_data();
    void lineIndent();
};

void TestTypingAids::vocabulary() {
    const HtmlVocabulary &html = HtmlVocabulary::instance();
    // Element names are looked up in any case, and each spelling gives the same entry.
    QVERIFY(html.element(u"TABLE") && html.element(u"TABLE") == html.element(u"table"));
    QVERIFY(html.element(u"IMG")->isVoid && html.element(u"wbr")->isVoid);
    QVERIFY(!html.element(u"p")->isVoid && html.element(u"p")->optionalEnd);
    // A p is ended by a div's start tag but not by a span's.
    QVERIFY(html.element(u"p")->isClosedBy(u"DIV") && !html.element(u"p")->isClosedBy(u"span"));
    QVERIFY(html.element(u"ul")->block && !html.element(u"span")->block);
    // A name outside the vocabulary, such as a custom element, gives null.
    QVERIFY(!html.element(u"my-widget"));
    QCOMPARE(
        html.attribute(u"button", u"TYPE")->values,
        QStringList({QStringLiteral("submit"), QStringLiteral("reset"), QStringLiteral("button")}));
    QVERIFY(html.attribute(u"INPUT", u"type")->values.contains(u"checkbox"));
    QCOMPARE(html.attribute(u"ol", u"type")->values.value(0), u"1");
    QVERIFY(html.attribute(u"input", u"disabled")->isBoolean());
    // An empty element name asks for attributes that every element has: dir is one, href is not.
    QVERIFY(html.attribute(u"", u"dir") && !html.attribute(u"", u"href"));
    QVERIFY(!html.attribute(u"p", u"href"));
    // Each of these attributes has a set of values to offer; its name is printed if the set is
    // empty.
    for (auto [element, attribute] : {std::pair{u"a", u"rel"},
                                      {u"a", u"target"},
                                      {u"form", u"method"},
                                      {u"form", u"enctype"},
                                      {u"input", u"autocomplete"},
                                      {u"img", u"loading"},
                                      {u"img", u"crossorigin"},
                                      {u"img", u"referrerpolicy"},
                                      {u"textarea", u"wrap"},
                                      {u"area", u"shape"},
                                      {u"script", u"type"},
                                      {u"p", u"dir"}})
        QVERIFY2(!html.attribute(element, attribute)->values.isEmpty(),
                 qPrintable(QString::fromUtf16(attribute)));
    // Its own attributes first, the event handlers last.
    const QList<const HtmlAttribute *> input = html.attributesOf(u"input");
    QCOMPARE(input.first()->name, u"accept");
    QCOMPARE(input.last()->kind, AttributeKind::EventHandler);
}

void TestTypingAids::characterReferences() {
    // Lookup is by the name after &, together with its semicolon.
    QCOMPARE(HtmlVocabulary::characterReferences().size(), 2231);
    auto characters = [](const char16_t *name) {
        const CharacterReference *found = HtmlVocabulary::characterReference(QStringView(name));
        return found ? found->characters : QStringLiteral("(none)");
    };
    QCOMPARE(characters(u"amp;"), u"&");
    QCOMPARE(characters(u"AMP"), u"&"); // written without its semicolon, as old pages do
    QCOMPARE(characters(u"nbsp;"), u"\u00A0");
    QCOMPARE(characters(u"NotNestedLessLess;"), u"\u2AA1\u0338");
    QCOMPARE(characters(u"fopf;"), QString::fromUcs4(U"\U0001D557"));
    QCOMPARE(characters(u"Amp;"), u"(none)"); // their case counts
}

void TestTypingAids::typing_data() {
    QTest::addColumn<QString>("page"); // | the caret
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // Each row is a page with | at the caret, the keys typed, and the page expected after them,
    // also with |.
    auto row = [](const char *name, const char *page, const char *keys, const char *result) {
        QTest::newRow(name) << QString::fromUtf8(page) << QString::fromUtf8(keys)
                            << QString::fromUtf8(result);
    };
    // >
    row("start tag", "|", "<p>", "<p>|</p>");
    row("upper case", "|", "<P>", "<P>|</P>");
    row("with attributes", "x |", "<A HREF=\"a.html\">", "x <A HREF=\"a.html\">|</A>");
    row("unknown element", "|", "<my-card>", "<my-card>|</my-card>");
    // Void elements and a tag written /> get no end tag.
    row("void", "|", "<br>", "<br>|");
    row("void, upper case", "|", "<IMG SRC=a.gif>", "<IMG SRC=a.gif>|");
    row("written />", "|", "<p/>", "<p/>|");
    row("end tag", "<p></p|", ">", "<p></p>|");
    // Inside a comment, a quoted value, a script's code or a style, > writes nothing; a <SCRIPT>
    // tag itself still gets an end tag in its own case.
    row("in a comment", "<!-- |", "<p>", "<!-- <p>|");
    row("in a value", "<a title=\"|\">", "<b>", "<a title=\"<b>|\">");
    row("a lone >", "1 |", "> 0", "1 > 0|");
    row("in a script", "<script>|</script>", "s = '<b>'", "<script>s = '<b>'|</script>");
    row("script itself", "|", "<SCRIPT>", "<SCRIPT>|</SCRIPT>");
    row("in a style", "<style>\n|", "a>b {}", "<style>\na>b {}|");
    // An end tag of that name already after the caret, in either case, is not written again.
    row("end tag already there", "<p|</p>", ">", "<p>|</p>");
    row("end tag further on", "<div class=x|hi</DIV>", ">", "<div class=x>|hi</DIV>");
    // The </b> that follows belongs to the nested <b>, so the outer one still gets its end tag.
    row("nested one of the name after", "<b|<b>x</b>", ">", "<b>|</b><b>x</b>");
    // When the tag's < is on a line above, > writes no end tag.
    row("tag begun on the line above", "<div\n  id=x|", ">", "<div\n  id=x>|");
    // </
    row("innermost open", "<ul>\n<li>one\n|", "</", "<ul>\n<li>one\n</li>|");
    row("in its case", "<DIV>\ntext |", "</", "<DIV>\ntext </DIV>|");
    row("past void elements and closed ones", "<p>a<br><img src=x><b>b</b>|", "</",
        "<p>a<br><img src=x><b>b</b></p>|");
    row("past comments and scripts' code", "<div><!-- <span> -->\n<script>s = \"<b>\";</script>|",
        "</", "<div><!-- <span> -->\n<script>s = \"<b>\";</script></div>|");
    row("past tags written />", "<div><svg\n />|", "</", "<div><svg\n /></div>|");
    // Elements ended without an end tag are passed over: the div ends the p, rows end cells, and a
    // list ends its li.
    row("a p ended by a div", "<section>\n<p>a\n<div>b</div>\n|", "</",
        "<section>\n<p>a\n<div>b</div>\n</section>|");
    row("cells ended by rows", "<table>\n<tr><td>1<td>2\n<tr><td>3</td></tr>|", "</",
        "<table>\n<tr><td>1<td>2\n<tr><td>3</td></tr></table>|");
    row("an li ended by its list", "<div><ol><li>a<li>b</ol>|", "</",
        "<div><ol><li>a<li>b</ol></div>|");
    // A > already after the caret is used rather than adding a second one.
    row("> already there", "<p>x|>", "</", "<p>x</p|>");
    row("nothing open", "<p>x</p>|", "</", "<p>x</p></|");
    // In a comment or a script's string, </ is left as typed, but on a line of its own in a script
    // it ends the script.
    row("</ in a comment", "<div><!-- |", "</", "<div><!-- </|");
    row("in a script's code", "<script>\ns = \"|", "</", "<script>\ns = \"</|");
    row("a script's end", "<script>\nf();\n|", "</", "<script>\nf();\n</script>|");
    // Enter
    row("blanks kept", "\t  <b>x</b>|", "\n", "\t  <b>x</b>\n\t  |");
    // After a block start tag, a level of four spaces is added to the two already there.
    row("a level after a block", "  <ul class=a>|", "\n", "  <ul class=a>\n      |");
    // Typing > wrote </div>, so Enter puts it on a line of its own at the outer indent, with the
    // caret on the line between.
    row("its end tag below", "  |", "<div>\n", "  <div>\n      |\n  </div>");
    row("typed on between the tags", "  |", "<ul>\n<li>a", "  <ul>\n      <li>a|</li>\n  </ul>");
    // An inline element, a block already ended, or a comment adds no level.
    row("not after an inline element", "<p>a <b>|", "\n", "<p>a <b>\n|");
    row("not after an ended block", "<div>x</div>|", "\n", "<div>x</div>\n|");
    row("not in a comment", "<!-- <div>|", "\n", "<!-- <div>\n|");
    // </ takes the level back
    row("level back", "<div>\n    <p>x</p>\n    |", "</", "<div>\n    <p>x</p>\n</div>|");
    // After an inline b, the blanks stay.
    row("no level opened", "<p>a <b>x\n    |", "</", "<p>a <b>x\n    </b>|");
}

void TestTypingAids::typing() {
    QFETCH(QString, page);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    TypedPage typed(page);
    // The keys are typed in from the page's caret, and the page is compared with its | in place.
    typed.type(keys);
    QCOMPARE(typed.shown(), result);
}

void TestTypingAids::endTagSearchStopsAtItsBudget() {
    QStringList text{QStringLiteral("<div>")};
    for (int i = 0; i < 1000; ++i)
        text << QStringLiteral("<p>some text of the page</p>");
    text << QStringLiteral("</");
    TypedPage page(text.join(u'\n') + u'|');
    int read = 0;
    const auto found = elementToEnd(page.source(&read), page.line, page.column);
    QVERIFY(found);
    QCOMPARE(found->name, u"div");
    QCOMPARE(found->line, 0);
    read = 0;
    QVERIFY(!elementToEnd(page.source(&read), page.line, page.column, 1000));
    QVERIFY2(read < 60, qPrintable(QString::number(read)));
}

void TestTypingAids::completion_data() {
    QTest::addColumn<QString>("line"); // lines above it before \n; | the caret
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("present"); // entries, | where the caret goes
    QTest::addColumn<QStringList>("absent");
    // Each row has the line with the caret (any lines above go before \n), the kind and prefix
    // expected, entries that must and must not be offered, and an optional parent element.
    auto row = [](const char *name, const char *line, const char *kind, const char *prefix,
                  QStringList present, QStringList absent = {}, const char *parent = "") {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(parent)
                            << QString::fromUtf8(kind) << QString::fromUtf8(prefix) << present
                            << absent;
    };
    // After <, obsolete elements such as font and center are left out.
    row("after <", "x <|", "element", "", {"div", "table", "br"}, {"font", "center"});
    row("narrowed", "<ta|", "element", "ta", {"table"}, {"tr", "TABLE"});
    // The typed case is kept: TA offers TABLE, not table.
    row("upper case", "<TA|", "element", "TA", {"TABLE"}, {"table"});
    // Inside a TABLE, its children come first, written in its case.
    row("children first", "<|", "element", "", {"CAPTION", "COLGROUP", "THEAD"}, {}, "TABLE");
    // After </, the parent's name comes first, even an unknown one, with its >.
    row("the parent first after </", "</|", "end tag", "", {"my-card>"}, {}, "my-card");
    row("after </", "</|", "end tag", "", {"div>", "li>"}, {"br>"});
    // With > already after the caret, entries are offered without one.
    row("end tag narrowed, > there", "</di|>", "end tag", "di", {"div"}, {"div>"});
    // Attributes that take a value come with ="" and the caret between the quotes; boolean ones,
    // such as disabled, come bare.
    row("attributes", "<input |", "attribute", "", {"type=\"|\"", "disabled", "class=\"|\""},
        {"href=\"|\""});
    row("attributes narrowed", "<a hr|", "attribute", "hr", {"href=\"|\"", "hreflang=\"|\""},
        {"id=\"|\""});
    row("upper-case tag", "<INPUT |", "attribute", "", {"TYPE=\"|\"", "DISABLED"});
    // Attributes already in the tag, before or after the caret, are not offered again.
    row("present ones left out", "<input id=a | type=\"text\">", "attribute", "", {"name=\"|\""},
        {"id=\"|\"", "type=\"|\""});
    // When the tag's name is on a line above, class is offered but input's own type is not.
    row("tag begun above", "<input\n  |", "attribute", "", {"class=\"|\""}, {"type=\"|\""});
    // Right after the name, the element is still being completed.
    row("not just after the name", "<input|", "element", "input", {"input"});
    row("values", "<input type=\"|\"", "value", "", {"text", "checkbox"});
    row("values narrowed", "<INPUT TYPE='CH|'", "value", "CH", {"checkbox"}, {"text"});
    row("an element's own values", "<ol type=\"|", "value", "", {"1", "A", "i"}, {"submit"});
    // In a list of tokens, only the last word is the prefix.
    row("a token of a list", "<link rel=\"stylesheet ic|\"", "value", "ic", {"icon"});
    row("unquoted", "<a target=_b|", "value", "_b", {"_blank"});
    // An attribute with no set of values offers nothing.
    row("a value without a set", "<a href=\"|\"", "value", "", {}, {"_blank"});
    row("a value ended", "<input type=\"text\"|", "none", "", {});
    // Only the form with a semicolon is offered.
    row("references", "Tom &am|", "reference", "am", {"amp;"}, {"amp"});
    // Nothing is completed in a comment, a script's code, a numeric reference or an end tag past
    // its name.
    row("in a comment", "<!-- <ta|", "none", "", {});
    row("in a comment opened above", "<!--\n<ta|", "none", "", {});
    row("in a script", "<script>if (a <b|", "none", "", {});
    row("a numeric reference", "&#16|", "none", "", {});
    row("in an end tag", "</div |", "none", "", {});
}

void TestTypingAids::completion() {
    QFETCH(QString, line);
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QString, prefix);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const TypedPage page(line);
    const QString text = page.lines[page.line];
    // The state before the line lets a comment or tag opened on a line above be seen.
    const Completion found = completionAt(text, page.column, page.stateBefore(page.line), parent);
    QCOMPARE(QString::fromLatin1(KindNames[int(found.kind)]), kind);
    QCOMPARE(found.prefix, prefix);
    if (found.kind != CompletionKind::None) {
        // When something is completed, start to end covers exactly the prefix and ends at the
        // caret.
        QCOMPARE(QStringView(text).mid(found.start, found.end - found.start), prefix);
        QCOMPARE(found.end, page.column);
    }
    QStringList entries;
    for (const CompletionEntry &entry : found.entries)
        entries << shown(entry);
    for (const QString &entry : present)
        QVERIFY2(entries.contains(entry), qPrintable(entry));
    for (const QString &entry : absent)
        QVERIFY2(!entries.contains(entry), qPrintable(entry));
    // With a parent given, the present entries must also be the first ones, in their order.
    if (!parent.isEmpty())
        QCOMPARE(entries.mid(0, present.size()), present);
}

void TestTypingAids::referenceEntries() {
    // Every reference with its semicolon, each shown with what it stands for.
    const Completion all = completionAt(u"&", 1, PageStart);
    // The caret at 1 is just after &, so nothing narrows the list.
    QCOMPARE(all.entries.size(), 2125);
    const Completion a = completionAt(u"x &A", 4, PageStart);
    QCOMPARE(a.entries.first().text, u"Aacute;"); // the typed case first
    QCOMPARE(a.entries.first().display, u"&Aacute;");
    QCOMPARE(a.entries.first().detail, u"Á");
    // Names in the other case follow: the last entry starts with a lowercase a.
    QVERIFY(a.entries.last().text.startsWith(u'a'));
    // For nbsp, the detail is its code point written out, not the character itself.
    QCOMPARE(completionAt(u"&nbsp", 5, PageStart).entries.first().detail, u"U+00A0");
    QCOMPARE(completionAt(u"&NotNestedLessL", 15, PageStart).entries.first().detail,
             u"\u2AA1\u0338");
}

void TestTypingAids::lineIndent_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width"); // 0: a tab
    QTest::addColumn<QString>("indented");
    QTest::addColumn<QString>("unindented");
    // Indenting adds a level of width spaces, and unindenting takes up to a level of blanks: "
    // <p>" has only two spaces, so both go.
    QTest::newRow("spaces") << "  <p>" << 4 << "      <p>"
                            << "<p>";
    // Six spaces become ten, or lose four.
    QTest::newRow("more than a level") << "      <p>" << 4 << "          <p>"
                                       << "  <p>";
    QTest::newRow("tab") << "\t\t<p>" << 0 << "\t\t\t<p>"
                         << "\t<p>";
    // A level of spaces goes in before a tab, and when unindenting, the tab alone is taken as a
    // whole level.
    QTest::newRow("a tab taken as a level of spaces") << "\t<p>" << 2 << "  \t<p>"
                                                      << "<p>";
    // The two spaces and the tab after them go in one unindent.
    QTest::newRow("spaces then a tab") << "  \t<p>" << 4 << "      \t<p>"
                                       << "<p>";
    // A line of blanks alone is not indented further, and unindenting its three blanks under a
    // level of four empties it.
    QTest::newRow("blank line left") << "   " << 4 << "   "
                                     << "";
    // With no blanks, unindenting leaves the line unchanged.
    QTest::newRow("nothing to take") << "<p>" << 4 << "    <p>"
                                     << "<p>";
}

void TestTypingAids::lineIndent() {
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, indented);
    QFETCH(QString, unindented);
    // Rows with width 0 build a style of width 4 with its flag set, which the tab row shows
    // indenting by a tab.
    const IndentStyle style{width == 0 ? 4 : width, width == 0};
    QCOMPARE(indentedLine(line, style), indented);
    QCOMPARE(unindentedLine(line, style), unindented);
}

QTEST_GUILESS_MAIN(TestTypingAids)
#include "tst_typingaids.moc"
