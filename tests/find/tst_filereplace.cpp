// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing what a search in files found in pages that are not open: the bytes written (each
// page's encoding and line breaks kept, unticked matches left), files changed since the search
// left alone and reported, nothing written but the files handed over; and the previews and
// editor replacements the results panel shows and makes.
#include "core/find/filereplace.h"
#include "sitefixture.h"

#include <QDirIterator>
#include <QTest>
#include <sys/stat.h>
#include <utime.h>

using namespace site;
using Status = FileReplaceOutcome::Status;

namespace {
// What a search finds in one file.
FileResult searchFile(const QString &path, const QString &pattern, const QString &flags = {}) {
    // Scans one file the way a search in files does and gives its result. The stop flag is never
    // set, so the scan runs to its end.
    const FileScanner scanner(pattern, optionsOf(flags), 0);
    std::atomic<bool> stop{false};
    QByteArray buffer;
    FileScanner::Scan scan = scanner.scan(path, stop, buffer);
    // Any outcome but Searched ends the whole test run, since a replace test has nothing to check
    // without a result.
    if (scan.outcome != FileScanner::Outcome::Searched)
        qFatal("%s was not searched", qPrintable(path));
    return scan.result;
}

// Every file under folder (links not followed) and its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder) {
    // Keys are full paths and QMap keeps them sorted, so two snapshots compare file for file
    // whatever order the walk took. Hidden takes in the dot folders.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // An unreadable file still gets an entry, holding bytesOf's placeholder.
        files[path] = bytesOf(path);
    }
    return files;
}
} // namespace

class TestFileReplace : public QObject {
    Q_OBJECT
private slots:
    void replaceKeepsEverythingElse_data();
    void replaceKeepsEverythingElse();
    void untickedMatchesAreLeftAlone();
    void aFileChangedSinceTheSearchIsLeftAlone_data();
    void aFileChangedSinceTheSearchIsLeftAlone();
    void nothingIsWrittenUnlessFoundAsItWas();
    void onlyTheFilesHandedOverAreWritten();
    void linkedPagesStayLinked();
    void replacementsOfAMatchAndALine();
    void replacingRunsOnAWorkerThread();
};

void TestFileReplace::replaceKeepsEverythingElse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QByteArray>("expected");
    // With whole word on and case ignored, "Word" and "WORD" are replaced, but the "word" inside
    // "sword" is not.
    QTest::newRow("utf-8, LF") << IndexPage << "word"
                               << "w"
                               << "term"
                               << QByteArray("<html>\n"
                                             "term at the start\n"
                                             "a term, a term and sword\n"
                                             "caf\xC3\xA9 term\n"
                                             "</html>\n");
    // The byte order mark stays, é is written as the two UTF-8 bytes C3 A9, and no line break is
    // added at the end.
    QTest::newRow("utf-8 with its mark, no break at the end")
        << QByteArray("\xEF\xBB\xBFone word") << "word"
        << ""
        << "\u00E9t\u00E9" << QByteArray("\xEF\xBB\xBFone \xC3\xA9t\xC3\xA9");
    // The replacement, outside the Basic Multilingual Plane, is written as a UTF-16 surrogate
    // pair. A match right after such a pair is still found and replaced.
    QTest::newRow("utf-16, CR LF")
        << Utf16LeMark + utf16le(u"<p>\r\n\u00DCn word\r\n\U0001F600word\r\n") << "word"
        << ""
        << "\U0001F601"
        << Utf16LeMark + utf16le(u"<p>\r\n\u00DCn \U0001F601\r\n\U0001F600\U0001F601\r\n");
    // The uppercase pattern finds "word" with case ignored. The LF line and the CR LF line each
    // keep their own break.
    QTest::newRow("utf-16be, mixed breaks") << Utf16BeMark + utf16be(u"a word\nb\r\nword") << "WORD"
                                            << ""
                                            << "x" << Utf16BeMark + utf16be(u"a x\nb\r\nx");
    // ö fits Windows-1252 as the single byte F6, and the quote and ï bytes around it stay as they
    // were. "WORDS" loses only its first four letters and keeps its S.
    QTest::newRow("windows-1252") << QByteArray("\x93Quoted\x94 word\r\nna\xEFve WORDS\r\n")
                                  << "word"
                                  << ""
                                  << "w\u00F6rd"
                                  << QByteArray("\x93Quoted\x94 w\xF6rd\r\nna\xEFve w\xF6rdS\r\n");
    // ą (U+0105, 261 in decimal) has no Windows-1252 byte, so it is written as the character
    // reference &#261;.
    QTest::newRow("windows-1252, a letter it cannot hold")
        << QByteArray("caf\xE9 word\r\n") << "word"
        << ""
        << "\u0105" << QByteArray("caf\xE9 &#261;\r\n");
    // CR LF, LF and CR stay line by line, and the last line stays without a break.
    QTest::newRow("every kind of break, none at the end")
        << QByteArray("x\r\ny\nz word\rend") << "word"
        << ""
        << "term" << QByteArray("x\r\ny\nz term\rend");
    QTest::newRow("CR breaks") << QByteArray("a { }\rb { word: 1 }\r") << "word"
                               << ""
                               << "w" << QByteArray("a { }\rb { w: 1 }\r");
    // Each match is expanded from its own groups: a=1 gives 1=a and b=22 gives 22=b.
    QTest::newRow("groups") << QByteArray("a=1 b=22\n") << "(\\w+)=(\\d+)"
                            << "r"
                            << "$2=\\1" << QByteArray("1=a 22=b\n");
    // A break put in takes the page's own style; the line keeps its own.
    QTest::newRow("a line break put in") << QByteArray("a<br>b\r\nc<br>\n") << "<br>"
                                         << "r"
                                         << "<br>\\n"
                                         << QByteArray("a<br>\r\nb\r\nc<br>\r\n\n");
    // ^ and $ hold at the ends of each line, so the line "drop" becomes empty and keeps its own CR
    // LF.
    QTest::newRow("a line taken out") << QByteArray("keep\r\ndrop\r\nkeep") << "^drop$"
                                      << "r"
                                      << "" << QByteArray("keep\r\n\r\nkeep");
}

void TestFileReplace::replaceKeepsEverythingElse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, with);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    write(page, bytes);
    const FileResult result = searchFile(page, pattern, flags);
    QVERIFY(!result.matches.isEmpty());
    const TextMatcher matcher(pattern, optionsOf(flags));
    const FileReplaceOutcome done = replaceInFile(matcher, result, with);
    QCOMPARE(done.status, Status::Replaced);
    // Every match a scan gives is ticked, so each one is counted.
    QCOMPARE(done.replaced, result.matches.size());
    QCOMPARE(done.path, page);
    QCOMPARE(bytesOf(page), expected);
    // Only page.html remains in the folder afterwards, so no temporary or backup file is left
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.html")});
}

void TestFileReplace::untickedMatchesAreLeftAlone() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("index.html"));
    write(page, IndexPage);
    FileResult result = searchFile(page, QStringLiteral("word"));
    QCOMPARE(result.matches.size(), 5);
    result.matches[1].ticked = false; // 3:2 Word
    result.matches[3].ticked = false; // 3:20 sword
    const TextMatcher matcher(QStringLiteral("word"), {});
    FileReplaceOutcome done = replaceInFile(matcher, result, QStringLiteral("X"));
    QCOMPARE(done.status, Status::Replaced);
    // Five matches less the two unticked leaves three.
    QCOMPARE(done.replaced, 3);
    QCOMPARE(bytesOf(page), QByteArray("<html>\n"
                                       "X at the start\n"
                                       "a Word, a X and sword\n"
                                       "caf\xC3\xA9 X\n"
                                       "</html>\n"));

    // A file with nothing ticked is not even read.
    const QString other = dir.filePath(QStringLiteral("other.html"));
    write(other, "word\n");
    result = searchFile(other, QStringLiteral("word"));
    result.matches[0].ticked = false;
    ::chmod(QFile::encodeName(other).constData(), 0444);
    const FileStamp before = FileStamp::of(other);
    done = replaceInFile(matcher, result, QStringLiteral("X"));
    QCOMPARE(done.status, Status::NothingTicked);
    QCOMPARE(done.replaced, 0);
    QVERIFY(FileStamp::of(other).sameRecord(before));
}

void TestFileReplace::aFileChangedSinceTheSearchIsLeftAlone_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<Status>("status");
    // The new bytes have the same length as the old ones, so the size alone does not show the
    // change.
    QTest::newRow("other bytes of the same size") << "overwrite" << Status::ChangedOnDisk;
    // The old access and modification times are put back as well, so only the bytes differ.
    QTest::newRow("other bytes, the time put back") << "time put back" << Status::ChangedOnDisk;
    QTest::newRow("removed") << "remove" << Status::ChangedOnDisk;
    QTest::newRow("a folder in its place") << "folder" << Status::ChangedOnDisk;
    // The same bytes are no change, whatever happened to the file.
    QTest::newRow("touched") << "touch" << Status::Replaced;
    QTest::newRow("a copy of the same bytes") << "copy" << Status::Replaced;
}

void TestFileReplace::aFileChangedSinceTheSearchIsLeftAlone() {
    QFETCH(QString, change);
    QFETCH(Status, status);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QByteArray bytes = "<p>a word</p>\n";
    write(page, bytes);
    const FileResult result = searchFile(page, QStringLiteral("word"));
    const QByteArray path = QFile::encodeName(page);
    QByteArray now = bytes;
    if (change == QLatin1String("overwrite") || change == QLatin1String("time put back")) {
        // The times are read before writing so that they can be put back afterwards.
        struct stat st {};
        ::stat(path.constData(), &st);
        now = "<p>a WORD</p>\n";
        // ReadWrite does not truncate, so the equal-length bytes overwrite the old ones in place.
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(now);
        file.close();
        if (change == QLatin1String("time put back")) {
            // utimbuf takes the access time first, then the modification time.
            const utimbuf times{st.st_atime, st.st_mtime};
            ::utime(path.constData(), &times);
        }
    } else if (change == QLatin1String("remove")) {
        QFile::remove(page);
    } else if (change == QLatin1String("folder")) {
        QFile::remove(page);
        QDir().mkdir(page);
    } else if (change == QLatin1String("touch")) {
        // The wait lets the clock move, so the touched time differs from the write time. utime
        // with null sets both times to now.
        QTest::qWait(20);
        ::utime(path.constData(), nullptr);
    } else if (change == QLatin1String("copy")) {
        QFile::remove(page);
        write(page, bytes);
    }
    const FileReplaceOutcome done =
        replaceInFile(TextMatcher(QStringLiteral("word"), {}), result, QStringLiteral("term"));
    QCOMPARE(done.status, status);
    if (status == Status::Replaced) {
        QCOMPARE(bytesOf(page), QByteArray("<p>a term</p>\n"));
        return;
    }
    // Whenever the file is left alone, a reason is given.
    QVERIFY(!done.reason.isEmpty());
    // Each branch checks that nothing was written: a folder stays a folder, changed bytes stay as
    // changed, and a removed file is not made again.
    if (change == QLatin1String("folder"))
        QVERIFY(QFileInfo(page).isDir());
    else if (change != QLatin1String("remove"))
        QCOMPARE(bytesOf(page), now);
    else
        QVERIFY(!QFileInfo::exists(page));
}

// A result that does not say what was read, or a match that is not where it was found, is
// no ground for writing.
void TestFileReplace::nothingIsWrittenUnlessFoundAsItWas() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    write(page, "a word, a word\n");
    const TextMatcher matcher(QStringLiteral("word"), {});
    const FileResult found = searchFile(page, QStringLiteral("word"));

    FileResult result = found;
    // Only the second match is moved, yet the whole file is refused. The reason names its line, 1,
    // as lines count from 1.
    result.matches[1].column += 1;
    FileReplaceOutcome done = replaceInFile(matcher, result, QStringLiteral("X"));
    QCOMPARE(done.status, Status::Failed);
    QVERIFY(done.reason.contains(QLatin1String("line 1")));

    result = found;
    result.matches[0].line = 3;
    QCOMPARE(replaceInFile(matcher, result, QStringLiteral("X")).status, Status::Failed);

    result = found;
    result.stamp.digest.reset();
    QCOMPARE(replaceInFile(matcher, result, QStringLiteral("X")).status, Status::Failed);

    // Another pattern than the search's does not find its matches.
    done = replaceInFile(TextMatcher(QStringLiteral("a"), {}), found, QStringLiteral("X"));
    QCOMPARE(done.status, Status::Failed);

    // After the four refusals the file still holds its first bytes. So each refusal came before
    // any write, including the first, where one match of the two was still right.
    QCOMPARE(bytesOf(page), QByteArray("a word, a word\n"));
}

void TestFileReplace::onlyTheFilesHandedOverAreWritten() {
    const Site s;
    const QMap<QString, QByteArray> before = snapshot(s.root());
    FileSearchRequest request;
    request.folder = s.root();
    request.pattern = QStringLiteral("word");
    const QList<FileResult> results = searchAll(request);
    // 9 is the number of files this search finds in the site.
    QCOMPARE(results.size(), 9);
    const TextMatcher matcher(request.pattern, request.options);
    QStringList written;
    // Only two files are replaced, a UTF-16 page with CR LF breaks and the page under sub; the
    // others are only read.
    for (const FileResult &result : results)
        if (result.path.endsWith(QLatin1String("wide.html")) ||
            result.path.endsWith(QLatin1String("sub/page.html"))) {
            QCOMPARE(replaceInFile(matcher, result, QStringLiteral("term")).status,
                     Status::Replaced);
            written << result.path;
        }
    const QMap<QString, QByteArray> after = snapshot(s.root());
    // The paths are the same before and after: no file is added, a temporary one included, and
    // none is removed.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(after[it.key()] != it.value(), written.contains(it.key()));
    QCOMPARE(after[s.path("sub/page.html")], QByteArray("one\r\ntwo term\r\n"));
}

void TestFileReplace::linkedPagesStayLinked() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QString other = dir.filePath(QStringLiteral("other.html"));
    const QString symbolic = dir.filePath(QStringLiteral("symbolic.html"));
    write(page, "word\n");
    // ::link here is the POSIX hard link, so page and other are one file under two names. The
    // unqualified link below takes QStrings and is site's symbolic link.
    QVERIFY(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()) == 0);
    link(page, symbolic);
    const TextMatcher matcher(QStringLiteral("word"), {});
    // Through the symbolic link, then through the hard link (written in place).
    QCOMPARE(
        replaceInFile(matcher, searchFile(symbolic, QStringLiteral("word")), QStringLiteral("term"))
            .status,
        Status::Replaced);
    // The link is still a link after the write, so the write went to its target rather than
    // putting a plain file in its place.
    QVERIFY(QFileInfo(symbolic).isSymLink());
    QCOMPARE(replaceInFile(TextMatcher(QStringLiteral("term"), {}),
                           searchFile(other, QStringLiteral("term")), QStringLiteral("last"))
                 .status,
             Status::Replaced);
    // The write through the hard-linked name shows under page and through the symbolic link, so it
    // was made in the same file. The folder still holds just its three entries.
    QCOMPARE(bytesOf(page), QByteArray("last\n"));
    QCOMPARE(bytesOf(symbolic), QByteArray("last\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

void TestFileReplace::replacementsOfAMatchAndALine() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    // The second line holds 2000 x before c.gif.
    write(page, "<img src=a.gif> <img src=b.gif>\n" + QByteArray(2000, 'x') + "<img src=c.gif>\n");
    const QString pattern = QStringLiteral("src=(\\w+)\\.gif");
    const TextMatcher matcher(pattern, optionsOf(QStringLiteral("r")));
    FileResult result = searchFile(page, pattern, QStringLiteral("r"));
    QCOMPARE(result.matches.size(), 3);
    const QString with = QStringLiteral("src=\\1.png");

    // \1 takes b from the second match, giving src=b.png.
    QCOMPARE(replacementFor(matcher, result.matches[1], with), QStringLiteral("src=b.png"));
    // Each given match in the line text is expanded from its own group, so a and b each keep their
    // name.
    QCOMPARE(
        replaceInLine(matcher, u"src=a.gif src=b.gif", matcher.all(u"src=a.gif src=b.gif"), with),
        QStringLiteral("src=a.png src=b.png"));
}

void TestFileReplace::replacingRunsOnAWorkerThread() {
    QTemporaryDir dir;
    QList<FileResult> results;
    for (const char *name : {"a.html", "b.html", "c.html"}) {
        const QString page = dir.filePath(QString::fromLatin1(name));
        write(page, "a word\n");
        results << searchFile(page, QStringLiteral("word"));
    }
    // b.html is rewritten after its search with bytes of the same length, so its match no longer
    // holds.
    write(dir.filePath(QStringLiteral("b.html")), "a WORD\n");
    FileReplace replace;
    QList<FileReplaceOutcome> outcomes;
    connect(&replace, &FileReplace::fileReplaced, this,
            [&](const FileReplaceOutcome &done) { outcomes << done; });
    QSignalSpy finished(&replace, &FileReplace::finished);
    QVERIFY(
        replace.start(TextMatcher(QStringLiteral("word"), {}), QStringLiteral("term"), results));
    // start() returns while the work goes on, and a second start is refused until the work ends.
    QVERIFY(replace.isRunning());
    QVERIFY(!replace.start(TextMatcher(QStringLiteral("word"), {}), QString(), results));
    // QSignalSpy::wait runs the event loop, through which the fileReplaced signals from the worker
    // reach the lambda.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(!replace.isRunning());
    QCOMPARE(outcomes.size(), 3);
    // Outcomes come in the order the results were given. The changed b.html alone is left as
    // ChangedOnDisk and not written, while a and c are replaced.
    QCOMPARE(outcomes[0].status, Status::Replaced);
    QCOMPARE(outcomes[1].status, Status::ChangedOnDisk);
    QCOMPARE(outcomes[2].status, Status::Replaced);
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("a.html"))), QByteArray("a term\n"));
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("b.html"))), QByteArray("a WORD\n"));
}

// A QCoreApplication gives the event loop that the worker's signals need, with no GUI.
QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
