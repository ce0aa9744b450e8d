// SPDX-License-Identifier: GPL-3.0-or-later
// The page dialogs' rules without any widget: the Quick Start skeleton and its BODY
// attributes, the link history, the border check and the file filters.
#include "core/dialogs/filters.h"
#include "core/dialogs/imagesource.h"
#include "core/dialogs/linkhistory.h"
#include "core/dialogs/quickstart.h"
#include "core/shell/commondialog.h"

#include <QTest>

// Calls the dialogs' core functions directly, with no widget.
class TestDialogRules : public QObject {
    Q_OBJECT
private slots:
    void panelsStartAsTheyLook();
    void bodyAttributes_data();
    void bodyAttributes();
    void skeletonLines();
    void html5Skeleton();
    void linkHistory();
    void borderSpinner();
    void borderCheck_data();
    void borderCheck();
    void imageTag_data();
    void imageTag();
    void filters();
};

// The four panels correspond to BGCOLOR, TEXT, LINK and VLINK, in the order of bodyAttributes'
// output. shown is compared as a raw number, and tag as the text written into the page.
void TestDialogRules::panelsStartAsTheyLook() {
    const auto panels = quickStartPanels();
    const quint32 shown[] = {0x00FFFFFFu, 0x00000000u, 0x00FF0000u, 0x00800080u};
    const char *tags[] = {"#FFFFFF", "#000000", "#0000FF", "#800080"}; // Link: the blue it shows
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(panels[i].shown, shown[i]);
        QCOMPARE(panels[i].tag, QLatin1String(tags[i]));
    }
}

// With no image, BGCOLOR is written and BACKGROUND is not. With an image, BACKGROUND replaces
// BGCOLOR unless both is set. both with no image still writes an empty "BACKGROUND=".
void TestDialogRules::bodyAttributes_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("both");
    QTest::addColumn<QString>("attributes");
    const QString colours = QStringLiteral(" TEXT=#000000 LINK=#0000FF VLINK=#800080");
    QTest::newRow("no image") << QString() << false << QStringLiteral(" BGCOLOR=#FFFFFF") + colours;
    QTest::newRow("image only") << QStringLiteral("/site/a.gif") << false
                                << colours + QStringLiteral(" BACKGROUND=a.gif");
    QTest::newRow("image and both")
        << QStringLiteral("/site/a.gif") << true
        << QStringLiteral(" BGCOLOR=#FFFFFF") + colours + QStringLiteral(" BACKGROUND=a.gif");
    QTest::newRow("both without image")
        << QString() << true
        << QStringLiteral(" BGCOLOR=#FFFFFF") + colours + QStringLiteral(" BACKGROUND=");
    QTest::newRow("blanks are an image")
        << QStringLiteral("  ") << false << colours + QStringLiteral(" BACKGROUND=a.gif");
}

// The tags come from the panels, so the colours expected are the panels' starting tags.
void TestDialogRules::bodyAttributes() {
    QFETCH(QString, image);
    QFETCH(bool, both);
    QFETCH(QString, attributes);
    QuickStartChoices choices;
    choices.image = image;
    choices.both = both;
    const auto panels = quickStartPanels();
    for (int i = 0; i < 4; ++i)
        choices.tags[i] = panels[i].tag;
    // The stripped image is handed in; only whether it is written depends on the choices.
    const QString stripped = image.isEmpty() ? QString() : QStringLiteral("a.gif");
    // The global qualifier is needed because the slot of the same name would otherwise hide the
    // free function.
    QCOMPARE(::bodyAttributes(MarkupStyle::Classic, choices, stripped), attributes);
}

// The title goes in as typed, braces, backslash and angle brackets included, and the attributes
// are appended straight after "<BODY".
void TestDialogRules::skeletonLines() {
    const PageSkeleton page = quickStartPage(MarkupStyle::Classic, QStringLiteral("A {b} \\c <d>"),
                                             QStringLiteral(" X=1"));
    // head followed by tail gives the whole skeleton, split on CR LF.
    const QStringList lines = (page.head + page.tail).split(QStringLiteral("\r\n"));
    const QString blanks(7, QLatin1Char(' '));
    const QStringList expected = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<!-- Created with the Tollivane --> "),
        QStringLiteral("<!--") + blanks + QStringLiteral("http://tollivane.example.com/") + blanks +
            QStringLiteral("--> "),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>A {b} \\c <d></TITLE>"), // the title as typed
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY X=1>"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("</BODY>")};
    QCOMPARE(lines, expected);
    // The caret at the start of line 10.
    QCOMPARE(page.head.split(QStringLiteral("\r\n")).size(), 10);
    QVERIFY(page.head.endsWith(QStringLiteral("\r\n")));
}

// Html5 writes lower-case names with quoted values, so a file name with a blank stays inside its
// attribute.
void TestDialogRules::html5Skeleton() {
    QuickStartChoices choices;
    choices.image = QStringLiteral("/site/far away.jpg");
    const auto panels = quickStartPanels();
    for (int i = 0; i < 4; ++i)
        choices.tags[i] = panels[i].tag;
    const QString attributes =
        ::bodyAttributes(MarkupStyle::Html5, choices, QStringLiteral("far away.jpg"));
    QCOMPARE(attributes, QStringLiteral(" text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" "
                                        "background=\"far away.jpg\""));
    const PageSkeleton page =
        quickStartPage(MarkupStyle::Html5, QStringLiteral("Home"), attributes);
    const QString blanks(7, QLatin1Char(' '));
    const QStringList expected = {QStringLiteral("<!DOCTYPE html>"),
                                  QStringLiteral("<html>"),
                                  QStringLiteral("<!-- Created with the Tollivane --> "),
                                  QStringLiteral("<!--") + blanks +
                                      QStringLiteral("http://tollivane.example.com/") + blanks +
                                      QStringLiteral("--> "),
                                  QStringLiteral("<head>"),
                                  QStringLiteral("<meta charset=\"utf-8\">"),
                                  QStringLiteral("<title>Home</title>"),
                                  QStringLiteral("</head>"),
                                  QStringLiteral("<body") + attributes + QStringLiteral(">"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("</body>"),
                                  QStringLiteral("</html>")};
    QCOMPARE((page.head + page.tail).split(QStringLiteral("\r\n")), expected);
    // The DOCTYPE and meta lines add two to Classic's ten, so the caret is again on the first
    // empty body line.
    QCOMPARE(page.head.split(QStringLiteral("\r\n")).size(), 12); // the caret in the body
}

// Only the texts of the rows are compared; the rows' numbers play no part in linkEntries' result
// here.
void TestDialogRules::linkHistory() {
    const QList<LinkRow> rows = {{0, QStringLiteral("a")},
                                 {3, QStringLiteral("   ")},
                                 {0, QString()},
                                 {0, QStringLiteral(" b ")},
                                 {0, QStringLiteral("a")}};
    // Blank rows are not offered; the rest stay untrimmed, in order, duplicates included.
    QCOMPARE(linkEntries(rows),
             (QStringList{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("a")}));
    // An empty string in the middle is kept as its own row; only one more empty row is appended.
    const QList<LinkRow> rebuilt = linkRows({QStringLiteral("x"), QString(), QStringLiteral("y")});
    QCOMPARE(rebuilt, (QList<LinkRow>{{0, QStringLiteral("x")},
                                      {0, QString()},
                                      {0, QStringLiteral("y")},
                                      {0, QString()}})); // always one empty row at the end
    // An empty history still gives one row, the default LinkRow.
    QCOMPARE(linkRows({}), QList<LinkRow>{LinkRow{}});
    // Classic: the address exactly as typed, attributes added after it included.
    const QString typed = QStringLiteral("a \"b\" <c>");
    // Classic inserts the text unquoted and unescaped, so quotes and brackets pass straight into
    // the tag.
    QCOMPARE(linkStartTag(MarkupStyle::Classic, typed) + linkEndTag(MarkupStyle::Classic),
             QStringLiteral("<A HREF=a \"b\" <c>></A>"));
    QCOMPARE(linkStartTag(MarkupStyle::Html5, QStringLiteral("a.html")) +
                 linkEndTag(MarkupStyle::Html5),
             QStringLiteral("<a href=\"a.html\"></a>"));
}

// Bottom and Top are the spinner's ends: Bottom gives "0", Top gives "10", and position 7 gives
// "3".
void TestDialogRules::borderSpinner() {
    QCOMPARE(BorderSpinner::borderText(BorderSpinner::Bottom), QStringLiteral("0"));
    QCOMPARE(BorderSpinner::borderText(7), QStringLiteral("3"));
    QCOMPARE(BorderSpinner::borderText(BorderSpinner::Top), QStringLiteral("10"));
}

// "=" stands for checkBorder returning no corrected text. toBottom says whether the spinner must
// go to its bottom end.
void TestDialogRules::borderCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("becomes"); // "=" for unchanged
    QTest::addColumn<bool>("toBottom");
    auto row = [](const char *text, const char *becomes, bool toBottom) {
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(becomes)
                            << toBottom;
    };
    // Numbers from 0 to 10 stand as typed, with decimals, a leading plus or a leading point.
    row("0", "=", false);
    row("10", "=", false);
    row("2.5", "=", false);
    row("+3", "=", false);
    row(".5", "=", false);
    // A number above 10 becomes "10", and one below 0 becomes "0", without moving the spinner.
    row("12", "10", false);
    row("10.01", "10", false);
    row("-4", "0", false);
    row("-0.5", "0", false);
    // Text that is not a plain decimal number becomes "0" and sends the spinner to the bottom: an
    // empty text, a lone sign, letters, an exponent, hex or "inf".
    row("", "0", true);
    row("-", "0", true);
    row("abc", "0", true);
    row("1e1", "0", true);
    row("0x5", "0", true);
    row(" 5", "0", true); // a blank would end up inside the tag
    row("inf", "0", true);
}

void TestDialogRules::borderCheck() {
    QFETCH(QString, text);
    QFETCH(QString, becomes);
    QFETCH(bool, toBottom);
    const BorderCheck check = checkBorder(text);
    // value_or maps "no correction" to "=", so one column covers both cases.
    QCOMPARE(check.text.value_or(QStringLiteral("=")), becomes);
    QCOMPARE(check.spinnerToBottom, toBottom);
    // A corrected text passed through the check again needs no further correction.
    if (check.text) // a corrected text passes the check
        QVERIFY(!checkBorder(*check.text).text);
}

// Columns: SRC, ALT and BORDER as typed, then the whole Classic tag expected.
void TestDialogRules::imageTag_data() {
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("tag");
    QTest::newRow("plain") << "logo.gif"
                           << ""
                           << "0"
                           << "<IMG SRC=logo.gif BORDER=0>";
    // An empty source still writes "SRC=", with nothing after it.
    QTest::newRow("no image") << ""
                              << ""
                              << "3"
                              << "<IMG SRC= BORDER=3>";
    // An alternate text that would break the tag is quoted; one typed in quotes stays.
    QTest::newRow("alt with blanks") << "a.gif"
                                     << "our logo"
                                     << "2.5"
                                     << "<IMG SRC=a.gif ALT=\"our logo\" BORDER=2.5>";
    // ALT is omitted only when empty, so a single blank is written, quoted.
    QTest::newRow("blank alt counts") << "a.gif"
                                      << " "
                                      << "0"
                                      << "<IMG SRC=a.gif ALT=\" \" BORDER=0>";
    // "&" is escaped in ALT and the text is quoted; an empty border leaves BORDER out.
    QTest::newRow("alt with markup") << "a.gif"
                                     << "a cat & dog"
                                     << ""
                                     << "<IMG SRC=a.gif ALT=\"a cat &amp; dog\">";
    QTest::newRow("alt typed in quotes") << "a.gif"
                                         << "\"Tom's\""
                                         << ""
                                         << "<IMG SRC=a.gif ALT=\"Tom's\">";
    QTest::newRow("no border") << "a.gif"
                               << ""
                               << ""
                               << "<IMG SRC=a.gif>";
}

void TestDialogRules::imageTag() {
    QFETCH(QString, src);
    QFETCH(QString, alt);
    QFETCH(QString, border);
    QFETCH(QString, tag);
    // All rows use Classic.
    QCOMPARE(imageSourceTag(MarkupStyle::Classic, src, alt, border), tag);
}

// nameFiltersFromFilter gives each entry as its description followed by its patterns in brackets,
// separated by blanks; "*.*" becomes "*".
void TestDialogRules::filters() {
    // Every picture a browser shows, then every file.
    QCOMPARE(
        nameFiltersFromFilter(imageFilter()),
        (QStringList{QStringLiteral("Image Files (*.gif;*.jpg;*.jpeg;*.png;*.apng;*.svg;*.webp;"
                                    "*.avif;*.bmp;*.ico) (*.gif *.jpg *.jpeg *.png *.apng "
                                    "*.svg *.webp *.avif *.bmp *.ico)"),
                     QStringLiteral("All Files (*.*) (*)")}));
    // The description stays; the pattern takes programs without a suffix.
    QCOMPARE(nameFiltersFromFilter(browserFilter()),
             QStringList{QStringLiteral("Application (*.exe) (*)")});
    // With no suffixes, the background filter holds only the bitmap entry.
    QCOMPARE(backgroundFilter({}), QStringLiteral("Bitmap (*.bmp)|*.bmp"));
    // Added suffixes are lower-cased and duplicates dropped, in their first order, in one
    // "Pictures" entry after the bitmap entry.
    QCOMPARE(
        backgroundFilter({QStringLiteral("png"), QStringLiteral("JPG"), QStringLiteral("png")}),
        QStringLiteral("Bitmap (*.bmp)|*.bmp|Pictures (*.png;*.jpg)|*.png;*.jpg"));
}

// No QApplication is created; none of these checks needs one.
QTEST_APPLESS_MAIN(TestDialogRules)
#include "tst_dialogrules.moc"
