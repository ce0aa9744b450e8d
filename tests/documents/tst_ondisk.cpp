// SPDX-License-Identifier: GPL-3.0-or-later
// Pages whose files another program changes, replaces or deletes while they are open: read
// again quietly, asked about, or kept; and saving over a file that changed since it was read.
#include "core/documents/filestamp.h"
#include "documents/diskwatcher.h"
#include "scratchdisk.h"
#include "workspacefixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

class TestOnDisk : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }

    void cleanPageIsReadAgainQuietly_data();
    void cleanPageIsReadAgainQuietly();
    void changedPageAsks_data();
    void changedPageAsks();
    void aPageBehindIsAskedAboutWhenItComesUp();
    void deletedFileLeavesThePageOpenAndChanged();
    void savingOverAnOutsideChangeAsks_data();
    void savingOverAnOutsideChangeAsks();
    void aPathThatLeadsElsewhereIsNeverFollowedQuietly_data();
    void aPathThatLeadsElsewhereIsNeverFollowedQuietly();
    void aFileThatLostMostOfItsTextIsAskedAbout_data();
    void aFileThatLostMostOfItsTextIsAskedAbout();
    void aQuietReadIsOneStepOfUndo();

private:
    // Another program writes bytes to the page's file, in place or by renaming a new file over
    // it (as many editors save).
    void writeOutside(const QString &file, const QByteArray &bytes, bool byRenaming = false) {
        const QString temporary = file + QStringLiteral(".new");
        QFile out(byRenaming ? temporary : file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
        if (byRenaming)
            QVERIFY(::rename(QFile::encodeName(temporary), QFile::encodeName(file)) == 0);
    }
    frmEditor *open(const QByteArray &bytes) {
        return documents().OpenFile(write(QStringLiteral("page.html"), bytes));
    }
    QString pageFile() const { return path(QStringLiteral("page.html")); }
    DiskWatcher *watcher() const { return m_host->findChild<DiskWatcher *>(); }
    static int caretLine(const PageEditor *editor) {
        return editor->lineNumberOf(editor->textCursor().block());
    }
};

void TestOnDisk::cleanPageIsReadAgainQuietly_data() {
    QTest::addColumn<bool>("byRenaming");
    QTest::newRow("written in place") << false;
    QTest::newRow("replaced by renaming") << true;
}

void TestOnDisk::cleanPageIsReadAgainQuietly() {
    QFETCH(bool, byRenaming);
    frmEditor *doc = open("l1\nl2\nl3\nl4\n");
    QVERIFY(doc);
    PageEditor *editor = doc->txtEditor();
    editor->setSelStart(9); // on line 3, as the user counts
    QCOMPARE(caretLine(editor), 3);

    // Other line ends, and one line longer than a piece of the view, from the other program.
    const QByteArray longLine(3000, 'x');
    writeOutside(pageFile(), "n1\r\nn2\r\n" + longLine + "\r\nn4\n", byRenaming);
    QTRY_COMPARE(editor->Text(), QStringLiteral("n1\r\nn2\r\n") + QString::fromLatin1(longLine) +
                                     QStringLiteral("\r\nn4\r\n"));
    QVERIFY(!doc->IsDirty);
    QCOMPARE(caretLine(editor), 3);
    QVERIFY(m_ui->shown.isEmpty());
    // The page is now what the file holds: its line ends too, each as it stands.
    QCOMPARE(doc->format.lineEnd, PageFormat::LineEnd::CrLf);
    QVERIFY(editor->hasMixedLineEnds());

    // Still watched after the file was replaced. (Shorter, but by less than half: a file
    // that lost most of its text is asked about.)
    const QByteArray again = "again " + QByteArray(1600, 'y');
    writeOutside(pageFile(), again + "\n", byRenaming);
    QTRY_COMPARE(editor->Text(), QString::fromLatin1(again) + QStringLiteral("\r\n"));
    QCOMPARE(caretLine(editor), 2); // the page is shorter now: its last line
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(pageFile()), again + "\n");
    QVERIFY(m_ui->shown.isEmpty());
}

void TestOnDisk::changedPageAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("keep mine") << int(Answer::Yes);
    QTest::newRow("read the file again") << int(Answer::No);
}

void TestOnDisk::changedPageAsks() {
    QFETCH(int, answer);
    frmEditor *doc = open("theirs\n");
    PageEditor *editor = doc->txtEditor();
    QTest::keyClicks(editor, QStringLiteral("mine "));
    QVERIFY(doc->IsDirty);
    m_ui->answers << answer;
    writeOutside(pageFile(), "changed\n");
    QTRY_COMPARE(m_ui->shown.size(), 1);
    QVERIFY(lastMessage().contains(QStringLiteral("has been changed by another program")));
    QVERIFY(lastMessage().contains(pageFile()));
    QCOMPARE(m_ui->shown[0].request.buttons, Buttons::YesNo);
    if (answer == Answer::No) {
        QCOMPARE(editor->Text(), QStringLiteral("changed\r\n"));
        QVERIFY(!doc->IsDirty);
        return;
    }
    QCOMPARE(editor->Text(), QStringLiteral("mine theirs\r\n"));
    QVERIFY(doc->IsDirty);
    // The user has seen the change and kept the page: saving does not ask again.
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(pageFile()), QByteArray("mine theirs\n"));
    QCOMPARE(m_ui->shown.size(), 1);
    QTest::qWait(700); // the save itself is no change from outside
    QCOMPARE(m_ui->shown.size(), 1);
}

void TestOnDisk::aPageBehindIsAskedAboutWhenItComesUp() {
    frmEditor *behind = open("theirs\n");
    QTest::keyClicks(behind->txtEditor(), QStringLiteral("mine "));
    frmEditor *front = documents().FileNew();
    QCOMPARE(documents().active(), front);
    QSignalSpy heard(watcher(), &DiskWatcher::changedOnDisk);
    writeOutside(pageFile(), "changed\n");
    QTRY_VERIFY(!heard.isEmpty());
    QVERIFY(m_ui->shown.isEmpty()); // not while the user works on another page

    m_ui->answers << Answer::Yes;
    workspace().show(behind);
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(behind->txtEditor()->Text(), QStringLiteral("mine theirs\r\n"));

    // Coming up is a check by itself, whatever the file system has said so far.
    workspace().show(front);
    writeOutside(pageFile(), "changed once more\n");
    m_ui->answers << Answer::No;
    workspace().show(behind);
    QCOMPARE(m_ui->shown.size(), 2);
    QCOMPARE(behind->txtEditor()->Text(), QStringLiteral("changed once more\r\n"));
}

void TestOnDisk::deletedFileLeavesThePageOpenAndChanged() {
    frmEditor *doc = open("text\n");
    QVERIFY(!doc->IsDirty);
    QVERIFY(QFile::remove(pageFile()));
    QTRY_VERIFY(doc->IsDirty);
    QCOMPARE(documents().windows().size(), 1);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("text\r\n"));
    QCOMPARE(doc->windowTitle(), pageFile() + QLatin1Char('*'));
    QVERIFY(m_ui->shown.isEmpty());
    // Saving puts it back, without a question.
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(pageFile()), QByteArray("text\n"));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestOnDisk::savingOverAnOutsideChangeAsks_data() {
    QTest::addColumn<QByteArray>("outside");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("save over it") << QByteArray("theirs\n") << int(Answer::Yes)
                                  << QByteArray("mine old\n");
    QTest::newRow("leave it") << QByteArray("theirs\n") << int(Answer::No)
                              << QByteArray("theirs\n");
    QTest::newRow("the same bytes written again")
        << QByteArray("old\n") << 0 << QByteArray("mine old\n");
}

void TestOnDisk::savingOverAnOutsideChangeAsks() {
    QFETCH(QByteArray, outside);
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);
    frmEditor *doc = open("old\n");
    QTest::keyClicks(doc->txtEditor(), QStringLiteral("mine "));
    // Written with another time stamp, and saved before the watcher can say anything.
    writeOutside(pageFile(), outside);
    const timespec times[2] = {{0, UTIME_NOW}, {12345, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(pageFile()), times, 0) == 0);
    if (answer)
        m_ui->answers << answer;
    QCOMPARE(documents().FileSave(doc), answer != Answer::No);
    QCOMPARE(m_ui->shown.size(), answer ? 1 : 0);
    if (answer)
        QVERIFY(lastMessage().contains(QStringLiteral("Save over it?")));
    QCOMPARE(bytesOf(pageFile()), saved);
    QCOMPARE(bool(doc->IsDirty), answer == Answer::No);
    m_ui->answers << Answer::Yes; // should the watcher ask later on: keep the page
}

namespace {
// A file mounted over another for as long as it lives (only root may).
class BindMount {
public:
    BindMount(const QString &what, const QString &where) : m_where(QFile::encodeName(where)) {
        m_mounted = ::mount(QFile::encodeName(what).constData(), m_where.constData(), nullptr,
                            MS_BIND, nullptr) == 0;
    }
    ~BindMount() {
        if (m_mounted)
            ::umount2(m_where.constData(), MNT_DETACH);
    }
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_where;
    bool m_mounted = false;
};
} // namespace

void TestOnDisk::aPathThatLeadsElsewhereIsNeverFollowedQuietly_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("changedHere");
    QTest::addColumn<int>("answer"); // to "read the page from there?"
    QTest::addColumn<QString>("said");
    QTest::newRow("a symbolic link, page unchanged, kept")
        << QStringLiteral("link") << false << int(Answer::No) << QStringLiteral("symbolic link");
    QTest::newRow("a symbolic link, page changed, kept")
        << QStringLiteral("link") << true << int(Answer::No) << QStringLiteral("symbolic link");
    QTest::newRow("a symbolic link, read from there")
        << QStringLiteral("link") << false << int(Answer::Yes) << QStringLiteral("symbolic link");
    QTest::newRow("another owner, same bytes")
        << QStringLiteral("owner") << false << int(Answer::No) << QStringLiteral("belongs to");
    QTest::newRow("another device, same bytes")
        << QStringLiteral("device") << false << int(Answer::No) << QStringLiteral("device");
}

// A page's path that has come to lead to another file (rm page.html; ln -s elsewhere
// page.html) is asked about, whether the page was changed here or not, and saving into that
// other file asks first.
void TestOnDisk::aPathThatLeadsElsewhereIsNeverFollowedQuietly() {
    QFETCH(QString, how);
    QFETCH(bool, changedHere);
    QFETCH(int, answer);
    QFETCH(QString, said);
    frmEditor *doc = open("<P>mine</P>\n");
    QVERIFY(doc);
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    QCOMPARE(QApplication::focusWidget(), doc->txtEditor());
    if (changedHere)
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("<!-- -->"));
    const QString before = doc->txtEditor()->Text();

    const QString other = path(QStringLiteral("other"));
    const QByteArray theirs =
        how == QLatin1String("link") ? "root:x:0:0::/root:/bin/sh\n" : "<P>mine</P>\n";
    std::optional<ScratchMount> disk;
    std::optional<BindMount> bound;
    if (how == QLatin1String("link")) {
        write(QStringLiteral("other"), theirs);
        QVERIFY(QFile::remove(pageFile()));
        QVERIFY(QFile::link(other, pageFile()));
    } else if (how == QLatin1String("owner")) {
        if (::chown(QFile::encodeName(pageFile()).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a file to another user");
    } else {
        disk.emplace(path(QStringLiteral("disk")), "size=64k");
        if (!disk->mounted())
            QSKIP("this user cannot mount a file system");
        const QString there = path(QStringLiteral("disk/page.html"));
        write(QStringLiteral("disk/page.html"), theirs);
        bound.emplace(there, pageFile());
        QVERIFY(bound->mounted());
        watcher()->checkAllLater(); // a mount is not heard of: as when the program comes up
    }

    m_ui->answers << answer;
    QTRY_COMPARE(m_ui->shown.size(), 1);
    QVERIFY2(lastMessage().contains(pageFile()) && lastMessage().contains(said) &&
                 lastMessage().contains(QStringLiteral("no longer the file")),
             qPrintable(lastMessage()));
    if (how == QLatin1String("link"))
        QVERIFY(lastMessage().contains(other));
    if (answer == Answer::Yes) {
        QCOMPARE(doc->txtEditor()->Text(),
                 QString::fromLatin1(theirs).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        QVERIFY(!doc->IsDirty);
        QVERIFY(documents().FileSave(doc)); // the page is that file's now: no question
        QCOMPARE(m_ui->shown.size(), 1);
        return;
    }
    QCOMPARE(doc->txtEditor()->Text(), before);
    QVERIFY(doc->IsDirty);
    QTest::qWait(700); // asked once
    QCOMPARE(m_ui->shown.size(), 1);

    // Saving would write into the other file: asked first, and No leaves it alone.
    m_ui->answers << Answer::No;
    QVERIFY(!documents().FileSave(doc));
    QCOMPARE(m_ui->shown.size(), 2);
    QVERIFY(lastMessage().contains(QStringLiteral("Save the page into it?")));
    QCOMPARE(bytesOf(pageFile()), theirs);
    QVERIFY(doc->IsDirty);
    if (bound)
        return; // a file mounted over the page cannot be replaced
    m_ui->answers << Answer::Yes;
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(m_ui->shown.size(), 3);
    QCOMPARE(bytesOf(pageFile()), QByteArray(before.toLatin1()).replace("\r\n", "\n"));
}

void TestOnDisk::aFileThatLostMostOfItsTextIsAskedAbout_data() {
    QTest::addColumn<QByteArray>("outside");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("emptied, kept") << QByteArray() << int(Answer::No) << QStringLiteral("emptied");
    QTest::newRow("emptied, read again")
        << QByteArray() << int(Answer::Yes) << QStringLiteral("emptied");
    QTest::newRow("cut to less than half, kept")
        << QByteArray("<HTML>\n") << int(Answer::No) << QStringLiteral("from 38 to 7 bytes");
}

// A program that dies while writing the page, or ": > page.html", is asked about rather than
// followed.
void TestOnDisk::aFileThatLostMostOfItsTextIsAskedAbout() {
    QFETCH(QByteArray, outside);
    QFETCH(int, answer);
    QFETCH(QString, said);
    const QByteArray page = "<HTML>\n<BODY>\n<P>the text</P>\n</BODY>\n";
    QCOMPARE(page.size(), 38);
    frmEditor *doc = open(page);
    m_ui->answers << answer;
    writeOutside(pageFile(), outside);
    QTRY_COMPARE(m_ui->shown.size(), 1);
    QVERIFY2(lastMessage().contains(said), qPrintable(lastMessage()));
    const QString kept =
        QString::fromLatin1(page).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (answer == Answer::Yes) {
        QCOMPARE(doc->txtEditor()->Text(), QString::fromLatin1(outside));
        QVERIFY(!doc->IsDirty);
        return;
    }
    QCOMPARE(doc->txtEditor()->Text(), kept);
    QVERIFY(doc->IsDirty);
    QTest::qWait(700);
    QCOMPARE(m_ui->shown.size(), 1);
}

// Reading an unchanged page again is one step that Undo takes back: the page shows what it
// showed before, marked changed.
void TestOnDisk::aQuietReadIsOneStepOfUndo() {
    frmEditor *doc = open("one\ntwo\n");
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    QCOMPARE(QApplication::focusWidget(), doc->txtEditor());
    writeOutside(pageFile(), "three\r\nfour\r\nfive\n");
    QTRY_COMPARE(doc->txtEditor()->Text(), QStringLiteral("three\r\nfour\r\nfive\r\n"));
    QVERIFY(!doc->IsDirty);
    QVERIFY(m_ui->shown.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("one\r\ntwo\r\n"));
    QVERIFY(doc->IsDirty);
    // Its line ends came back with it: saved, it is as it was read.
    QTRY_COMPARE(doc->format.lineEnd, PageFormat::LineEnd::Lf);
    // Redo reads it again, as it were, and Undo once more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("three\r\nfour\r\nfive\r\n"));
    QTRY_COMPARE(doc->format.lineEnd, PageFormat::LineEnd::CrLf);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(doc->format.lineEnd, PageFormat::LineEnd::Lf);
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(pageFile()), QByteArray("one\ntwo\n"));
    QVERIFY(m_ui->shown.isEmpty());
}

QTEST_MAIN(TestOnDisk)
#include "tst_ondisk.moc"
