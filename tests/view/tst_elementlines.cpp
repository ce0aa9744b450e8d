// SPDX-License-Identifier: GPL-3.0-or-later
// Which element each line of a page belongs to, as the preview finds it in the browser's
// document: the first element starting on the line, else the innermost one still open.
#include "core/view/elementlines.h"

#include <QTest>

class TestElementLines : public QObject {
    Q_OBJECT
private slots:
    void lineBelongsTo_data();
    void lineBelongsTo();
};

void TestElementLines::lineBelongsTo_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected"); // "name ordinal", or "" for none

    const QString page = QStringLiteral("<html>\n<body>\n<p>one</p>\n<p>two</p>\n</body>\n</html>");
    QTest::newRow("the element starting on the line") << page << 4 << "p 1";
    QTest::newRow("the page's first line") << page << 1 << "html 0";
    QTest::newRow("an end tag's line: the element still open") << page << 5 << "body 0";
    QTest::newRow("a line past the end") << page << 7 << "";
    QTest::newRow("text inside a paragraph") << "<p>Some\ntext here\n</p>" << 2 << "p 0";
    QTest::newRow("after every element ended") << "<p>Some</p>\nafter" << 2 << "";
    QTest::newRow("the first of several tags on a line")
        << "<p><b>x</b></p>\n<p><i>y" << 2 << "p 1";
    QTest::newRow("an unclosed list item ends at the next")
        << "<ul>\n<li>a\n<li>b\ntext\n</ul>" << 4 << "li 1";
    QTest::newRow("a void element holds nothing")
        << "<div>\n<img src=x>\ntext\n</div>" << 3 << "div 0";
    // Tags inside a comment or inside a script's text are not counted, so the first real p is
    // still "p 0".
    QTest::newRow("no tag counted in a comment") << "<!-- <p> and\n<p> -->\n<p>real" << 3 << "p 0";
    QTest::newRow("no tag counted in a script")
        << "<script>\nvar s = '<p>';\n</script>\n<p>x" << 4 << "p 0";
    QTest::newRow("the script's own lines")
        << "<script>\nvar s = '<p>';\n</script>" << 2 << "script 0";
    QTest::newRow("names in any case count as one") << "<P>a\n<p>b\n<DIV>" << 2 << "p 1";
    QTest::newRow("a tag across lines") << "<a\n href=x>link</a>\n<a href=y>" << 3 << "a 1";
    QTest::newRow("inside a tag across lines") << "<a\n href=x>link</a>" << 2 << "a 0";
    QTest::newRow("CR and CR LF breaks") << "<p>a\r<p>b\r\n<p>c\n<p>d" << 3 << "p 2";
    QTest::newRow("a stray end tag ends nothing") << "<div>\n</span>\ntext" << 3 << "div 0";
    QTest::newRow("an end tag ends what is inside too")
        << "<div>\n<span><b>x\n</div>\ntext" << 4 << "";
}

void TestElementLines::lineBelongsTo() {
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(QString, expected);
    // read builds the places for the whole page, and the line number then picks one of them.
    const ElementPlace place = ElementLines::read(page).at(line);
    const QString seen =
        place.valid() ? QStringLiteral("%1 %2").arg(place.name).arg(place.ordinal) : QString();
    QCOMPARE(seen, expected);
}

QTEST_APPLESS_MAIN(TestElementLines)
#include "tst_elementlines.moc"
