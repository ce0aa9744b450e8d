// SPDX-License-Identifier: GPL-3.0-or-later
// Pages whose files another program changes, replaces or deletes while they are open: read
// again quietly, asked about, or kept; and saving over a file that changed since it was read.
#include "core/documents/filestamp.h"
#include "documents/diskwatcher.h"
#include "workspacefixture.h"

#include <QSignalSpy>
#include <fcntl.h>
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

    // Still watched after the file was replaced.
    writeOutside(pageFile(), "again\n", byRenaming);
    QTRY_COMPARE(editor->Text(), QStringLiteral("again\r\n"));
    QCOMPARE(caretLine(editor), 2); // the page is shorter now: its last line
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(pageFile()), QByteArray("again\n"));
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

QTEST_MAIN(TestOnDisk)
#include "tst_ondisk.moc"
