// SPDX-License-Identifier: GPL-3.0-or-later
// A file's path as a page refers to it: a URL reference that never breaks the tag it is
// written into and names the same file.
#include "core/tags/filereference.h"

#include <QTest>

class TestFileReference : public QObject {
    Q_OBJECT
private slots:
    void encoding_data();
    void encoding();
    void relative_data();
    void relative();
};

// Characters that need nothing, and valid UTF-8 letters beyond ASCII, stay as text; blanks,
// quotes, markup, control characters, "%", "#" and "?" become upper-case %XX escapes; bytes that
// are not valid UTF-8 are escaped one byte at a time.
void TestFileReference::encoding_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("reference");
    // What needs nothing stays exactly as it was.
    QTest::newRow("plain") << QByteArray("images/logo.gif") << "images/logo.gif";
    QTest::newRow("letters beyond ASCII") << QByteArray("caf\xc3\xa9.png") << "café.png";
    QTest::newRow("blank") << QByteArray("my picture.gif") << "my%20picture.gif";
    QTest::newRow("leading blank") << QByteArray(" a.gif") << "%20a.gif";
    // With the blanks and "=" escaped, the path stays a single token and cannot add an attribute
    // to the tag around it, while the parentheses are left as they are.
    QTest::newRow("event handler")
        << QByteArray("x onerror=alert(1) y.gif") << "x%20onerror%3Dalert(1)%20y.gif";
    QTest::newRow("markup") << QByteArray("a b\"c<d>&e.png") << "a%20b%22c%3Cd%3E%26e.png";
    QTest::newRow("new line and tab") << QByteArray("a\nb\tc.gif") << "a%0Ab%09c.gif";
    // The percent sign itself is escaped, so "%41" in a file name is not read as an escape, and
    // the reference still names the file "%41.png".
    QTest::newRow("percent") << QByteArray("%41.png") << "%2541.png";
    QTest::newRow("quote, backquote, hash, question")
        << QByteArray("it's`#?.gif") << "it%27s%60%23%3F.gif";
    // A byte that is not UTF-8 is escaped as that exact byte, so the reference names the same file
    // and not a file named with a replacement character.
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.png") << "caf%E9.png";
    QTest::newRow("cut-off sequence") << QByteArray("a\xc3") << "a%C3";
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf.gif") << "%C0%AF.gif";
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80.gif") << "%ED%A0%80.gif";
    QTest::newRow("delete") << QByteArray("a\x7f.gif") << "a%7F.gif";
}

void TestFileReference::encoding() {
    QFETCH(QByteArray, path);
    // QTEST compares the result with the current row's "reference" column.
    QTEST(urlReference(path), "reference");
}

// The reference is built from the page's folder: for "elsewhere", /site/pages and
// /site/images/pic.gif share /site, so one "../" is followed by "images/pic.gif"; for "far away",
// the folder /srv/www/site shares nothing but the root, so three "../" come first.
void TestFileReference::relative_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("reference");
    QTest::newRow("beside") << QByteArray("/site/pic.gif") << QByteArray("/site/index.html")
                            << "pic.gif";
    QTest::newRow("below") << QByteArray("/site/sub/pic.gif") << QByteArray("/site/index.html")
                           << "sub/pic.gif";
    QTest::newRow("elsewhere") << QByteArray("/site/images/pic.gif")
                               << QByteArray("/site/pages/index.html") << "../images/pic.gif";
    QTest::newRow("far away") << QByteArray("/home/me/pic.gif")
                              << QByteArray("/srv/www/site/index.html")
                              << "../../../home/me/pic.gif";
    // A folder whose name only begins like the page's folder is another folder.
    QTest::newRow("look-alike folder")
        << QByteArray("/site2/pic.gif") << QByteArray("/site/index.html") << "../site2/pic.gif";
    // Folders are compared case by case, so /SITE is a different folder from /site.
    QTest::newRow("letter case counts")
        << QByteArray("/SITE/pic.gif") << QByteArray("/site/index.html") << "../SITE/pic.gif";
    // "." and ".." parts and doubled slashes are resolved before the paths are compared:
    // /site/./a/../pic.gif is /site/pic.gif, and //site//index.html lies in /site.
    QTest::newRow("dots and doubled slashes")
        << QByteArray("/site/./a/../pic.gif") << QByteArray("//site//index.html") << "pic.gif";
    // Each part of the path is escaped on its own, and the slashes between the parts are kept.
    QTest::newRow("each part encoded") << QByteArray("/site/my pics/a&b.gif")
                                       << QByteArray("/site/index.html") << "my%20pics/a%26b.gif";
}

void TestFileReference::relative() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, page);
    QTEST(relativeReference(file, page), "reference");
}

// There are no widgets here, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestFileReference)
#include "tst_filereference.moc"
