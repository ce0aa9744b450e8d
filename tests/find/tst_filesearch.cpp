// SPDX-License-Identifier: GPL-3.0-or-later
// Searching a site's files: which files the walk takes and in what order, the matches found in
// pages of every encoding and line break (placed as the editor places them), files skipped and
// counted, the look at raw bytes that must never lose a match, long lines, and stopping.
#include "core/documents/pagefile.h"
#include "core/find/fastsearch.h"
#include "core/find/filesearch.h"
#include "scratchdisk.h"
#include "sitefixture.h"

#include <QRandomGenerator>
#include <QTest>
#include <sys/stat.h>

using namespace site;

namespace {
QString where(const Site &s, const FileResult &file, const FileMatch &m) {
    return QStringLiteral("%1:%2:%3+%4")
        .arg(s.relative(file.path))
        .arg(m.line)
        .arg(m.column)
        .arg(m.length);
}

// The page's lines as the editor holds them once the page is opened.
QStringList editorLines(const QString &path) {
    // Builds the reference that the search must agree with. The decoded pieces are joined, and CR
    // LF is turned into LF before any lone CR is, since the other order would make each CR LF two
    // breaks. split() keeps the empty text after a final break as a last line.
    PageFileReader reader;
    reader.open(path);
    QString text, piece;
    while (reader.next(piece))
        text += piece;
    reader.finish();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// flags goes through optionsOf, where c, w and r ask for matching case, whole words and a regular
// expression, as the matchesInTheSite rows use them.
FileSearchRequest requestFor(const QString &folder, const QString &pattern,
                             const QString &flags = {}) {
    FileSearchRequest request;
    request.folder = folder;
    request.pattern = pattern;
    request.options = optionsOf(flags);
    return request;
}

// count pages of about 64 KB in folder, every line saying "alpha" but the last, "beta".
void makeManyPages(const QString &folder, int count) {
    // Each alpha line is 32 bytes, so the loop stops at exactly 65536 bytes, after 2048 alpha
    // lines, and then adds the one beta line. Page numbers are padded to four digits, e.g.
    // page0007.html, so name order is number order.
    QByteArray page;
    while (page.size() < 64 * 1024)
        page += "<p>the alpha line of a page</p>\n";
    page += "<p>the beta line</p>\n";
    for (int i = 0; i < count; ++i)
        write(QStringLiteral("%1/page%2.html").arg(folder).arg(i, 4, 10, QLatin1Char('0')), page);
}
} // namespace

// QTest runs these slots in the order declared, and each slot with a _data twin runs once for each
// row that twin adds.
class TestFileSearch : public QObject {
    Q_OBJECT
private slots:
    void masks_data();
    void masks();
    void walk_data();
    void walk();
    void matchesInTheSite_data();
    void matchesInTheSite();
    void skippedFilesAreCounted();
    void rawBytesNeverLoseAMatch_data();
    void rawBytesNeverLoseAMatch();
    void quickLoopsAgreeWithQString();
    void linesAcrossPiecesOfALargePage();
    void longLinesAreShownInPart();
    void startRefusesWhatCannotBeSearched();
    void stopEndsTheSearchAtOnce();
    void aNewSearchStopsTheOld();
};

void TestFileSearch::masks_data() {
    QTest::addColumn<QString>("masks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // The default masks take html, htm, css and js names in any case, and only as a whole name:
    // page.html.bak ends in another extension and is refused.
    const QString standard = FileMasks::defaultMasks();
    QTest::newRow("html, any case") << standard << "INDEX.Html" << true;
    QTest::newRow("htm") << standard << "page.htm" << true;
    QTest::newRow("css") << standard << "style.CSS" << true;
    QTest::newRow("js") << standard << "menu.js" << true;
    QTest::newRow("not a page") << standard << "notes.txt" << false;
    QTest::newRow("a copy of a page") << standard << "page.html.bak" << false;
    // Masks are split at ';' and the blanks round each are dropped; *.md still takes read.me.MD
    // because case is ignored.
    QTest::newRow("spaces round masks") << " *.txt ; *.md "
                                        << "read.me.MD" << true;
    QTest::newRow("no mask: every file") << ""
                                         << "anything" << true;
    // A ? stands for exactly one character, so the next row refuses page10.html.
    QTest::newRow("one character") << "page?.html"
                                   << "page1.html" << true;
    QTest::newRow("one character, not two") << "page?.html"
                                            << "page10.html" << false;
}

void TestFileSearch::masks() {
    QFETCH(QString, masks);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QCOMPARE(FileMasks(masks).matches(name), taken);
}

void TestFileSearch::walk_data() {
    QTest::addColumn<QString>("masks");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("expected");
    // Files at the top come in name order before any subfolder, and each folder's own files come
    // before its subfolders, which is why sub/page.html precedes sub/deeper/deep.html.
    const QStringList top{"index.html",   "latin.htm",  "mixed.js", "old.css",
                          "picture.html", "units.html", "wide.html"};
    // linked2 leads where linked does, and sub/back to the site itself: both walked once.
    QTest::newRow("the site") << FileMasks::defaultMasks() << true << false
                              << top + QStringList{"linked/ext.html", "sub/page.html",
                                                   "sub/deeper/deep.html"};
    QTest::newRow("without subfolders") << FileMasks::defaultMasks() << false << false << top;
    // With hidden folders allowed, .git, .hidden and node_modules are walked too, in name order
    // with the dot names first, so node_modules is among the folders left out by default.
    QTest::newRow("hidden folders too")
        << FileMasks::defaultMasks() << true << true
        << top + QStringList{".git/word.html",      ".hidden/secret.html", "linked/ext.html",
                             "node_modules/lib.js", "sub/page.html",       "sub/deeper/deep.html"};
    // *.TXT takes notes.txt regardless of case, and deep.* reaches into sub/deeper because
    // subfolders is on.
    QTest::newRow("other masks") << "*.TXT;deep.*" << true << false
                                 << QStringList{"notes.txt", "sub/deeper/deep.html"};
}

void TestFileSearch::walk() {
    QFETCH(QString, masks);
    QFETCH(bool, subfolders);
    QFETCH(bool, hidden);
    QFETCH(QStringList, expected);
    const Site s;
    QStringList walked;
    // Each file the walk takes is handed to the first callback as a full path and turned back into
    // a site-relative one. The lambda returns true for every file, and the two further callbacks
    // are left empty.
    walkFolder(s.root(), FileMasks(masks), {subfolders, hidden},
               {[&](const QString &path) {
                    walked << s.relative(path);
                    return true;
                },
                {},
                {}});
    QCOMPARE(walked, expected);

    // The search reads the same files, and numbers them in the same order.
    FileSearchRequest request = requestFor(s.root(), QStringLiteral("^"), QStringLiteral("r"));
    request.masks = masks;
    request.subfolders = subfolders;
    request.hiddenFolders = hidden;
    QStringList searched;
    for (const FileResult &file : searchAll(request))
        searched << s.relative(file.path);
    // picture.html is walked but not searched, so it is the one name that the walk and the search
    // do not share.
    expected.removeAll(QStringLiteral("picture.html")); // binary
    QCOMPARE(searched, expected);
}

void TestFileSearch::matchesInTheSite_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags"); // c match case, w whole word, r regular expression
    QTest::addColumn<QStringList>("expected");
    // Splits an expected list at spaces and drops empty parts, so the long lists can be written as
    // adjoining string literals.
    const auto list = [](const char *s) {
        return QString::fromUtf8(s).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("a word, any case")
        << "word"
        << "" // ſword: the long s is a letter, so "word" is in it
        << list("index.html:2:0+4 index.html:3:2+4 index.html:3:10+4 index.html:3:20+4 "
                "index.html:4:5+4 latin.htm:1:9+4 latin.htm:2:6+4 mixed.js:3:2+4 old.css:2:4+4 "
                "units.html:2:1+4 wide.html:2:8+4 wide.html:3:2+4 linked/ext.html:1:0+4 "
                "sub/page.html:2:4+4 sub/deeper/deep.html:1:0+4");
    // Whole word drops index.html:3:20 and units.html:2:1 from the any-case list. The long s row
    // finds "sword" one column earlier at each of them, so a letter stands just before those two.
    QTest::newRow("whole word")
        << "word"
        << "w"
        << list("index.html:2:0+4 index.html:3:2+4 index.html:3:10+4 index.html:4:5+4 "
                "latin.htm:1:9+4 mixed.js:3:2+4 old.css:2:4+4 wide.html:2:8+4 wide.html:3:2+4 "
                "linked/ext.html:1:0+4 sub/page.html:2:4+4 sub/deeper/deep.html:1:0+4");
    // Match case keeps eleven of the fifteen any-case places, leaving out index.html:3:2 and 3:10,
    // latin.htm:2:6 and sub/deeper/deep.html:1:0.
    QTest::newRow("match case")
        << "word"
        << "c"
        << list("index.html:2:0+4 index.html:3:20+4 index.html:4:5+4 latin.htm:1:9+4 "
                "mixed.js:3:2+4 old.css:2:4+4 units.html:2:1+4 wide.html:2:8+4 "
                "wide.html:3:2+4 linked/ext.html:1:0+4 sub/page.html:2:4+4");
    // The Kelvin sign folds to k only when case is ignored; the next row, with c, finds nothing.
    QTest::newRow("the Kelvin sign folds to k") << "KELVIN"
                                                << "" << list("units.html:1:0+6");
    QTest::newRow("but is no k by case") << "kelvin"
                                         << "c" << QStringList();
    // "sword" meets the long s in place of s: in units.html the match covers columns 0 to 4, the
    // same "word" the any-case row found at column 1.
    QTest::newRow("the long s folds to s") << "sword"
                                           << "" << list("index.html:3:19+5 units.html:2:0+5");
    // A letter beyond ASCII is found as one character in each page, whatever bytes the page stores
    // it in.
    QTest::newRow("a letter beyond ASCII") << "\u00CF"
                                           << "" << list("latin.htm:2:2+1 wide.html:2:2+1");
    QTest::newRow("at the start of a line")
        << "^word"
        << "r" << list("index.html:2:0+4 linked/ext.html:1:0+4 sub/deeper/deep.html:1:0+4");
    // The text after a page's last break is a line of its own, even empty.
    QTest::newRow("empty lines")
        << "^$"
        << "r"
        << list("index.html:6:0+0 latin.htm:3:0+0 old.css:3:0+0 units.html:3:0+0 "
                "wide.html:4:0+0 linked/ext.html:2:0+0 sub/page.html:3:0+0");
    // $ matches at the end of every line, whichever break ends it; old.css:2:12+1 is a } that is
    // the thirteenth and last character of its line.
    QTest::newRow("line ends of every kind")
        << "(}|end)$"
        << "r" << list("mixed.js:4:0+3 old.css:1:4+1 old.css:2:12+1");
}

void TestFileSearch::matchesInTheSite() {
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QStringList, expected);
    const Site s;
    // Counts gathered by searchAll while it runs, compared with the results at the end.
    FileSearchProgress progress;
    const QList<FileResult> results = searchAll(requestFor(s.root(), pattern, flags), &progress);
    QStringList found;
    for (const FileResult &file : results) {
        // What was read is kept to tell a change later, and the format to write it back in.
        QCOMPARE(file.stamp.digest, fileDigest(file.path));
        QVERIFY(file.stamp.sameRecord(FileStamp::of(file.path)));
        PageFileReader reader;
        reader.open(file.path);
        QCOMPARE(file.format, reader.format());
        // The page is decoded once more, apart from the search, so each match's line can be
        // checked against what the editor will show.
        const QStringList lines = editorLines(file.path);
        for (const FileMatch &m : file.matches) {
            found << where(s, file, m);
            // The line shown is the editor's line, the match where the editor has it.
            QCOMPARE(m.text, lines.value(m.line - 1));
            // A textStart of 0 and a lineLength equal to the text's size mean every line here is
            // short enough to be shown whole; longLinesAreShownInPart covers the cut ones.
            QCOMPARE(m.textStart, 0);
            QCOMPARE(m.lineLength, m.text.size());
            QCOMPARE(m.matched(), m.text.mid(m.column, m.length));
            // Every match starts ticked.
            QVERIFY(m.ticked);
        }
    }
    QCOMPARE(found, expected);
    QCOMPARE(progress.matches, expected.size());
    // filesMatched equals the number of results, so the results hold only files with at least one
    // match.
    QCOMPARE(progress.filesMatched, results.size());
}

void TestFileSearch::skippedFilesAreCounted() {
    const Site s;
    // big.html is 2005 bytes, over the 1000-byte sizeLimit set below, and its only "word" is at
    // its end, so it is counted as too large and is never searched.
    write(s.path("big.html"), QByteArray(2000, 'x') + " word");
    write(s.path("locked.html"), "word\n");
    write(s.path("shut/inside.html"), "word\n");
    ModesHold hold; // before the search's threads start, so that they have it too
    if (!hold.holds())
        QSKIP("file modes cannot be made to hold here");
    ::chmod(QFile::encodeName(s.path("locked.html")).constData(), 0);
    ::chmod(QFile::encodeName(s.path("shut")).constData(), 0);
    FileSearchRequest request = requestFor(s.root(), QStringLiteral("word"));
    request.sizeLimit = 1000;
    FileSearchProgress progress;
    const QList<FileResult> results = searchAll(request, &progress);
    ::chmod(QFile::encodeName(s.path("locked.html")).constData(), 0644);
    ::chmod(QFile::encodeName(s.path("shut")).constData(), 0755);

    // There are twelve files to read: the site's ten default-mask files and the two added at its
    // top. shut/inside.html is never one of them; its folder is counted as unreadable instead.
    QCOMPARE(progress.filesToRead, 12);
    QCOMPARE(progress.filesRead, 12);
    QVERIFY(progress.walkDone);
    QCOMPARE(progress.binary, 1);
    QCOMPARE(progress.tooLarge, 1);
    QCOMPARE(progress.unreadable, 1);
    QCOMPARE(progress.unreadableFolders, 1);
    // Nine files matched: twelve, less picture.html as binary, big.html as too large and
    // locked.html as unreadable. Each of the nine left has "word" in it.
    QCOMPARE(progress.filesMatched, 9);
    QCOMPARE(results.size(), 9);
    for (const FileResult &file : results)
        QVERIFY(!file.path.endsWith(QLatin1String("big.html")));
}

void TestFileSearch::rawBytesNeverLoseAMatch_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("matches");
    const QByteArray kelvin = "\xE2\x84\xAA"
                              "elvin\n";
    // The UTF-8 Kelvin sign does not begin with the byte k, so a look at the raw bytes for
    // "kelvin" must not rule this file out when case is ignored. With c, the sign is no k and
    // nothing is found.
    QTest::newRow("utf-8 Kelvin sign") << kelvin << "kelvin"
                                       << "" << 1;
    QTest::newRow("utf-8 Kelvin sign, case") << kelvin << "kelvin"
                                             << "c" << 0;
    // "STOP" in any case has to meet the long s, whose two UTF-8 bytes are not an s.
    QTest::newRow("utf-8 long s") << QByteArray("\xC5\xBFtop") << "STOP"
                                  << "" << 1;
    // Read as windows-1252, the last byte is é, which no folding makes an e.
    QTest::newRow("windows-1252, é is no e") << QByteArray("caf\xE9") << "cafe"
                                             << "" << 0;
    // Only "Cafe" matches; CAFÉ is no CAFE.
    QTest::newRow("windows-1252 by case") << QByteArray("CAF\xC9 Cafe") << "cafe"
                                          << "" << 1;
    // UTF-16 and UTF-32 text put zero bytes among the letters, so the raw bytes never hold "word"
    // as such, yet each of these pages gives its match.
    QTest::newRow("utf-16le") << Utf16LeMark + utf16le(u"a word") << "WORD"
                              << "" << 1;
    QTest::newRow("utf-16be") << Utf16BeMark + utf16be(u"a word") << "word"
                              << "c" << 1;
    QTest::newRow("utf-32le") << Utf32LeMark + utf32(u"word", true) << "word"
                              << "" << 1;
    QTest::newRow("utf-16 long s") << Utf16LeMark + utf16le(u"\u017Fword word\n") << "SWORD"
                                   << "" << 1;
    // The raw bytes can hold the pattern's letters in a row while the decoded text holds none, so
    // a raw hit is only a hint, and the decoded text decides.
    QTest::newRow("the pattern's bytes across a utf-16 letter")
        << Utf16LeMark + utf16le(u"\u6F77\u6472") << "word"
        << "" << 0;
    QTest::newRow("not in the bytes") << QByteArray("a page\n") << "word"
                                      << "" << 0;
    // The bytes hold "a\nword", yet no match is found, since a match stays within one line.
    QTest::newRow("a line break in the pattern") << QByteArray("a\nword") << "a\nword"
                                                 << "" << 0;
}

// A plain pattern of ASCII letters is first looked for in the file's bytes; the file is
// decoded only if they may hold it. Whatever the bytes, a page's matches are all found.
void TestFileSearch::rawBytesNeverLoseAMatch() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(int, matches);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    write(page, bytes);
    const FileScanner scanner(pattern, optionsOf(flags), 0);
    std::atomic<bool> stop{false};
    QByteArray buffer;
    // The stop flag is never set here; the buffer is handed in by the caller, so several scans can
    // share it.
    const FileScanner::Scan scan = scanner.scan(page, stop, buffer);
    // Even a page ruled out by its bytes counts as searched, not as skipped.
    QCOMPARE(scan.outcome, FileScanner::Outcome::Searched);
    QCOMPARE(scan.result.matches.size(), matches);
}

// The loops that look at many bytes at once, against QString's own, on texts of every length
// round their blocks: letters of either case, breaks, letters beyond ASCII.
void TestFileSearch::quickLoopsAgreeWithQString() {
    // A fixed seed makes every run go through the same 5000 rounds, so a failing round can be met
    // again.
    QRandomGenerator random(24);
    // The alphabet has both cases, CR, LF, a space and two letters beyond ASCII. Needles use ASCII
    // only, so they can be given as Latin-1 bytes.
    const QString alphabet = QStringLiteral("aAbB\r\n \u00E9\u0141");
    const QString needleLetters = QStringLiteral("aAbB ");
    for (int round = 0; round < 5000; ++round) {
        QString text;
        // Most rounds use texts under 80 characters; the last 100 rounds go up to 399, to cover
        // longer runs of blocks.
        for (int i = random.bounded(round < 4900 ? 80 : 400); i > 0; --i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        QString needle;
        for (int i = 1 + random.bounded(5); i > 0; --i)
            needle += needleLetters[random.bounded(int(needleLetters.size()))];
        const bool anyCase = random.bounded(2);
        const Qt::CaseSensitivity cs = anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QByteArray folded = (anyCase ? needle.toLower() : needle).toLatin1();
        // from runs from 0 up to and including the text's size, so a search that starts at the
        // very end is tried too.
        const qsizetype from = random.bounded(int(text.size()) + 1);
        QCOMPARE(findAscii(text, from, folded, anyCase), text.indexOf(needle, from, cs));
        // toLatin1 writes Ł as '?', so the byte version is compared with QString reading those
        // same bytes back, not with text.
        const QByteArray bytes = text.toLatin1();
        QCOMPARE(findAscii(bytes, folded, anyCase),
                 QString::fromLatin1(bytes).indexOf(needle, 0, cs));
        // A break is each LF plus each CR not followed by LF, so CR LF counts once: "a\r\nb\rc\n"
        // has three.
        qsizetype breaks = text.count(u'\n');
        for (qsizetype i = 0; i < text.size(); ++i)
            breaks += text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n');
        QCOMPARE(countLineBreaks(text), breaks);
    }
}

// A page larger than the reader's piece: a line cut between two pieces is one line, a CR LF
// cut between them one break.
void TestFileSearch::linesAcrossPiecesOfALargePage() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("large.html"));
    const qsizetype piece = PageFileReader::PieceBytes;
    QByteArray bytes;
    // Each line here is 18 bytes, so fullLines counts them exactly and the x line starts at byte
    // fullLines * 18.
    while (bytes.size() < piece - 100)
        bytes += "<p>some text</p>\r\n";
    const int fullLines = int(bytes.size() / 18);
    bytes += QByteArray(piece - 2 - bytes.size(), 'x') + "wo"; // the piece ends in the word
    // "rd" begins the second piece, and the lone CR after it ends the x line.
    bytes += "rd\r";
    // The y padding brings the size to one below a multiple of piece, so the CR below is the last
    // byte of the second piece and its LF is the first byte of the third.
    bytes += QByteArray(piece - 1 - bytes.size() % piece, 'y'); // a CR LF cut in two
    bytes += "\r\nword\r\n";
    write(page, bytes);
    // Plain and regular-expression searches must both see the same lines.
    for (const QString &flags : {QString(), QStringLiteral("r")}) {
        const FileScanner scanner(QStringLiteral("word"), optionsOf(flags), 0);
        std::atomic<bool> stop{false};
        QByteArray buffer;
        const FileScanner::Scan scan = scanner.scan(page, stop, buffer);
        QCOMPARE(scan.result.matches.size(), 2);
        const FileMatch &first = scan.result.matches[0];
        QCOMPARE(first.line, fullLines + 1);
        // "wo" sits at byte piece - 2, on a line that starts at byte fullLines * 18, and every
        // byte is one character.
        QCOMPARE(first.column, piece - 2 - fullLines * 18);
        // The y line comes between the two matches, so the second "word" is two lines on; a CR LF
        // counted as two breaks would put it three lines on.
        QCOMPARE(scan.result.matches[1].line, fullLines + 3);
        QCOMPARE(scan.result.matches[1].column, 0);
    }
}

void TestFileSearch::longLinesAreShownInPart() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("long.html"));
    write(page, "short word\n" + QByteArray(3000, 'x') + "word" + QByteArray(2000, 'y') + "\n" +
                    QByteArray(10, 'z') + "word" + QByteArray(986, 'z'));
    const FileScanner scanner(QStringLiteral("word"), {}, 0);
    std::atomic<bool> stop{false};
    QByteArray buffer;
    const QList<FileMatch> matches = scanner.scan(page, stop, buffer).result.matches;
    QCOMPARE(matches.size(), 3);
    QCOMPARE(matches[0].text, QStringLiteral("short word"));
    const FileMatch &cut = matches[1];
    QCOMPARE(cut.line, 2);
    QCOMPARE(cut.column, 3000);
    QCOMPARE(cut.lineLength, 5004);
    // Only ContextShown characters on either side of the match are kept, and textStart gives where
    // the kept text begins in the line. Since the text opens with ContextShown x, startInText()
    // must be ContextShown.
    QCOMPARE(cut.textStart, 3000 - FileMatch::ContextShown);
    QCOMPARE(cut.text, QString(FileMatch::ContextShown, u'x') + QStringLiteral("word") +
                           QString(FileMatch::ContextShown, u'y'));
    QCOMPARE(cut.text.mid(cut.startInText(), cut.length), QStringLiteral("word"));
    // A line of exactly the whole-line size is kept whole.
    QCOMPARE(matches[2].text.size(), FileMatch::WholeLineMax);
    QCOMPARE(matches[2].column, 10);

    // A match too long to be shown whole is still known whole, for replacing.
    const QString longWord(FileMatch::MatchShownMax + 100, u'q');
    // The page is overwritten with one line: "<p>", the long word, "</p>" and 1000 blanks. stop
    // and buffer are reused from the first scan.
    write(page, "<p>" + longWord.toLatin1() + "</p>" + QByteArray(1000, ' '));
    const FileScanner longScanner(longWord, {}, 0);
    const QList<FileMatch> longMatches = longScanner.scan(page, stop, buffer).result.matches;
    QCOMPARE(longMatches.size(), 1);
    QCOMPARE(longMatches[0].column, 3);
    // The text shown has 3 + MatchShownMax + ContextShown characters, less than the line, while
    // matched() still gives all MatchShownMax + 100 characters of the word.
    QCOMPARE(longMatches[0].text.size(), 3 + FileMatch::MatchShownMax + FileMatch::ContextShown);
    QCOMPARE(longMatches[0].matched(), longWord);
}

void TestFileSearch::startRefusesWhatCannotBeSearched() {
    const Site s;
    FileSearch search;
    QSignalSpy finished(&search, &FileSearch::finished);
    // An empty pattern is refused, with some error text.
    QVERIFY(!search.start(requestFor(s.root(), QString())));
    QVERIFY(!search.errorString().isEmpty());
    // "a(b" is no valid regular expression; the error says where, with the words "at character".
    QVERIFY(!search.start(requestFor(s.root(), QStringLiteral("a(b"), QStringLiteral("r"))));
    QVERIFY(search.errorString().contains(QLatin1String("at character")));
    // A folder that does not exist is refused with its path in the error, and so is a file given
    // as the folder.
    QVERIFY(!search.start(requestFor(s.path("nowhere"), QStringLiteral("word"))));
    QVERIFY(search.errorString().contains(s.path("nowhere")));
    QVERIFY(!search.start(requestFor(s.path("index.html"), QStringLiteral("word"))));
    // Refused starts leave nothing running and emit no finished signal.
    QVERIFY(!search.isRunning());
    QCOMPARE(finished.count(), 0);
}

void TestFileSearch::stopEndsTheSearchAtOnce() {
    QTemporaryDir dir;
    // 300 pages of 64 KB, so that the first fileFound comes long before the last page is read and
    // stop() meets a running search.
    makeManyPages(dir.path(), 300);
    FileSearch search;
    int foundAfterStop = 0;
    bool stopped = false;
    connect(&search, &FileSearch::fileFound, this, [&] {
        if (stopped)
            ++foundAfterStop;
    });
    QSignalSpy found(&search, &FileSearch::fileFound);
    QSignalSpy finished(&search, &FileSearch::finished);
    QVERIFY(search.start(requestFor(dir.path(), QStringLiteral("alpha"))));
    // Waits at most 20 seconds for the first file found.
    QVERIFY(found.wait(20000));
    QVERIFY(search.isRunning());
    search.stop();
    stopped = true;
    // Ended before stop() returned, and nothing more comes of it.
    QCOMPARE(finished.count(), 1);
    // The second argument of finished is true when the search was stopped.
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(!search.isRunning());
    // The 300 ms wait lets any signal still queued be delivered; none of them may be a file found
    // or a second finished.
    QTest::qWait(300);
    QCOMPARE(foundAfterStop, 0);
    QCOMPARE(finished.count(), 1);
    // Fewer than 300 files read shows that the search did not run to its end after stop().
    QVERIFY(search.progress().filesRead < 300);
    search.stop(); // nothing runs: nothing happens
    QCOMPARE(finished.count(), 1);
}

void TestFileSearch::aNewSearchStopsTheOld() {
    QTemporaryDir dir;
    // 150 pages, each with one beta line, so the second search has to find 150 matches in 150
    // files.
    makeManyPages(dir.path(), 150);
    FileSearch search;
    QStringList matchedAfterSecond;
    bool second = false;
    // Only files delivered after the second start() are recorded, as the matched text of each of
    // their matches.
    connect(&search, &FileSearch::fileFound, this, [&](const FileResult &file) {
        if (second)
            for (const FileMatch &m : file.matches)
                matchedAfterSecond << m.matched();
    });
    QList<bool> stops;
    connect(&search, &FileSearch::finished, this,
            [&](const FileSearchProgress &, bool stopped) { stops << stopped; });
    QSignalSpy finished(&search, &FileSearch::finished);
    QVERIFY(search.start(requestFor(dir.path(), QStringLiteral("alpha"))));
    // The short wait lets the first search get under way before it is replaced.
    QTest::qWait(20);
    second = true;
    // BETA finds the lowercase "beta", since case is ignored.
    QVERIFY(search.start(requestFor(dir.path(), QStringLiteral("BETA"))));
    QCOMPARE(stops, QList<bool>{true}); // the first ended as the second started
    QVERIFY(finished.wait(60000));
    QCOMPARE(stops, (QList<bool>{true, false}));
    // The progress belongs to the second search alone: 150 files read and 150 matched.
    QCOMPARE(search.progress().filesRead, 150);
    QCOMPARE(search.progress().filesMatched, 150);
    QVERIFY(!matchedAfterSecond.isEmpty());
    // No "alpha" from the first search arrives after the second began, and the matches counted
    // equal those delivered.
    QCOMPARE(matchedAfterSecond.count(QStringLiteral("beta")), matchedAfterSecond.size());
    QCOMPARE(search.progress().matches, matchedAfterSecond.size());
}

// QTEST_GUILESS_MAIN builds main() with a QCoreApplication, whose event loop the signal waits
// above need.
QTEST_GUILESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
