// SPDX-License-Identifier: GPL-3.0-or-later
// Page files for real: byte fixtures read, saved and compared; a file that another program
// rewrites while it is read; saving in place where the folder cannot be written or the page
// has other names.
#include "core/documents/pagefile.h"
#include "core/shell/failure.h"
#include "encodedbytes.h"
#include "scratchdisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {
// What the editor hands to saving: each line with the break it was read with, and the last
// line (which has none) with the page's main style.
LineSource linesOf(const QString &text, PageFormat::LineEnd mainEnd) {
    // Splits the text at each break and hands on each line with the break that ended it; a CR LF
    // counts once and a lone CR is a break of its own. For "a\r\nb\n" the sink gets ("a", CrLf),
    // ("b", Lf), then ("", mainEnd). The last call always comes, even for an empty last line, so
    // the saved page ends with one break more than the text had.
    return [text, mainEnd](const LineSink &take) {
        qsizetype begin = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            PageFormat::LineEnd end;
            if (text[i] == QLatin1Char('\n')) {
                end = PageFormat::LineEnd::Lf;
            } else if (text[i] != QLatin1Char('\r')) {
                continue;
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                end = PageFormat::LineEnd::CrLf;
            } else {
                end = PageFormat::LineEnd::Cr;
            }
            take(QStringView(text).sliced(begin, i - begin), end);
            // Steps over the LF of a CR LF so that it does not end a second, empty line.
            if (end == PageFormat::LineEnd::CrLf)
                ++i;
            begin = i + 1;
        }
        // The rest after the last break, possibly empty, is the last line and takes the page's
        // main style.
        take(QStringView(text).sliced(begin), mainEnd);
    };
}

// A file that cannot be opened yields a marker rather than an empty array, so it never compares
// equal to an expected empty page.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// WriteOnly truncates the file; a short write stops the whole run, so no test goes on with half a
// fixture.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Writes over the bytes of a file without replacing it, as another program might.
void overwrite(const QString &path, const QByteArray &bytes) {
    // ReadWrite does not truncate, so the file keeps its inode; the tests write bytes of the same
    // length as before, which leaves the size unchanged too.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Gives 0 when the path cannot be stat'ed.
ino_t inodeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Runs the work and returns the Failure it throws, or a default Failure when none is thrown; the
// tests take number 0 as no failure. Other exceptions pass through.
Failure failureOf(const std::function<void()> &work) {
    try {
        work();
    } catch (const Failure &failure) {
        return failure;
    }
    return {};
}
} // namespace

// Each test works in its own temporary folder, made by init and removed with its contents by
// cleanup.
class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readSaveCompare_data();
    void readSaveCompare();
    void fileChangedWhileRead_data();
    void fileChangedWhileRead();
    void hardLinkedPageIsWrittenInPlace();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
    void inPlaceFailuresLeaveThePageAsItWas_data();
    void inPlaceFailuresLeaveThePageAsItWas();
    void theNewFileKeepsOwnerModeAndAttributes_data();
    void theNewFileKeepsOwnerModeAndAttributes();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The page read whole, as the document commands read it.
    QString read(const QString &page, PageFormat &format) {
        // The reader is used in order: open, format, next until it gives false, then finish.
        // finish is where a file that changed during the read is reported, as a thrown Failure, so
        // it must come after the last piece.
        PageFileReader reader;
        reader.open(page);
        // The format is known right after open, before any piece is taken.
        format = reader.format();
        QString text, piece;
        while (reader.next(piece))
            text += piece;
        reader.finish();
        return text;
    }
    void save(const QString &page, const PageFormat &format, const QString &text) {
        // Each break keeps the style it was read with; only the last line takes format.lineEnd.
        writePageFile(page, format, linesOf(text, format.lineEnd));
    }
    QStringList filesIn(const QString &folder) const {
        // Hidden is included so that a leftover temporary file whose name begins with a dot is
        // counted too.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPageFile::init() {
    // Qt calls init before each row of a data-driven test, so every row starts with an empty
    // folder.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPageFile::cleanup() {
    // Destroying the QTemporaryDir removes the folder and all it holds.
    m_dir.reset();
}

void TestPageFile::readSaveCompare_data() {
    // bytes is what is on disk, typed what is put before the text read, saved the bytes expected
    // after saving.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    const QString none;

    // With nothing typed, the page comes back whole with one more CR LF, the style of its first
    // break.
    QByteArray page = Utf16LeMark + utf16le(Scripts + QStringLiteral("\r\n<P>\r\n"));
    QTest::newRow("utf-16le, letters holding break bytes")
        << page << none << page + utf16le(QStringLiteral("\r\n"));
    // The typed text goes after the mark, not before it; the page's only break is LF, so the last
    // line gets LF.
    page = Utf16BeMark + utf16be(QStringLiteral("<P>") + Scripts + QStringLiteral("</P>\n"));
    QTest::newRow("utf-16be, something typed")
        << page << QStringLiteral("\U0001F600 ")
        << Utf16BeMark +
               utf16be(QStringLiteral("\U0001F600 <P>") + Scripts + QStringLiteral("</P>\n\n"));
    // Each break keeps its own style; the first break, CR LF, is the main one, so the last line
    // "d" ends with CR LF.
    page = Utf16LeMark + utf16le(QStringLiteral("a\r\nb\nc\rd"));
    QTest::newRow("utf-16, mixed line ends")
        << page << none << page + utf16le(QStringLiteral("\r\n"));
    // A CR LF whose CR ends the first piece read and whose LF begins the second.
    page = Utf16LeMark + utf16le(QString((PageFileReader::PieceBytes - 2) / 2 - 1, u'x') +
                                 QStringLiteral("\r\nend"));
    // With an even PieceBytes P, the mark's 2 bytes and (P-2)/2-1 letters of 2 bytes fill P-2
    // bytes. For P = 1024 that is 510 letters and 1022 bytes, and the CR takes bytes 1022 and
    // 1023.
    QTest::newRow("utf-16, long page") << page << none << page + utf16le(QStringLiteral("\r\n"));
    // The last line, an emoji with no break, takes LF, the page's first break.
    page = Utf32LeMark + utf32(Scripts + QStringLiteral("\n\U0001F600"), true);
    QTest::newRow("utf-32le") << page << none << page + utf32(QStringLiteral("\n"), true);
    // The only break is a lone CR, so the break added at the end is a CR as well; the typed letter
    // is written in UTF-32 after the mark.
    page = Utf32BeMark + utf32(QStringLiteral("a\r") + Scripts, false);
    QTest::newRow("utf-32be, something typed")
        << page << QStringLiteral("\u00E9")
        << Utf32BeMark + utf32(QStringLiteral("\u00E9a\r") + Scripts + QStringLiteral("\r"), false);
    // Five bytes are not whole UTF-16, so the page is read byte by byte and the added break is the
    // single byte LF, not two.
    page = Utf16LeMark + QByteArray("<\0P\0\n", 5);
    QTest::newRow("utf-16 cut short: byte by byte") << page << none << page + '\n';

    // Bytes with no letter of their own are kept too; each comes back as the same byte.
    page = "\x93Hi\x94 \x80 caf\xE9 \x81\x8D\x8F\x90\x9D\r\n";
    QTest::newRow("windows-1252") << page << none << page + "\r\n";
    // The typed euro sign is a character this set holds, and it is written as the one byte 0x80.
    QTest::newRow("windows-1252, euro typed")
        << page << QStringLiteral("\u20AC") << "\x80" + page + "\r\n";
    // A letter the set cannot hold is written as a decimal character reference, 261 being 0x105.
    QTest::newRow("windows-1252, a letter it cannot hold typed")
        << page << QStringLiteral("\u0105") << "&#261;" + page + "\r\n";
    // The CR is the last byte of the first piece and its LF the first byte of the second.
    page = QByteArray(PageFileReader::PieceBytes - 1, '\xE9') + "\r\n\x80\n";
    QTest::newRow("windows-1252, long page") << page << none << page + "\r\n";

    page = "<meta charset=iso-8859-2>\n\xB1\xB6\xE6\n";
    // The declared set is kept when saving; the page ends in LF, so LF is added.
    QTest::newRow("iso-8859-2") << page << none << page + '\n';
    // The typed letter the set holds becomes its one byte; the euro sign it lacks becomes a
    // reference.
    QTest::newRow("iso-8859-2, letters typed")
        << page << QStringLiteral("\u0105\u20AC") << "\xB1&#8364;" + page + '\n';
    page = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=koi8-r\">\r\n"
           "\xF0\xD2\xC9\xD7\xC5\xD4\r\n";
    // A declaration in http-equiv form counts as well; the typed letter becomes one byte of the
    // declared set.
    QTest::newRow("koi8-r, a letter typed")
        << page << QStringLiteral("\u042F") << "\xF1" + page + "\r\n";
    page = "<meta charset=iso-8859-3>\n\xA5\xF1\n";
    // Even when the page is not read in the declared set, every byte comes back as it was.
    QTest::newRow("iso-8859-3 with a byte it leaves undefined") << page << none << page + '\n';
    page = "<meta charset=iso-8859-2>\ncaf\xC3\xA9\n";
    // Bytes that are valid UTF-8 are read as UTF-8 over the declaration, so the typed letter is
    // written as two UTF-8 bytes.
    QTest::newRow("utf-8 whatever it declares")
        << page << QStringLiteral("\u0105") << "\xC4\x85" + page + '\n';
    page = "\xEF\xBB\xBF<P>\r\n";
    // The UTF-8 mark stays first and the typed letter follows it.
    QTest::newRow("utf-8 with its mark")
        << page << QStringLiteral("\u0105") << QByteArray("\xEF\xBB\xBF\xC4\x85<P>\r\n\r\n");
}

// The page read, something typed at its start (or nothing), saved: every byte not typed comes
// back as it was, and one line break more at the end.
void TestPageFile::readSaveCompare() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    const QString page = path(QStringLiteral("page.html"));
    write(page, bytes);
    PageFormat format;
    const QString text = read(page, format);
    // A page whose bytes begin with '<' has no mark to drop, so only the others are held to this
    // check.
    QVERIFY(!text.contains(QChar(0xFEFF)) || bytes.startsWith("<")); // no mark as text
    // The format found by the read decides the encoding, the mark and the main break of what is
    // written.
    save(page, format, typed + text);
    QCOMPARE(bytesOf(page), saved);
    // Nothing beside the page is left in the folder, neither a temporary file nor a copy.
    QCOMPARE(filesIn(m_dir->path()), QStringList{QStringLiteral("page.html")});
}

void TestPageFile::fileChangedWhileRead_data() {
    // when names the moment the other program writes; noticed tells whether finish must report it.
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("noticed");
    QTest::newRow("untouched") << QStringLiteral("untouched") << false;
    QTest::newRow("rewritten between the reads") << QStringLiteral("between") << true;
    QTest::newRow("rewritten during the second read") << QStringLiteral("during") << true;
    QTest::newRow("grows during the second read") << QStringLiteral("grows") << true;
    // The bytes change but the access and modification times are set back, and the change must
    // still be noticed, so noticing cannot rest on the modification time alone.
    QTest::newRow("rewritten, its time put back") << QStringLiteral("time put back") << true;
}

// Another program writes the same number of bytes over the page while it is read: what was
// read is a mix of both, and is refused.
void TestPageFile::fileChangedWhileRead() {
    QFETCH(QString, when);
    QFETCH(bool, noticed);
    const QString page = path(QStringLiteral("page.html"));
    // 40000 lines of 11 bytes make 440000 bytes; old and new have the same length, so an overwrite
    // leaves the size as it was.
    const QByteArray old = QByteArray("<P>old</P>\n").repeated(40000); // more than one piece
    const QByteArray now = QByteArray("<P>new</P>\n").repeated(40000);
    write(page, old);

    PageFileReader reader;
    reader.open(page);
    // In these two kinds the page is rewritten after open and before any piece is read.
    if (when == QLatin1String("between")) {
        overwrite(page, now);
    } else if (when == QLatin1String("time put back")) {
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(page).constData(), &before), 0);
        overwrite(page, now);
        // The times taken before the overwrite, access then modification, are put back on the
        // file.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), times, 0), 0);
    }
    QString text, piece;
    while (reader.next(piece)) {
        // text is empty only while the first piece is in hand, so the other write comes after the
        // first read and before the second.
        if (text.isEmpty() && when == QLatin1String("during"))
            overwrite(page, now);
        else if (text.isEmpty() && when == QLatin1String("grows"))
            write(page, old + "more");
        text += piece;
    }
    // Pieces read before the change are not refused one by one; the refusal comes from finish.
    const Failure failure = failureOf([&] { reader.finish(); });
    if (!noticed) {
        // Untouched, finish throws nothing and the text is the file exactly.
        QCOMPARE(failure.number, 0);
        QCOMPARE(text, QString::fromLatin1(old));
        return;
    }
    QCOMPARE(failure.number, Err::PathFileAccess);
    QVERIFY2(failure.description.contains(QStringLiteral("the file changed while it was read")),
             qPrintable(failure.description));
    QVERIFY(failure.description.contains(page));
    // Read again (Retry), the page is whole.
    PageFormat format;
    // The page is plain ASCII, so its length as text equals its size in bytes: a whole read gives
    // every byte of what is on disk now.
    QCOMPARE(read(page, format).size(), QString::fromLatin1(bytesOf(page)).size());
}

// A page with other names keeps them: they all see the new text, with its owner and mode.
void TestPageFile::hardLinkedPageIsWrittenInPlace() {
    const QString page = path(QStringLiteral("page.html"));
    const QString other = path(QStringLiteral("other name.html"));
    write(page, "<P>the page as it was, a long first version of it</P>\n");
    // Owner and group may read and write, others nothing; the same mode must be there after
    // saving.
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup));
    // A hard link: both names are the same inode, which the save must keep.
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()), 0);
    const ino_t inode = inodeOf(page);
    const PageFormat format{PageFormat::Encoding::Utf8, false, PageFormat::LineEnd::Lf, {}};

    // The new text is shorter than the old, so writing in place must also cut the file; both names
    // see only the new bytes.
    save(page, format, QStringLiteral("<P>short</P>"));
    QCOMPARE(bytesOf(page), QByteArray("<P>short</P>\n"));
    QCOMPARE(bytesOf(other), QByteArray("<P>short</P>\n"));
    const QByteArray longer = QByteArray("<P>longer</P>\n").repeated(1000);
    // The last LF is chopped because saving adds one at the end; 1000 lines of 14 bytes give 14000
    // bytes, more than the file held before.
    save(other, format, QString::fromLatin1(longer).chopped(1));
    QCOMPARE(bytesOf(page), longer);
    QCOMPARE(inodeOf(page), inode);
    QCOMPARE(inodeOf(other), inode);
    // Qt also reports the User flags, as the test runs as the file's owner.
    QCOMPARE(QFile::permissions(page), QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner |
                                           QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup);
    QCOMPARE(filesIn(m_dir->path()).size(), 2); // no temporary file left

    // With one name again, the page is replaced whole, as everywhere the folder can be written.
    QVERIFY(QFile::remove(other));
    // The inode changes: a new file replaced the old one.
    save(page, format, QStringLiteral("<P>replaced</P>"));
    QCOMPARE(bytesOf(page), QByteArray("<P>replaced</P>\n"));
    QVERIFY(inodeOf(page) != inode);
}

void TestPageFile::folderThatCannotBeWritten_data() {
    QTest::addColumn<QString>("kind");
    // number is the Failure number expected, 0 where the save succeeds.
    QTest::addColumn<int>("number");
    QTest::newRow("a page that can be written") << QStringLiteral("writable") << 0;
    QTest::newRow("a page that cannot") << QStringLiteral("read-only") << Err::PathFileAccess;
    QTest::newRow("a new page") << QStringLiteral("new") << Err::PathFileAccess;
}

// A shared web folder: the pages are the group's to write, the folder is not.
void TestPageFile::folderThatCannotBeWritten() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    const QString folder = path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(folder));
    const QString page = folder + QStringLiteral("/page.html");
    const QByteArray old("<P>the page as it was</P>\r\n");
    if (kind != QLatin1String("new")) {
        write(page, old);
        // The writable page may be written by others too, the read-only one only read.
        QVERIFY(QFile::setPermissions(page, kind == QLatin1String("writable")
                                                ? QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadOther | QFile::WriteOther
                                                : QFile::ReadOwner | QFile::ReadOther));
    }
    // Read and search, but no write: nothing can be made or renamed in the folder, so an existing
    // page can only be written in place.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));
    Failure failure;
    {
        // The save runs while modes is alive; the test skips when holds() is false.
        const ModesHold modes;
        if (!modes.holds())
            QSKIP("file modes cannot be made to hold for this user");
        failure =
            failureOf([&] { save(page, PageFormat{}, QStringLiteral("<P>the new text</P>")); });
    }
    QCOMPARE(failure.number, number);
    if (kind == QLatin1String("writable")) {
        // PageFormat{} ends the line with CR LF, as the expected bytes show.
        QCOMPARE(bytesOf(page), QByteArray("<P>the new text</P>\r\n"));
    } else {
        QVERIFY2(failure.description.contains(QStringLiteral("Permission denied")) &&
                     failure.description.contains(page),
                 qPrintable(failure.description));
        // A new page must not exist after the failure; an existing one must still hold the old
        // bytes.
        QCOMPARE(kind == QLatin1String("new") ? QFileInfo::exists(page) : bytesOf(page) == old,
                 kind != QLatin1String("new"));
    }
    // No temporary file remains in the folder, whether the save worked or not.
    QCOMPARE(filesIn(folder).size(), kind == QLatin1String("new") ? 0 : 1);
}

void TestPageFile::inPlaceFailuresLeaveThePageAsItWas_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("full disk") << QStringLiteral("full disk") << Err::DiskFull;
    // 9000 letters fit in the place of the old page, so this save succeeds though the disk is
    // full.
    QTest::newRow("full disk, a shorter text") << QStringLiteral("shorter") << 0;
    QTest::newRow("file size limit") << QStringLiteral("size limit") << Err::PathFileAccess;
    QTest::newRow("read-only disk") << QStringLiteral("read-only disk") << Err::PathFileAccess;
}

// Whatever can be known before the first byte is written is checked first: then a failure
// leaves the page as it was.
void TestPageFile::inPlaceFailuresLeaveThePageAsItWas() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    // A file system of its own, 64 kB in size, which the test can fill.
    ScratchMount disk(path(QStringLiteral("disk")), "size=64k");
    if (!disk.mounted())
        QSKIP("this user cannot mount a small file system");
    const QString page = path(QStringLiteral("disk/page.html"));
    // 26 bytes 400 times: 10400 bytes.
    const QByteArray old = QByteArray("<P>the page as it was</P>\n").repeated(400); // 10 kB
    write(page, old);
    // A second name, so that the page is written in place.
    QCOMPARE(::link(QFile::encodeName(page).constData(),
                    QFile::encodeName(path(QStringLiteral("disk/link.html"))).constData()),
             0);
    // 30000 letters plus the CR LF make 30002 bytes, nearly three times the old page.
    QString text = QString(30000, QLatin1Char('x'));
    std::unique_ptr<FileSizeLimit> limit;
    if (kind == QLatin1String("full disk") || kind == QLatin1String("shorter")) {
        // 44 KiB of filler and the 10400-byte page leave about 10 KiB of the 64 KiB, before the
        // file system's own needs: too little for 30002 bytes, enough for the 9002 of the shorter
        // text.
        write(path(QStringLiteral("disk/filler")), QByteArray(44 * 1024, 'f'));
        if (kind == QLatin1String("shorter"))
            text = QString(9000, QLatin1Char('s'));
    } else if (kind == QLatin1String("size limit")) {
        limit = std::make_unique<FileSizeLimit>(20000);
    } else {
        QVERIFY(disk.makeReadOnly());
    }
    const Failure failure = failureOf([&] { save(page, PageFormat{}, text); });
    // The limit is lifted right after saving, before the page is read back.
    limit.reset();
    QCOMPARE(failure.number, number);
    if (number == 0) {
        // Success in place: the page holds the new text and its CR LF, with nothing of the old
        // left past it.
        QCOMPARE(bytesOf(page), text.toLatin1() + "\r\n");
        return;
    }
    QVERIFY2(failure.description.contains(page), qPrintable(failure.description));
    // Every failure leaves the old bytes exactly.
    QCOMPARE(bytesOf(page), old);
}

namespace {
QByteArray attribute(const QString &path, const char *name) {
    char value[256];
    // A missing attribute or any error gives an empty array; values longer than 256 bytes are not
    // read.
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, n);
}

// An access control list as the system keeps it: its owner may read and write, and so may
// user 65534; its group may read; others nothing.
QByteArray accessList() {
    QByteArray list;
    // Each entry is a 2-byte tag, 2-byte permissions and a 4-byte id, in the machine's byte order.
    const auto add = [&list](quint16 tag, quint16 permissions, quint32 id) {
        list.append(reinterpret_cast<const char *>(&tag), 2);
        list.append(reinterpret_cast<const char *>(&permissions), 2);
        list.append(reinterpret_cast<const char *>(&id), 4);
    };
    const quint32 version = 2;
    // The list opens with its 4-byte version.
    list.append(reinterpret_cast<const char *>(&version), 4);
    add(0x01, 6, quint32(-1)); // the owner
    add(0x02, 6, 65534);       // user 65534
    add(0x04, 4, quint32(-1)); // the group
    add(0x10, 6, quint32(-1)); // the mask
    add(0x20, 0, quint32(-1)); // others
    return list;
}
} // namespace

void TestPageFile::theNewFileKeepsOwnerModeAndAttributes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inPlace");
    // Root can give the new file the old owner, so the page is replaced; without that power it is
    // written in place.
    QTest::newRow("another user's page, saved by root") << QStringLiteral("owner") << false;
    QTest::newRow("another user's page, saved by one who may not give it away")
        << QStringLiteral("no chown") << true;
    QTest::newRow("an extended attribute") << QStringLiteral("attribute") << false;
    QTest::newRow("an access control list") << QStringLiteral("access list") << false;
}

// Saving never gives a page away: the new file has the old one's owner, group, mode and
// extended attributes (an access control list is one), or the page is written where it is.
void TestPageFile::theNewFileKeepsOwnerModeAndAttributes() {
    QFETCH(QString, kind);
    QFETCH(bool, inPlace);
    const QString page = path(QStringLiteral("page.html"));
    const QByteArray name = QFile::encodeName(page);
    write(page, "<P>the page as it was</P>\n");
    // 0664 gives a known mode to compare after saving.
    QCOMPARE(::chmod(name.constData(), 0664), 0);
    if (kind == QLatin1String("owner") || kind == QLatin1String("no chown")) {
        // Changing a file's owner needs root here, so the owner rows skip otherwise.
        if (::chown(name.constData(), 65534, 65534) != 0)
            QSKIP("only root can give a file to another user");
    } else if (kind == QLatin1String("attribute")) {
        if (::setxattr(name.constData(), "user.tollivane", "kept", 4, 0) != 0)
            QSKIP("this file system keeps no user attributes");
    } else {
        const QByteArray list = accessList();
        if (::setxattr(name.constData(), "system.posix_acl_access", list.constData(),
                       size_t(list.size()), 0) != 0)
            QSKIP("this file system keeps no access control lists");
    }
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    // Empty when the page has no access control list, which the last check then expects again.
    const QByteArray listBefore = attribute(page, "system.posix_acl_access");

    QStringList told;
    // The two callbacks record what the writer calls around writing in place; the test expects
    // both, in order, when in place and neither otherwise.
    const InPlaceWrite watch{[&] { told << QStringLiteral("before"); },
                             [&] { told << QStringLiteral("after"); }};
    const PageFormat format{PageFormat::Encoding::Utf8, false, PageFormat::LineEnd::Lf, {}};
    {
        // Only the no-chown row puts the powers aside, and only until the block ends, so the
        // checks after it run with them again.
        std::optional<PowersAside> powers;
        if (kind == QLatin1String("no chown")) {
            powers.emplace(std::initializer_list<int>{CAP_CHOWN, CAP_FOWNER});
            if (!powers->holds())
                QSKIP("the power to give files away cannot be put aside");
        }
        // LastLineBreak::Written goes with the watch; the one line still ends with LF.
        writePageFile(page, format, linesOf(QStringLiteral("<P>the new text</P>"), format.lineEnd),
                      LastLineBreak::Written, watch);
    }
    QCOMPARE(bytesOf(page), QByteArray("<P>the new text</P>\n"));
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    // The inode is the same only when the page was written in place.
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    const QStringList both{QStringLiteral("before"), QStringLiteral("after")};
    QCOMPARE(told, inPlace ? both : QStringList());
    if (kind == QLatin1String("attribute"))
        QCOMPARE(attribute(page, "user.tollivane"), QByteArray("kept"));
    // Checked in every row: a list set before must be there after, and none where none was.
    QCOMPARE(attribute(page, "system.posix_acl_access"), listBefore);
    QCOMPARE(filesIn(m_dir->path()), QStringList{QStringLiteral("page.html")});
}

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestPageFile)
#include "tst_pagefile.moc"
