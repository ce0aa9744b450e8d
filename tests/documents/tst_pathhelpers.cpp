// SPDX-License-Identifier: GPL-3.0-or-later
// The path helpers, as one table of cases each.
#include "core/documents/pathhelpers.h"

#include <QTest>

// Each test slot is table-driven: QTest runs the matching _data slot first, then calls the test
// once per row with that row's columns fetched by name.
class TestPathHelpers : public QObject {
    Q_OBJECT
private slots:
    void helpers_data();
    void helpers();
    void stripImagePath_data();
    void stripImagePath();
    void commandLinePaths_data();
    void commandLinePaths();
};

void TestPathHelpers::helpers_data() {
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The helper column names which function a row exercises, so the extension, folder and
    // file-name cases can share one table and one test body.
    auto row = [](const char *name, const char *helper, const QString &in, const QString &out) {
        QTest::newRow(name) << QString::fromLatin1(helper) << in << out;
    };
    row("ext upper case", "ext", QStringLiteral("Page.HTML"), QStringLiteral("html"));
    row("ext two dots", "ext", QStringLiteral("photo.small.gif"), QStringLiteral("gif"));
    // Only the part after the last dot counts, so "logo.b.gif" gives "gif" and never "b".
    row("ext one-letter part", "ext", QStringLiteral("logo.b.gif"), QStringLiteral("gif"));
    // With no dot, the whole name comes back lower-cased rather than empty.
    row("ext none", "ext", QStringLiteral("README"), QStringLiteral("readme"));
    // A dot at the very end leaves nothing after it, so the result is empty.
    row("ext trailing dot", "ext", QStringLiteral("name."), QString());
    row("ext empty", "ext", QString(), QString());
    row("ext in a path", "ext", QStringLiteral("/site/Logo.GIF"), QStringLiteral("gif"));
    row("path of a file", "path", QStringLiteral("/site/images/logo.gif"),
        QStringLiteral("/site/images/"));
    row("path ending in /", "path", QStringLiteral("/site/"), QStringLiteral("/site/"));
    // Without any slash the folder part is the input itself, not an empty string.
    row("path without /", "path", QStringLiteral("page.htm"), QStringLiteral("page.htm"));
    // Leading blanks are trimmed before cutting at the last slash: "  /site/a.htm" gives "/site/".
    row("path trimmed", "path", QStringLiteral("  /site/a.htm"), QStringLiteral("/site/"));
    // With no slash the input is returned untouched, blanks included, unlike the trimmed case
    // above.
    row("path blank kept", "path", QStringLiteral(" page "), QStringLiteral(" page "));
    row("file of a path", "file", QStringLiteral("/site/images/logo.gif"),
        QStringLiteral("logo.gif"));
    row("file ending in /", "file", QStringLiteral("/site/"), QStringLiteral("/site/"));
    // Blanks alone after the last slash count as no file name, so the input comes back whole and
    // untrimmed.
    row("file only blanks after /", "file", QStringLiteral("/site/  "), QStringLiteral("/site/  "));
    row("file without / trimmed", "file", QStringLiteral("  page.htm "),
        QStringLiteral("page.htm"));
    row("file with blanks inside", "file", QStringLiteral("/my site/my page.htm"),
        QStringLiteral("my page.htm"));
}

void TestPathHelpers::helpers() {
    QFETCH(QString, helper);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Any helper name other than "ext" or "path" falls through to gsGetFileOnly, so a misspelt
    // helper name in a row tests the file-name helper.
    const QString result = helper == QLatin1String("ext")    ? gsGetFileExtension(input)
                           : helper == QLatin1String("path") ? gsGetPathOnly(input)
                                                             : gsGetFileOnly(input);
    QCOMPARE(result, expected);
}

void TestPathHelpers::stripImagePath_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    // An image inside the page's folder becomes relative to it: "/site/images/logo.gif" against
    // "/site/index.html" gives "images/logo.gif".
    QTest::newRow("below the page")
        << QStringLiteral("/site/images/logo.gif") << QStringLiteral("/site/index.html")
        << QStringLiteral("images/logo.gif");
    // Another folder on a file system where letter case counts: a relative path would name
    // a file that is not there.
    QTest::newRow("other letter case is another folder")
        << QStringLiteral("/SITE/images/logo.gif") << QStringLiteral("/site/index.html")
        << QStringLiteral("logo.gif");
    QTest::newRow("beside the page")
        << QStringLiteral("/site/logo.gif") << QStringLiteral("/site/index.html")
        << QStringLiteral("logo.gif");
    QTest::newRow("other folder") << QStringLiteral("/pictures/logo.gif")
                                  << QStringLiteral("/site/index.html")
                                  << QStringLiteral("logo.gif");
    // The page's folder appearing further inside the path is not the page's folder.
    QTest::newRow("folder name inside the path")
        << QStringLiteral("/x/site/a.gif") << QStringLiteral("/site/index.html")
        << QStringLiteral("a.gif");
    // A caption that is not a file path has no folder to be relative to, so only the file name is
    // kept.
    QTest::newRow("new document") << QStringLiteral("/site/images/logo.gif")
                                  << QStringLiteral("Tollivane:3") << QStringLiteral("logo.gif");
    // An image path that starts with such a caption is still cut to its file name; the caption is
    // never used as a folder.
    QTest::newRow("new document, caption-like path")
        << QStringLiteral("Tollivane:3/logo.gif") << QStringLiteral("Tollivane:3")
        << QStringLiteral("logo.gif");
    QTest::newRow("no document") << QStringLiteral("/site/logo.gif") << QString()
                                 << QStringLiteral("logo.gif");
    // A path ending in a slash has no file name, so the result is empty.
    QTest::newRow("the folder itself")
        << QStringLiteral("/site/") << QStringLiteral("/site/a.htm") << QString();
    QTest::newRow("blanks in names")
        << QStringLiteral("/my site/my images/a b.gif") << QStringLiteral("/my site/index.html")
        << QStringLiteral("my images/a b.gif");
}

void TestPathHelpers::stripImagePath() {
    QFETCH(QString, image);
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(gsStripImagePath(image, caption), expected);
}

void TestPathHelpers::commandLinePaths_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative") << QStringLiteral("page.html") << QStringLiteral("/home/u/page.html");
    // The argument is resolved against "/home/u" and its dot parts are removed:
    // "/home/u/../site/./a.htm" becomes "/home/site/a.htm".
    QTest::newRow("dots") << QStringLiteral("../site/./a.htm")
                          << QStringLiteral("/home/site/a.htm");
    QTest::newRow("absolute") << QStringLiteral("/srv/x.html") << QStringLiteral("/srv/x.html");
    // A leading dash is kept as part of a file name and never read as an option.
    QTest::newRow("looks like an option")
        << QStringLiteral("-reverse") << QStringLiteral("/home/u/-reverse");
    QTest::newRow("blank and quote")
        << QStringLiteral("my \"page\".html") << QStringLiteral("/home/u/my \"page\".html");
}

void TestPathHelpers::commandLinePaths() {
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    // The base folder is passed in explicitly, so the expected paths do not depend on the test's
    // working directory.
    QCOMPARE(absolutePathFrom(argument, QStringLiteral("/home/u")), expected);
}

// The slots run without an application object being created.
QTEST_APPLESS_MAIN(TestPathHelpers)
#include "tst_pathhelpers.moc"
