// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a page: HTML Tidy's messages in the page's own lines and columns, and the local
// files that the page names and that are not there.
#include "core/check/pagecheck.h"
#include "core/check/references.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {
// Each problem as "line:column: severity: message".
QStringList described(const QList<PageProblem> &problems) {
    // Keeps the order in which checkPage reports its problems, so each QCOMPARE/QTEST against an
    // expected list checks the order as well as the text; severityName turns the severity into the
    // word between the second and third colon.
    QStringList lines;
    for (const PageProblem &p : problems)
        lines << QStringLiteral("%1:%2: %3: %4")
                     .arg(p.line)
                     .arg(p.column)
                     .arg(severityName(p.severity), p.message);
    return lines;
}

// A page of old-style lines around body, which goes between BODY's tags.
QString page(const QString &body) {
    return QStringLiteral("<HTML>\r\n<HEAD><TITLE>A page</TITLE></HEAD>\r\n<BODY>\r\n") + body +
           QStringLiteral("\r\n</BODY>\r\n</HTML>\r\n");
}

// Creates any missing parent folders first, so a name like "pics/a.gif" works. If open fails,
// QVERIFY records the failure and returns from this helper only; the calling test goes on.
void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// Each data row is checked in a fresh temporary folder, and nothing is shared between slots.
class TestPageCheck : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void columnsCountAsTheEditorCounts();
    void targets_data();
    void targets();
    void aStoppedCheckEndsEarly();
    void checksRunOnSeveralThreadsAtOnce();
};

// Columns: the page text; the files to create, relative to the page's folder; whether the page
// counts as saved, which decides if a folder is passed to checkPage; and the expected lines in
// described's form.
void TestPageCheck::problems_data() {
    QTest::addColumn<QString>("text"); // %FOLDER% stands for the page's folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("expected");
    // An empty file list for rows whose references must not be found on disk, or that are not
    // looked for.
    const QStringList none;

    // Line 4 is the first line of the body.
    QTest::newRow("an element never closed")
        << page(QStringLiteral("<P>Some <B>bold text</P>")) << none << false
        << QStringList{"4:9: warning: missing </b> before </p>"};
    // "<P>Some text" fills indexes 0 to 11, so "</I>" starts at index 12, which is column 13.
    QTest::newRow("a stray end tag")
        << page(QStringLiteral("<P>Some text</I></P>")) << none << false
        << QStringList{"4:13: warning: discarding unexpected </i>"};
    // Tidy takes the word after the blank for an attribute of its own.
    QTest::newRow("an unquoted value with a blank")
        << page(QStringLiteral("<IMG SRC=my picture.gif ALT=\"x\">")) << none << false
        << QStringList{"4:1: warning: <img> proprietary attribute \"picture.gif\""};
    // An unknown element gives three messages: the error at its start tag, then the discarding of
    // each tag. "</BLURB>" starts after the 8 characters "<BLURB>x", so it is at column 9.
    QTest::newRow("an element Tidy does not know is an error")
        << page(QStringLiteral("<BLURB>x</BLURB>")) << none << false
        << QStringList{"4:1: error: <blurb> is not recognized!",
                       "4:1: warning: discarding unexpected <blurb>",
                       "4:9: warning: discarding unexpected </blurb>"};
    QTest::newRow("old-style markup without a DOCTYPE is no HTML 5 problem")
        << page(QStringLiteral("<CENTER><FONT FACE=\"Arial\" COLOR=red>x</FONT></CENTER>")) << none
        << false << QStringList{};
    QTest::newRow("with an HTML 5 DOCTYPE it is")
        << QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head>\n"
                          "<body><font color=red>x</font></body></html>\n")
        << none << false << QStringList{"3:7: warning: <font> element removed from HTML5"};
    // Only blanks and line breaks: the check yields no message at all.
    QTest::newRow("an empty page")
        << QStringLiteral("\r\n  \r\n") << none << false << QStringList{};

    // A missing file is reported at the first character of the value inside its quotes. Here that
    // is column 11, after the 10 characters of `<IMG SRC="`.
    QTest::newRow("a missing picture")
        << page(QStringLiteral("<IMG SRC=\"images/logo.gif\" ALT=\"logo\">")) << none << true
        << QStringList{"4:11: error: file not found: images/logo.gif"};
    QTest::newRow("a present picture")
        << page(QStringLiteral("<IMG SRC=\"images/logo.gif\" ALT=\"logo\">"))
        << QStringList{"images/logo.gif"} << true << QStringList{};
    // With saved false the folder passed is a null QString, and references are not resolved at
    // all, even though the file is absent.
    QTest::newRow("a never-saved page's references are not looked for")
        << page(QStringLiteral("<IMG SRC=\"images/logo.gif\" ALT=\"logo\">")) << none << false
        << QStringList{};
    // Covers http, https, mailto, a protocol-relative "//" address, javascript and a data:
    // picture. None of them gives a not-found error, although the folder is empty.
    QTest::newRow("web addresses are never looked for")
        << page(QStringLiteral(
               "<A HREF=\"http://tollivane.invalid/a.html\">a</A>"
               "<A HREF=\"https://tollivane.invalid/\">b</A><A "
               "HREF=\"mailto:x@tollivane.invalid\">c</A>"
               "<A HREF=\"//tollivane.invalid/d.html\">d</A><A HREF=\"javascript:void(0)\">e</A>"
               "<IMG SRC=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" ALT=\"\">"))
        << none << true << QStringList{};
    // The first address points into the temporary folder once %FOLDER% is replaced, and the file
    // exists. The second is percent-decoded ("%20" becomes a blank) before it is looked for. The
    // error text shows the decoded path, at column 10 after `<A HREF="`.
    QTest::newRow("file: addresses are")
        << page(QStringLiteral("<A HREF=\"file://%FOLDER%/here.html\">a</A>\r\n"
                               "<A HREF=\"file:///tollivane-nowhere/gone%20away.html\">b</A>"))
        << QStringList{"here.html"} << true
        << QStringList{"5:10: error: file not found: /tollivane-nowhere/gone away.html"};
    QTest::newRow("fragments and queries")
        << page(QStringLiteral(
               "<A HREF=\"#top\">a</A> <A HREF=\"?q=1\">b</A>\r\n"
               "<A HREF=\"other.html#part\">c</A> <A HREF=\"a%20b.html?x=1\">d</A>\r\n"
               "<A HREF=\"gone.html#part\">e</A>"))
        << QStringList{"other.html", "a b.html"} << true
        << QStringList{"6:10: error: file not found: gone.html"};
    // A path starting with "/" is not looked for, even in a saved page.
    QTest::newRow("paths from the server's root are not looked for")
        << page(QStringLiteral("<IMG SRC=\"/images/logo.gif\" ALT=\"\">")) << none << true
        << QStringList{};
    // BACKGROUND on BODY is a reference too: its unquoted value starts after the 17 characters of
    // "<BODY BACKGROUND=", at column 18. The backslash path finds the created pics/a.gif, and Tidy
    // only warns about it. "&amp;" is decoded to "&" before lookup.
    QTest::newRow("unquoted, in capitals, with a backslash and a character reference")
        << QStringLiteral(
               "<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY BACKGROUND=back.gif>\r\n"
               "<IMG SRC=pics\\a.gif ALT=\"\">\r\n<A HREF=\"r&amp;d.html\">x</A>\r\n"
               "</BODY>\r\n</HTML>\r\n")
        << QStringList{"pics/a.gif"} << true
        << QStringList{"3:18: error: file not found: back.gif",
                       "4:1: warning: <img> converting backslash in URI to slash",
                       "5:10: error: file not found: r&d.html"};
    // Each srcset candidate is reported at its own column, without its descriptor. "b.gif" starts
    // at index 35, which is column 36. "c.gif" follows "2x," with no blank and starts at index 44,
    // which is column 45; the comma alone still splits candidates.
    QTest::newRow("each candidate of a srcset")
        << page(QStringLiteral("<IMG SRC=\"a.gif\" SRCSET=\"a.gif 1x, b.gif 2x,c.gif\" ALT=\"\">"))
        << QStringList{"a.gif"} << true
        << QStringList{"4:36: error: file not found: b.gif", "4:45: error: file not found: c.gif"};
    // With a web BASE, relative values are not resolved locally, so the absent gone.gif gives no
    // error.
    QTest::newRow("under a BASE on the web nothing relative is looked for")
        << QStringLiteral("<HTML><HEAD><TITLE>t</TITLE><BASE HREF=\"http://tollivane.invalid/\">"
                          "</HEAD>\n<BODY><IMG SRC=\"gone.gif\" ALT=\"\"></BODY></HTML>\n")
        << none << true << QStringList{};
    // Relative values resolve against BASE's folder "sub". here.gif is found as sub/here.gif.
    // gone.gif is reported although a gone.gif exists beside the page, because the page's own
    // folder is not used. The message shows the value as written.
    QTest::newRow("a local BASE is where relative paths start")
        << QStringLiteral("<HTML><HEAD><TITLE>t</TITLE><BASE HREF=\"sub/index.html\">"
                          "</HEAD>\n<BODY><IMG SRC=\"here.gif\" ALT=\"\"><IMG SRC=\"gone.gif\" "
                          "ALT=\"\"></BODY></HTML>\n")
        << QStringList{"sub/here.gif", "gone.gif"} << true
        << QStringList{"2:44: error: file not found: gone.gif"};
    // Text that looks like an attribute inside a comment, a SCRIPT body or plain text gives no
    // not-found error.
    QTest::newRow("values in comments, scripts and text are not references")
        << page(QStringLiteral(
               "<!-- <IMG SRC=\"gone.gif\"> -->\r\n<SCRIPT>x = '<a href=\"gone.html\">'"
               "</SCRIPT>\r\nsrc=\"gone.gif\""))
        << none << true << QStringList{};
}

// The files are created before %FOLDER% is replaced, and the folder is removed when the slot ends.
void TestPageCheck::problems() {
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    for (const QString &file : files)
        touch(folder.filePath(file));
    text.replace(QStringLiteral("%FOLDER%"), folder.path());
    // A null QString for an unsaved page is what turns reference lookup off.
    const QList<PageProblem> problems = checkPage(text, saved ? folder.path() : QString());
    QTEST(described(problems), "expected");
}

// A page read from a file with a byte order mark, CR LF breaks, tabs, accents and a character
// outside the BMP, and the same text as the editor could hold it, the mark kept.
void TestPageCheck::columnsCountAsTheEditorCounts() {
    const QStringList lines = {
        QStringLiteral("<HTML><HEAD><TITLE>\u00e9t\u00e9</TITLE></HEAD><BODY>\t</I>"),
        QStringLiteral("\t<P>\u00e9 \u00fc \U0001F600\t<B>x</P>"),
        QStringLiteral("\t\u00f1 \U0001F600 <IMG SRC=\"\u00f1 \U0001F600/x.gif\" ALT=\"\">"),
        QStringLiteral("</BODY></HTML>"),
    };
    QTemporaryDir folder;
    // The same lines are checked once without and once with a leading U+FEFF.
    for (const bool mark : {false, true}) {
        const QString text = (mark ? QStringLiteral("\uFEFF") : QString()) +
                             lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        const int shift = mark ? 1 : 0; // the mark is a character of line 1
        const QStringList expected = {
            QStringLiteral("1:%1: warning: discarding unexpected </i>")
                .arg(lines[0].indexOf(QStringLiteral("</I>")) + 1 + shift),
            QStringLiteral("2:%1: warning: missing </b> before </p>")
                .arg(lines[1].indexOf(QStringLiteral("<B>")) + 1),
            QStringLiteral("3:%1: warning: inserting implicit <b>")
                .arg(lines[2].indexOf(QStringLiteral("\u00f1")) + 1),
            QStringLiteral("3:%1: warning: <img> escaping malformed URI reference")
                .arg(lines[2].indexOf(QStringLiteral("<IMG")) + 1),
            QStringLiteral("3:%1: warning: <img> illegal characters found in URI")
                .arg(lines[2].indexOf(QStringLiteral("<IMG")) + 1),
            QStringLiteral("3:%1: error: file not found: \u00f1 \U0001F600/x.gif")
                .arg(lines[2].indexOf(QStringLiteral("\u00f1 \U0001F600/")) + 1),
        };
        QCOMPARE(described(checkPage(text, folder.path())), expected);
    }
}

// localTarget yields the absolute local path a value names, or an empty string when the value is
// not looked for.
void TestPageCheck::targets_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("target"); // under /site/pages; empty: not looked for
    QTest::newRow("relative") << "a.gif"
                              << ""
                              << "/site/pages/a.gif";
    QTest::newRow("up a folder") << "../img/a.gif"
                                 << ""
                                 << "/site/img/a.gif";
    QTest::newRow("blanks around") << "  a.gif\t"
                                   << ""
                                   << "/site/pages/a.gif";
    // A trailing slash is dropped: a folder resolves to its path without it.
    QTest::newRow("a folder") << "sub/"
                              << ""
                              << "/site/pages/sub";
    QTest::newRow("percent-escapes") << "%C3%A9t%C3%A9.gif"
                                     << ""
                                     << "/site/pages/\u00e9t\u00e9.gif";
    QTest::newRow("a query and a fragment") << "a.html?x=1#y"
                                            << ""
                                            << "/site/pages/a.html";
    // A file: address on "localhost" is a local path, and percent-escapes are decoded.
    QTest::newRow("file: on localhost") << "file://localhost/tmp/a%20b.gif"
                                        << ""
                                        << "/tmp/a b.gif";
    // Any other host in a file: address gives an empty result.
    QTest::newRow("file: on another host") << "file://server/share/a.gif"
                                           << ""
                                           << "";
    QTest::newRow("FTP") << "ftp://tollivane.invalid/a.gif"
                         << ""
                         << "";
    QTest::newRow("a telephone") << "tel:+4412345"
                                 << ""
                                 << "";
    // An empty value names the page itself and is not looked for.
    QTest::newRow("the page itself") << ""
                                     << ""
                                     << "";
    QTest::newRow("from the server's root") << "/a.gif"
                                            << ""
                                            << "";
    // A relative BASE starts from the page's folder: /site/pages/../other/a.gif becomes
    // /site/other/a.gif.
    QTest::newRow("a folder BASE") << "a.gif"
                                   << "../other/"
                                   << "/site/other/a.gif";
    // A file: BASE naming a file resolves relative values in that file's folder.
    QTest::newRow("a file: BASE") << "a.gif"
                                  << "file:///elsewhere/index.html"
                                  << "/elsewhere/a.gif";
    // An absolute file: value ignores a web BASE.
    QTest::newRow("a web BASE leaves file: alone") << "file:///tmp/a.gif"
                                                   << "https://tollivane.invalid/"
                                                   << "/tmp/a.gif";
}

// The page's folder is always /site/pages, matching the targets given in targets_data.
void TestPageCheck::targets() {
    QFETCH(QString, value);
    QFETCH(QString, base);
    QTEST(localTarget(value, QStringLiteral("/site/pages"), base), "target");
}

// Tidy is told the page has ended: a problem at the end of a long page is never reached.
void TestPageCheck::aStoppedCheckEndsEarly() {
    // An empty body, filled next with a long run of paragraphs.
    QString text = page(QString());
    // 40,000 paragraphs come before the unknown element, so the BLURB problem is near the end of
    // the text.
    text.insert(text.indexOf(QStringLiteral("</BODY>")),
                QStringLiteral("<P>Words, words and more words.</P>\r\n").repeated(40'000) +
                    QStringLiteral("<BLURB>x</BLURB>\r\n"));
    // Without a stop callback the BLURB problem is found, so its absence below can only come from
    // stopping.
    QVERIFY(described(checkPage(text, {})).join(u'\n').contains(u"<blurb>"));
    int asked = 0;
    // The callback returns false on its first two calls and true from the third on; asked counts
    // the calls.
    const QList<PageProblem> stopped = checkPage(text, {}, [&asked] { return ++asked > 2; });
    // At least three calls prove the callback was asked again after its first two answers, and
    // answered true at least once.
    QVERIFY(asked > 2);
    QVERIFY(!described(stopped).join(u'\n').contains(u"<blurb>"));
}

void TestPageCheck::checksRunOnSeveralThreadsAtOnce() {
    QTemporaryDir folder;
    // 200 whole pages joined into one text, each with an unclosed B, a missing gone.gif and a
    // stray end tag.
    const QString text =
        page(QStringLiteral("<P>Some <B>bold</P><IMG SRC=\"gone.gif\">\r\n</I>")).repeated(200);
    // The result of one check on its own is the reference for every concurrent run.
    const QStringList alone = described(checkPage(text, folder.path()));
    // More than 400 lines, which is over two problems per copy of the page.
    QVERIFY(alone.size() > 400);
    // A private pool of 4 threads for 8 jobs, so several checks run at the same time and the rest
    // wait in its queue.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    QList<QStringList> results(8);
    // Each job writes through the reference to its own list element. The list is never resized, so
    // these references stay valid until waitForDone.
    for (QStringList &result : results)
        pool.start([&] { result = described(checkPage(text, folder.path())); });
    // All jobs must finish before their results are read.
    pool.waitForDone();
    for (const QStringList &result : results)
        QCOMPARE(result, alone);
}

// A QCoreApplication is enough here, since no widget is created.
QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
