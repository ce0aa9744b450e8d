// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview serves: the addresses of pages and their files under the program's own
// scheme, and a page's text as the bytes and content type its saved file would have.
#include "core/preview/pagesnapshot.h"
#include "core/preview/previewurl.h"

#include <QTest>

// Registering PageFormat lets the data rows hold it as a column and lets QFETCH take it back out.
Q_DECLARE_METATYPE(PageFormat)

class TestPageSource : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each _data slot first and then calls the test of the same name once per row it
    // adds.
    void relativeNamesResolveInThePagesFolder_data();
    void relativeNamesResolveInThePagesFolder();
    void otherAddressesAreNotLocalFiles();
    void pageBytesInItsOwnEncoding_data();
    void pageBytesInItsOwnEncoding();
};

void TestPageSource::relativeNamesResolveInThePagesFolder_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reference"); // as written in the page
    QTest::addColumn<QString>("file");      // the local file it names
    QTest::addColumn<QString>("outside");   // the address the user's browser is given

    QTest::newRow("a picture beside the page") << "/site/index.html"
                                               << "dot.png"
                                               << "/site/dot.png"
                                               << "file:///site/dot.png";
    QTest::newRow("a folder down") << "/site/index.html"
                                   << "css/look.css"
                                   << "/site/css/look.css"
                                   << "file:///site/css/look.css";
    QTest::newRow("a folder up") << "/site/sub/a.html"
                                 << "../img/x.png"
                                 << "/site/img/x.png"
                                 << "file:///site/img/x.png";
    QTest::newRow("from the root") << "/site/sub/a.html"
                                   << "/style.css"
                                   << "/style.css"
                                   << "file:///style.css";
    // The local path keeps #, % and blanks as written. The outside address escapes # as %23 and %
    // as %25, because in a URL they would start a fragment or an escape; blanks show unescaped in
    // toString's default form.
    QTest::newRow("blanks, # and % in names") << "/my site/#1 100%/index.html"
                                              << "a b.png"
                                              << "/my site/#1 100%/a b.png"
                                              << "file:///my site/%231 100%25/a b.png";
    // Letters beyond ASCII stay readable both in the path and in the outside address.
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("/sité/ünï.html") << "ö.css" << QStringLiteral("/sité/ö.css")
        << QStringLiteral("file:///sité/ö.css");
    // The query and fragment name no part of the file, so the path drops them, but the browser
    // still gets them.
    QTest::newRow("a link with its query and fragment") << "/site/index.html"
                                                        << "other.html?x=1#part"
                                                        << "/site/other.html"
                                                        << "file:///site/other.html?x=1#part";
}

void TestPageSource::relativeNamesResolveInThePagesFolder() {
    QFETCH(QString, page);
    QFETCH(QString, reference);
    QFETCH(QString, file);
    QFETCH(QString, outside);
    // The path first goes to the preview's scheme and must come back unchanged. Only then is the
    // reference resolved against it with QUrl::resolved, so "../img/x.png" from /site/sub/a.html
    // gives /site/img/x.png.
    const QUrl pageUrl = previewUrl(page);
    QCOMPARE(previewPath(pageUrl), page);
    const QUrl resolved = pageUrl.resolved(QUrl(reference));
    QCOMPARE(previewPath(resolved), file);
    QCOMPARE(outsideUrl(resolved).toString(), outside);
}

void TestPageSource::otherAddressesAreNotLocalFiles() {
    // None of these addresses maps to a preview path, so outsideUrl must hand each one back as it
    // came.
    for (const char *address : {"https://example.org/a.html", "file:///site/a.html",
                                "tollivane://other/site/a.html", "mailto:someone@example.org"}) {
        const QUrl url(QString::fromLatin1(address));
        // The address doubles as the failure message, naming the row that failed.
        QVERIFY2(previewPath(url).isEmpty(), address);
        QCOMPARE(outsideUrl(url), url);
    }
}

namespace {
// With the defaults, the charset is empty and no byte order mark is asked for.
PageFormat format(PageFormat::Encoding encoding, const QByteArray &charset = {},
                  bool mark = false) {
    PageFormat f;
    f.encoding = encoding;
    f.charset = charset;
    f.byteOrderMark = mark;
    return f;
}
} // namespace

void TestPageSource::pageBytesInItsOwnEncoding_data() {
    using E = PageFormat::Encoding;
    QTest::addColumn<PageFormat>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("type");

    // é becomes the two UTF-8 bytes C3 A9.
    QTest::newRow("UTF-8") << format(E::Utf8) << QStringLiteral("café") << QByteArray("caf\xc3\xa9")
                           << QByteArray("text/html;charset=utf-8");
    // With the mark asked for, EF BB BF comes before the text.
    QTest::newRow("UTF-8 with its mark")
        << format(E::Utf8, {}, true) << QStringLiteral("é") << QByteArray("\xef\xbb\xbf\xc3\xa9")
        << QByteArray("text/html;charset=utf-8");
    // In Windows-1252, é is the single byte E9 and € is 80.
    QTest::newRow("Windows-1252") << format(E::SingleByte, "Windows-1252") << QStringLiteral("é€")
                                  << QByteArray("\xe9\x80")
                                  << QByteArray("text/html;charset=windows-1252");
    QTest::newRow("ISO-8859-2") << format(E::SingleByte, "ISO-8859-2") << QStringLiteral("ł")
                                << QByteArray("\xb3") << QByteArray("text/html;charset=iso-8859-2");
    // → is U+2192, which Windows-1252 lacks, so it goes out as the numeric reference 8594 instead
    // of being lost.
    QTest::newRow("a character the set lacks, as saving writes it")
        << format(E::SingleByte, "Windows-1252") << QStringLiteral("→") << QByteArray("&#8594;")
        << QByteArray("text/html;charset=windows-1252");
    // The mark FF FE comes first, then each unit low byte first. The length 6 is given because the
    // zero bytes would otherwise end the literal.
    QTest::newRow("UTF-16LE") << format(E::Utf16Le, {}, true) << QStringLiteral("a\n")
                              << QByteArray("\xff\xfe"
                                            "a\0\n\0",
                                            6)
                              << QByteArray("text/html;charset=utf-16le");
    // The page is re-encoded as UTF-8 without its mark, and the content type says utf-8 to match.
    QTest::newRow("UTF-32, which browsers cannot read, as UTF-8")
        << format(E::Utf32Le, {}, true) << QStringLiteral("é") << QByteArray("\xc3\xa9")
        << QByteArray("text/html;charset=utf-8");
    // CR LF, LF and a lone CR each pass through unchanged.
    QTest::newRow("each line end kept")
        << format(E::Utf8) << QStringLiteral("a\r\nb\nc\rd") << QByteArray("a\r\nb\nc\rd")
        << QByteArray("text/html;charset=utf-8");
}

void TestPageSource::pageBytesInItsOwnEncoding() {
    QFETCH(PageFormat, format);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, type);
    // The snapshot must agree with the saved file on both its bytes and its declared type.
    const PageSnapshot snapshot = makePageSnapshot(text, format);
    QCOMPARE(snapshot.bytes, bytes);
    QCOMPARE(snapshot.contentType, type);
}

// No QApplication is made here, so these functions must work without one.
QTEST_APPLESS_MAIN(TestPageSource)
#include "tst_pagesource.moc"
