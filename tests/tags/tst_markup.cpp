// SPDX-License-Identifier: GPL-3.0-or-later
// How the program writes an attribute and a text in each markup style, and where the style is
// kept.
#include "core/shell/options.h"
#include "core/tags/markup.h"
#include "testenv.h"

#include <QTest>

// Both enums are used as QTest data columns, which needs them registered as metatypes.
Q_DECLARE_METATYPE(MarkupStyle)
Q_DECLARE_METATYPE(ClassicValue)

class TestMarkup : public QObject {
    Q_OBJECT
private slots:
    void attributes_data();
    void attributes();
    void namesAndTags();
    void text_data();
    void text();
    void styleIsAnOption();
};

void TestMarkup::attributes_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<ClassicValue>("classicRule");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("html5");
    // The classic rule defaults to Quoted; only the last row passes AsTyped.
    auto row = [](const char *name, const QString &value, const QString &classic,
                  const QString &html5, ClassicValue rule = ClassicValue::Quoted) {
        QTest::newRow(name) << value << rule << classic << html5;
    };
    // A value that needs nothing is written exactly as always in the classic style.
    row("plain", "images/logo.gif", " SRC=images/logo.gif", " src=\"images/logo.gif\"");
    row("colour", "#FFFFFF", " SRC=#FFFFFF", " src=\"#FFFFFF\"");
    row("empty", "", " SRC=", " src=\"\"");
    // A space forces quotes in the classic style, and "&" becomes "&amp;" in both styles.
    row("blank", "a cat & dog", " SRC=\"a cat &amp; dog\"", " src=\"a cat &amp; dog\"");
    row("tab", "a\tb", " SRC=\"a\tb\"", " src=\"a\tb\"");
    row("double quote inside", "say \"hi\"", " SRC=\"say &quot;hi&quot;\"",
        " src=\"say &quot;hi&quot;\"");
    // Inside double quotes a single quote, "=", "<", ">" and a backquote need no escaping; only
    // "&" and the double quote are turned into entities.
    row("single quote inside", "it's", " SRC=\"it's\"", " src=\"it's\"");
    row("equals", "a=b", " SRC=\"a=b\"", " src=\"a=b\"");
    row("less than", "a<b", " SRC=\"a<b\"", " src=\"a<b\"");
    row("greater than", "a>b", " SRC=\"a>b\"", " src=\"a>b\"");
    row("ampersand", "a&b", " SRC=\"a&amp;b\"", " src=\"a&amp;b\"");
    row("backquote", "a`b", " SRC=\"a`b\"", " src=\"a`b\"");
    // Because the spaces force quotes, the whole text stays one attribute value instead of
    // becoming extra attributes.
    row("event handler", "x onerror=alert(1) y.gif", " SRC=\"x onerror=alert(1) y.gif\"",
        " src=\"x onerror=alert(1) y.gif\"");
    // The user quoted it: as typed, in either style.
    row("typed in quotes", "\"my pic.gif\" WIDTH=3", " SRC=\"my pic.gif\" WIDTH=3",
        " src=\"my pic.gif\" WIDTH=3");
    row("typed in single quotes", "'a b'", " SRC='a b'", " src='a b'");
    // An address the classic style keeps as typed (people add attributes to it).
    row("as typed", "page.html TARGET=_top", " SRC=page.html TARGET=_top",
        " src=\"page.html TARGET=_top\"", ClassicValue::AsTyped);
}

void TestMarkup::attributes() {
    QFETCH(QString, value);
    QFETCH(ClassicValue, classicRule);
    QFETCH(QString, classic);
    QFETCH(QString, html5);
    // The names are given in the wrong case on purpose: the style, not the caller, decides the
    // case of the attribute name.
    QCOMPARE(attribute(MarkupStyle::Classic, u"src", value, classicRule), classic);
    QCOMPARE(attribute(MarkupStyle::Html5, u"SRC", value, classicRule), html5);
}

// Classic writes tag names in upper case and Html5 in lower case, whatever case the caller passes.
void TestMarkup::namesAndTags() {
    QCOMPARE(startTagOpen(MarkupStyle::Classic, u"img"), QStringLiteral("<IMG"));
    QCOMPARE(startTagOpen(MarkupStyle::Html5, u"IMG"), QStringLiteral("<img"));
    QCOMPARE(endTag(MarkupStyle::Classic, u"a"), QStringLiteral("</A>"));
    QCOMPARE(endTag(MarkupStyle::Html5, u"BODY"), QStringLiteral("</body>"));
}

// markupText escapes "&", "<" and ">" as named entities and a line feed as "&#10;". Quotes and
// non-ASCII letters pass unchanged.
void TestMarkup::text_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "notes.txt"
                           << "notes.txt";
    QTest::newRow("markup") << "notes&<b>.txt"
                            << "notes&amp;&lt;b&gt;.txt";
    QTest::newRow("new line") << "a\nb.txt"
                              << "a&#10;b.txt";
    QTest::newRow("quotes and letters stay") << "\"é\" 'x'.txt"
                                             << "\"é\" 'x'.txt";
}

void TestMarkup::text() {
    QFETCH(QString, name);
    QTEST(markupText(name), "text");
}

// The style is stored as the text "classic" or "html5" under MarkupStyleKey. Any other stored text
// reads back as Classic, the same as when nothing is stored.
void TestMarkup::styleIsAnOption() {
    TestSettings settings;
    Options options;
    QCOMPARE(markupStyle(options), MarkupStyle::Classic); // the default
    setMarkupStyle(options, MarkupStyle::Html5);
    QCOMPARE(options.text(MarkupStyleKey), QStringLiteral("html5"));
    QCOMPARE(markupStyle(options), MarkupStyle::Html5);
    setMarkupStyle(options, MarkupStyle::Classic);
    QCOMPARE(options.text(MarkupStyleKey), QStringLiteral("classic"));
    options.setValue(MarkupStyleKey, QStringLiteral("something else"));
    QCOMPARE(markupStyle(options), MarkupStyle::Classic);
    // What a preferences page lists, the default first.
    const QList<MarkupStyleChoice> choices = markupStyleChoices();
    QCOMPARE(choices.size(), 2);
    QCOMPARE(choices[0].style, MarkupStyle::Classic);
    QCOMPARE(choices[0].caption, QStringLiteral("Classic"));
    QCOMPARE(choices[1].style, MarkupStyle::Html5);
    QCOMPARE(choices[1].caption, QStringLiteral("HTML5"));
}

QTEST_GUILESS_MAIN(TestMarkup)
#include "tst_markup.moc"
