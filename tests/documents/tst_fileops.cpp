// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving pages through the real main window: the dialogs, the bytes on disk, the
// captions and marks, the recent files, and every way a file can fail to be read or written.
#include "scratchdisk.h"
#include "workspacefixture.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// File Open and Save As must both offer this as their first name filter.
const QString HtmlFilter = QStringLiteral("Html Files (*.html; *.htm) (*.html *.htm)");
} // namespace

class TestFileOps : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }

    void fileOpenStartsWhereThePagesAre();
    void fileOpenSizeLimit_data();
    void fileOpenSizeLimit();
    void fileOpenCancelIsSilent();
    void openedPageIsCleanAndCaptionedWithItsPath();
    void aPageOpensOnce();
    void recentFilesKeepTheOrderOfFirstOpening();
    void recentEntryOpensItsFile();
    void openFailures_data();
    void openFailures();
    void retryReadsTheFileOnceItIsThere();
    void saveNewDocumentAsksForAName();
    void saveOpenedPageWritesItsFileWithoutAsking();
    void savedPagesKeepTheirBytes_data();
    void savedPagesKeepTheirBytes();
    void saveAsMovesThePageToTheNewPath();
    void saveAsCancelChangesNothing();
    void saveFailures_data();
    void saveFailures();
    void retryWritesOnceThereIsRoom();
    void pathsWithBlanksQuotesAndLetters_data();
    void pathsWithBlanksQuotesAndLetters();

private:
    // The bytes are written into the scratch folder and opened through OpenFile directly. No
    // dialog is shown and, as fileOpenSizeLimit shows, no size limit applies this way.
    frmEditor *openPage(const QString &name, const QByteArray &bytes) {
        return documents().OpenFile(write(name, bytes));
    }
    // The caret goes to 0 and the text replaces the empty selection there, which marks the
    // document changed.
    static void typeAtStart(frmEditor *doc, const QString &text) {
        doc->txtEditor()->setSelStart(0);
        doc->txtEditor()->setSelText(text);
    }
};

void TestFileOps::fileOpenStartsWhereThePagesAre() {
    QVERIFY(QDir().mkpath(path(QStringLiteral("site"))));
    const QString page = write(QStringLiteral("site/a.html"), "<P>");
    m_context->dlgCommon.FileName = QStringLiteral("left over");
    // Left by choosing a browser for Test Page: File Open shows its own title all the same.
    m_context->dlgCommon.DialogTitle =
        QStringLiteral("Select your favorite browser [Netscape rules]");
    // Each mnuFOpen takes the next queued answer. The first opens the page and the three nullopt
    // answers cancel, which is why the window count at the end is 2.
    m_ui->files << page << std::nullopt << std::nullopt << std::nullopt;
    trigger("mnuFOpen"); // nothing chosen yet in this run: the home folder
    trigger("mnuFOpen"); // the page's folder
    fileNew();
    // The folders expected are, in order: home, site, site again (the new page has none, so the
    // last chosen folder is used), and other.
    trigger("mnuFOpen"); // a new page has no folder: the last one chosen
    QVERIFY(QDir().mkpath(path(QStringLiteral("other"))));
    // The closed window is the new page from fileNew, so b.html then becomes the active page.
    documents().active()->close();
    documents().OpenFile(write(QStringLiteral("other/b.html"), "<P>"));
    trigger("mnuFOpen"); // the active page's folder
    QCOMPARE(m_ui->fileRequests.size(), 4);
    const QStringList folders{QDir::homePath(), path(QStringLiteral("site")),
                              path(QStringLiteral("site")), path(QStringLiteral("other"))};
    for (qsizetype i = 0; i < folders.size(); ++i)
        QCOMPARE(m_ui->fileRequests[i].folder, folders[i]);
    for (const FileRequest &request : m_ui->fileRequests) {
        QCOMPARE(request.title, QStringLiteral("Open"));
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.nameFilters,
                 QStringList({HtmlFilter, QStringLiteral("All Files (*.*) (*)")}));
        QCOMPARE(request.selectedFilter, 0);
    }
    QCOMPARE(documents().windows().size(), 2);
}

void TestFileOps::fileOpenSizeLimit_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opens");
    // The limit is inclusive: 65000 bytes open through the dialog and 65001 bytes are refused.
    QTest::newRow("exactly 65000") << 65000 << true;
    QTest::newRow("65001") << 65001 << false;
}

void TestFileOps::fileOpenSizeLimit() {
    QFETCH(int, size);
    QFETCH(bool, opens);
    const QString page = write(QStringLiteral("big.html"), QByteArray(size, 'x'));
    m_ui->files << page;
    if (!opens)
        m_ui->answers << Answer::OK;
    trigger("mnuFOpen");
    QCOMPARE(documents().windows().size(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(documents().active()->txtEditor()->Text().size(), size);
        QVERIFY(m_ui->shown.isEmpty());
    } else {
        QCOMPARE(m_ui->shown.size(), 1);
        QCOMPARE(lastMessage(), QStringLiteral("The file is too large to open."));
        QCOMPARE(m_ui->shown.last().request.title, QStringLiteral("Tollivane"));
        QCOMPARE(m_ui->shown.last().request.buttons, Buttons::OK);
        // A refused file is not put on the recent list.
        QCOMPARE(recentEntry(1), QString());
    }
    QCOMPARE(m_ui->current, Pointer::Default);
    // Other ways in apply no limit.
    if (!opens)
        QVERIFY(documents().OpenFile(page));
}

void TestFileOps::fileOpenCancelIsSilent() {
    m_ui->files << std::nullopt;
    trigger("mnuFOpen");
    QVERIFY(documents().windows().isEmpty());
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(m_ui->current, Pointer::Default);
}

void TestFileOps::openedPageIsCleanAndCaptionedWithItsPath() {
    // Each new or opened window takes the next number. The opened page becomes "2" as its tag,
    // while its caption is its full path.
    fileNew(); // takes number 1
    const QString page = write(QStringLiteral("index.html"), "<HTML>\r\n<P>Hi</P>\r\n");
    m_ui->files << page;
    trigger("mnuFOpen");
    frmEditor *doc = documents().active();
    QVERIFY(doc);
    QCOMPARE(doc->caption(), page);
    QCOMPARE(doc->tag(), QStringLiteral("2"));
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<HTML>\r\n<P>Hi</P>\r\n"));
    QCOMPARE(doc->txtEditor()->SelStart(), 0);
    QVERIFY(!doc->IsDirty);
    QVERIFY(!doc->IsNew);
    QCOMPARE(recentEntry(1), page);
    QVERIFY(action(QStringLiteral("mnuFRecentFile(0)"))->isVisible());

    // Not marked changed: closing it asks nothing.
    doc->close();
    // The closing window may go away only once events have been handled, so QTRY polls the count.
    QTRY_COMPARE(documents().windows().size(), 1);
    QVERIFY(m_ui->shown.isEmpty());
}

// The page is reached by four routes: the dialog, the recent menu, a symbolic link, and a path
// through ./x/.. . Each one must return the window already open, with "mine " still in it and only
// one window for the page.
void TestFileOps::aPageOpensOnce() {
    const QString page = write(QStringLiteral("index.html"), "<P>\r\n");
    const QString link = path(QStringLiteral("link.html"));
    QVERIFY(QFile::link(page, link));
    frmEditor *doc = documents().OpenFile(page);
    typeAtStart(doc, QStringLiteral("mine "));
    frmEditor *other = fileNew();
    QCOMPARE(documents().active(), other);
    // Every way of opening it brings up the window that holds it, with its changes: no second
    // copy that a save could overwrite them with.
    m_ui->files << page;
    trigger("mnuFOpen");
    QCOMPARE(documents().active(), doc);
    QCOMPARE(doc->window()->focusWidget(), doc->txtEditor());
    workspace().activate(other);
    trigger("mnuFRecentFile(1)");
    QCOMPARE(documents().active(), doc);
    workspace().activate(other);
    QCOMPARE(documents().OpenFile(link), doc); // a link and its target are one page
    QCOMPARE(documents().active(), doc);
    workspace().activate(other);
    // The folder x is made so that the path through ./x/.. passes through a folder that exists.
    QVERIFY(QDir().mkpath(path(QStringLiteral("x"))));
    QCOMPARE(documents().OpenFile(path(QStringLiteral("./x/../index.html"))), doc);
    QCOMPARE(documents().windows().size(), 2);
    QCOMPARE(doc->caption(), page);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("mine <P>\r\n"));
    QVERIFY(doc->IsDirty);
    // Only one page was ever opened, since the other window is new, so the recent list has a
    // single entry.
    QCOMPARE(recentEntry(2), QString());
    QVERIFY(m_ui->shown.isEmpty());
    // Once it is closed it opens again as ever.
    m_ui->answers << Answer::No;
    doc->close();
    frmEditor *again = documents().OpenFile(link);
    QVERIFY(again && again != doc);
    QCOMPARE(again->caption(), link);
    QCOMPARE(again->txtEditor()->Text(), QStringLiteral("<P>\r\n"));
}

void TestFileOps::recentFilesKeepTheOrderOfFirstOpening() {
    QStringList pages;
    for (const char *name : {"1.html", "2.html", "3.html", "4.html", "Index.html", "index.html"})
        pages << write(QLatin1String(name), "<P>");
    // Entry 1 is the newest. After four opens, pages[3] is first and pages[0] is fourth.
    for (int i = 0; i < 4; ++i)
        documents().OpenFile(pages[i]);
    QCOMPARE(recentEntry(1), pages[3]);
    QCOMPARE(recentEntry(4), pages[0]);
    documents().OpenFile(pages[2]); // already there: nothing moves
    QCOMPARE(recentEntry(1), pages[3]);
    QCOMPARE(recentEntry(2), pages[2]);
    // The list holds four entries: pages[4] enters at the top, pages[0] drops out, and pages[1]
    // becomes fourth.
    documents().OpenFile(pages[4]); // a fifth: first, and the fourth falls off
    QCOMPARE(recentEntry(1), pages[4]);
    QCOMPARE(recentEntry(2), pages[3]);
    QCOMPARE(recentEntry(4), pages[1]);
    // The same name in other letters is another file, and both exist.
    frmEditor *lower = documents().OpenFile(pages[5]);
    QCOMPARE(lower->caption(), pages[5]);
    QCOMPARE(recentEntry(1), pages[5]);
    QCOMPARE(recentEntry(2), pages[4]);
    // Saving never changes the list.
    lower->txtEditor()->setSelText(QStringLiteral("x"));
    m_ui->files << path(QStringLiteral("saved as.html"));
    QVERIFY(documents().FileSaveAs(lower));
    QCOMPARE(recentEntry(1), pages[5]);
    QCOMPARE(m_context->recent.caption(1), pages[5]);
}

void TestFileOps::recentEntryOpensItsFile() {
    // The page is 70000 bytes, above the dialog's 65000 limit. It can still be reopened from the
    // recent list.
    const QString page = write(QStringLiteral("big.html"), QByteArray(70000, 'x'));
    const QString gone = write(QStringLiteral("gone.html"), "<P>");
    documents().OpenFile(gone);
    documents().OpenFile(page);
    for (frmEditor *doc : documents().windows())
        doc->close();
    QTRY_VERIFY(documents().windows().isEmpty());

    trigger("mnuFRecentFile(1)"); // no size limit this way
    QCOMPARE(documents().windows().size(), 1);
    QCOMPARE(documents().active()->caption(), page);

    QVERIFY(QFile::remove(gone));
    // Ignore answers the error for the removed file. The report must give error 53 from OpenFile,
    // no window is added, and the entry stays listed.
    m_ui->answers << Answer::Ignore;
    trigger("mnuFRecentFile(2)");
    QCOMPARE(documents().windows().size(), 1);
    QCOMPARE(m_ui->shown.size(), 1);
    QVERIFY(
        m_ui->clipboard.contains(QStringLiteral("   Procedure:   OpenFile\r   Number:   53\r")));
    QCOMPARE(recentEntry(2), gone); // it stays on the list
}

// Every failure is 53 for a missing file and 75 otherwise. says is a fragment the report must
// contain.
void TestFileOps::openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QStringLiteral("missing") << 53 << QStringLiteral("File not found");
    QTest::newRow("folder") << QStringLiteral("folder") << 75 << QStringLiteral("a folder");
    QTest::newRow("pipe") << QStringLiteral("pipe") << 75 << QStringLiteral("not a regular file");
    QTest::newRow("no permission")
        << QStringLiteral("mode 000") << 75 << QStringLiteral("Permission denied");
    QTest::newRow("read fails") << QStringLiteral("read error") << 75
                                << QStringLiteral("Input/output error");
}

void TestFileOps::openFailures() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, says);
    QString target = path(QStringLiteral("page.html"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == QLatin1String("mode 000")) {
        write(QStringLiteral("page.html"), "<P>");
        // An empty permission set leaves mode 000. If the file can still be opened the user is
        // root, and the row is skipped.
        QVERIFY(QFile::setPermissions(target, {}));
        QFile probe(target);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their mode (root)");
    } else if (kind == QLatin1String("read error")) {
        // The page is replaced by a path that opens but fails when read.
        target = QStringLiteral("/proc/self/mem"); // opens, but reading it from 0 fails
    }
    m_ui->answers << Answer::Ignore;
    // The table size is taken before the call so the check can show that a failed open took no
    // document number.
    const int before = workspace().table().size();
    QVERIFY(!documents().OpenFile(target));
    QVERIFY(documents().windows().isEmpty());
    QCOMPARE(workspace().table().size(), before); // not even a number was taken
    QCOMPARE(m_ui->shown.size(), 1);
    // The report is read back from the clipboard. It must name OpenFile, the error number, the
    // cause and the path.
    const QString report = m_ui->clipboard;
    QVERIFY2(
        report.contains(QStringLiteral("   Procedure:   OpenFile\r   Number:   %1\r").arg(number)),
        qPrintable(report));
    QVERIFY2(report.contains(says) && report.contains(target), qPrintable(report));
    QCOMPARE(recentEntry(1), QString());
    QCOMPARE(m_ui->current, Pointer::Default);
}

void TestFileOps::retryReadsTheFileOnceItIsThere() {
    const QString page = path(QStringLiteral("late.html"));
    m_ui->answers << Answer::Retry;
    // The file is written only while the error message is showing. The queued Retry then makes
    // OpenFile read it again and succeed, after one message.
    m_ui->onMessage = [&](const MessageRequest &) { write(QStringLiteral("late.html"), "<P>"); };
    frmEditor *doc = documents().OpenFile(page);
    QVERIFY(doc);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<P>"));
    QCOMPARE(m_ui->shown.size(), 1);
}

void TestFileOps::saveNewDocumentAsksForAName() {
    fileNew();
    // The second new document is number 2, so Save As proposes "Tollivane2.html".
    frmEditor *doc = fileNew(); // number 2
    const QString target = path(QStringLiteral("first.html"));
    m_ui->files << target;
    trigger("mnuFSave");
    QCOMPARE(m_ui->fileRequests.size(), 1);
    const FileRequest &request = m_ui->fileRequests.first();
    QCOMPARE(request.fileName, QStringLiteral("Tollivane2.html"));
    QCOMPARE(request.title, QStringLiteral("Save As"));
    QCOMPARE(request.folder, QDir::homePath()); // nothing chosen yet in this run
    QVERIFY(request.confirmOverwrite);
    QCOMPARE(request.nameFilters.value(0), HtmlFilter);
    QCOMPARE(bytesOf(target), QByteArray("\r\n")); // an empty page is one line break
    QCOMPARE(doc->caption(), target);
    QVERIFY(!doc->IsNew);
    QVERIFY(!doc->IsDirty);
    // The dialog's name and filter are emptied after use.
    QCOMPARE(m_context->dlgCommon.FileName, QString());
    QCOMPARE(m_context->dlgCommon.Filter, QString());
    // Saving a new page under a name does not add it to the recent list.
    QCOMPARE(recentEntry(1), QString());
}

void TestFileOps::saveOpenedPageWritesItsFileWithoutAsking() {
    frmEditor *doc = openPage(QStringLiteral("p.html"), "<P>one</P>\r\n");
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(doc->caption()), QByteArray("<P>one</P>\r\n"));
    // The page already ends with CRLF. Ten open-and-save rounds below must leave it byte for byte
    // as written, with no break piling up.
    QVERIFY(documents().FileSave(doc)); // the same bytes again, nothing read back
    QCOMPARE(bytesOf(doc->caption()), QByteArray("<P>one</P>\r\n"));
    QVERIFY(m_ui->fileRequests.isEmpty());
    // Opened and saved again and again, the page stays what it was: no break is added.
    const QString file = doc->caption();
    doc->close();
    for (int i = 0; i < 10; ++i) {
        frmEditor *again = documents().OpenFile(file);
        QVERIFY(documents().FileSave(again));
        again->close();
    }
    QCOMPARE(bytesOf(file), QByteArray("<P>one</P>\r\n"));
    frmEditor *again = documents().OpenFile(file);
    typeAtStart(again, QStringLiteral("<!-- -->"));
    QVERIFY(again->IsDirty);
    // The menu command saves the active window, which is again.
    trigger("mnuFSave"); // the active one
    QCOMPARE(bytesOf(file), QByteArray("<!-- --><P>one</P>\r\n"));
    QVERIFY(!again->IsDirty);
}

void TestFileOps::savedPagesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    // A break typed as CRLF is written in the page's own style, so an LF page saves "<B>\n".
    QTest::newRow("lf page") << QByteArray("<P>\n</P>\n") << QStringLiteral("<B>\r\n")
                             << QByteArray("<B>\n<P>\n</P>\n");
    // The page has no final break. Saving adds one in the page's CRLF style, and the typed CRLF
    // stays CRLF.
    QTest::newRow("crlf page") << QByteArray("<P>\r\n</P>") << QStringLiteral("x\r\n")
                               << QByteArray("x\r\n<P>\r\n</P>\r\n");
    // U+0105 cannot be written in the page's single-byte encoding, so it is saved as the HTML
    // reference &#261;, where 0x105 = 261.
    QTest::newRow("windows-1252 page, a letter it cannot hold typed")
        << QByteArray("caf\xE9\n") << QStringLiteral("\u0105 ") << QByteArray("&#261; caf\xE9\n");
    QTest::newRow("utf-8 page, euro typed")
        << QByteArray("caf\xC3\xA9\r\n") << QStringLiteral("\u20AC ")
        << QByteArray("\xE2\x82\xAC caf\xC3\xA9\r\n");
    // The UTF-8 mark is written again ahead of the text.
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF<P>\n") << QStringLiteral("-")
                                     << QByteArray("\xEF\xBB\xBF-<P>\n");
    // The 17 bytes, NULs included, are saved unchanged. The 18th byte is an LF appended in the
    // style of the page's first break.
    QTest::newRow("binary with nul bytes, untouched")
        << QByteArray("GIF89a\x01\0\0\xFF\n\0\x80 end", 17) << QString()
        << QByteArray("GIF89a\x01\0\0\xFF\n\0\x80 end\n", 18);
    // Each line keeps its own break; the one saving adds takes the first one's style.
    QTest::newRow("mixed breaks kept")
        << QByteArray("a\nb\r\nc") << QString() << QByteArray("a\nb\r\nc\n");
    // A text that ends with a break of its own, whatever its style, gets none more; empty
    // lines before the end are text and stay.
    QTest::newRow("ends with its own break")
        << QByteArray("<P>\r\n") << QString() << QByteArray("<P>\r\n");
    // The text already ends with an LF even though its first break is CRLF, so no break is added.
    QTest::newRow("ends with another break")
        << QByteArray("a\r\nb\n") << QString() << QByteArray("a\r\nb\n");
    QTest::newRow("empty lines at the end")
        << QByteArray("a\n\n\n") << QString() << QByteArray("a\n\n\n");
    QTest::newRow("only a break") << QByteArray("\n") << QString() << QByteArray("\n");
}

void TestFileOps::savedPagesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    frmEditor *doc = openPage(QStringLiteral("page.html"), bytes);
    QVERIFY(doc);
    // An empty typed value means nothing is typed, so the file goes through an open and a save
    // unchanged.
    if (!typed.isEmpty())
        typeAtStart(doc, typed);
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(doc->caption()), saved);
}

void TestFileOps::saveAsMovesThePageToTheNewPath() {
    frmEditor *doc = openPage(QStringLiteral("old.html"), "<P>\n");
    typeAtStart(doc, QStringLiteral("new "));
    const QString target = path(QStringLiteral("new.html"));
    m_ui->files << target;
    trigger("mnuFSaveAs");
    // Save As proposes the page's current full path as the file name.
    QCOMPARE(m_ui->fileRequests.last().fileName, path(QStringLiteral("old.html")));
    QCOMPARE(doc->caption(), target);
    QCOMPARE(bytesOf(target), QByteArray("new <P>\n"));
    QCOMPARE(bytesOf(path(QStringLiteral("old.html"))), QByteArray("<P>\n"));
    typeAtStart(doc, QStringLiteral("again "));
    trigger("mnuFSave"); // later saves go to the new path
    QCOMPARE(bytesOf(target), QByteArray("again new <P>\n"));
}

// A new page saved with no name asks for one, so both calls reach the dialog, are cancelled and
// return false. The page stays new, changed and unwritten.
void TestFileOps::saveAsCancelChangesNothing() {
    frmEditor *doc = fileNew();
    doc->txtEditor()->setSelText(QStringLiteral("<P>"));
    m_ui->files << std::nullopt;
    QVERIFY(!documents().FileSave(doc));
    m_ui->files << std::nullopt;
    QVERIFY(!documents().FileSaveAs(doc));
    QVERIFY(doc->IsNew);
    QVERIFY(doc->IsDirty);
    QCOMPARE(doc->caption(), QStringLiteral("Tollivane:1"));
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_ui->current, Pointer::Default);
}

// A full disk reports error 61 and every other failure reports 75, and each report names
// gSaveAsFile.
void TestFileOps::saveFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("a folder of that name") << QStringLiteral("folder") << 75;
    QTest::newRow("missing folder") << QStringLiteral("missing folder") << 75;
    QTest::newRow("no files can be made there") << QStringLiteral("proc") << 75;
    QTest::newRow("a device") << QStringLiteral("device") << 75;
    QTest::newRow("write fails part-way") << QStringLiteral("size limit") << 75;
    QTest::newRow("full disk") << QStringLiteral("full disk") << 61;
    QTest::newRow("read-only disk") << QStringLiteral("read-only disk") << 75;
}

// Whatever stops the write, the report says so, the old file keeps its bytes and the window
// keeps its text, still marked changed.
void TestFileOps::saveFailures() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    // The text is 3 + 6000 + 4 = 6007 characters, which is larger than the 1000-byte file size
    // limit and, by the filler comment, larger than the room left on the full disk.
    const QString text = QStringLiteral("<P>%1</P>").arg(QString(6000, QLatin1Char('x')));
    const QByteArray old("<P>the page as it was</P>\r\n");
    std::unique_ptr<ScratchMount> disk;
    if (kind.endsWith(QLatin1String("disk"))) {
        disk = std::make_unique<ScratchMount>(path(QStringLiteral("disk")), "size=64k");
        if (!disk->mounted())
            QSKIP("this user cannot mount a small file system");
    }
    // For the disk rows the page lives on the small mount, so the save that fails is to the page's
    // own file there.
    const QString page = kind.endsWith(QLatin1String("disk")) ? QStringLiteral("disk/page.html")
                                                              : QStringLiteral("page.html");
    frmEditor *doc = openPage(page, old);
    QVERIFY(doc);
    doc->txtEditor()->setText(text);
    QVERIFY(doc->IsDirty);

    // An empty target means FileSave writes back to the page's own path. Any other target goes
    // through Save As with that name queued in the dialog.
    QString target;
    std::unique_ptr<FileSizeLimit> limit;
    if (kind == QLatin1String("folder")) {
        target = path(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(target));
    } else if (kind == QLatin1String("missing folder")) {
        target = path(QStringLiteral("no such folder/page.html"));
    } else if (kind == QLatin1String("proc")) {
        target = QStringLiteral("/proc/version");
    } else if (kind == QLatin1String("device")) {
        target = QStringLiteral("/dev/full");
    } else if (kind == QLatin1String("size limit")) {
        limit = std::make_unique<FileSizeLimit>(1000);
    } else if (kind == QLatin1String("full disk")) {
        QFile filler(path(QStringLiteral("disk/filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // 56 KiB of filler goes onto the 64k mount.
        filler.write(QByteArray(56 * 1024, 'f')); // what is left is too little
        filler.close();
    } else if (kind == QLatin1String("read-only disk")) {
        QVERIFY(disk->makeReadOnly());
    }
    // (A device is never read: /dev/full would give zeros for ever.)
    const bool targetIsFile = QFileInfo(target).isFile();
    // An existing target file is read before the save so that the check afterwards can show it
    // still has its bytes.
    const QByteArray targetBefore = targetIsFile ? bytesOf(target) : QByteArray();

    m_ui->answers << Answer::Ignore;
    bool saved;
    if (target.isEmpty()) {
        saved = documents().FileSave(doc);
    } else {
        m_ui->files << target;
        saved = documents().FileSaveAs(doc);
    }
    // The limit is lifted as soon as the save returns, so that the reads and checks that follow
    // are not subject to it.
    limit.reset();

    QVERIFY(!saved);
    QCOMPARE(m_ui->shown.size(), 1);
    const QString report = m_ui->clipboard;
    QVERIFY2(report.contains(
                 QStringLiteral("   Procedure:   gSaveAsFile\r   Number:   %1\r").arg(number)),
             qPrintable(report));
    // The report names the path that was being written: the page's own for FileSave, the chosen
    // target for Save As.
    QVERIFY2(report.contains(target.isEmpty() ? path(page) : target), qPrintable(report));
    QCOMPARE(bytesOf(path(page)), old);
    if (targetIsFile)
        QCOMPARE(bytesOf(target), targetBefore);
    else if (kind != QLatin1String("device"))
        QVERIFY(!QFileInfo(target).isFile());
    QCOMPARE(doc->txtEditor()->Text(), text);
    QVERIFY(doc->IsDirty);
    QCOMPARE(doc->caption(), path(page));
    QCOMPARE(m_ui->current, Pointer::Default);
    // No temporary file is left beside the page.
    QCOMPARE(QFileInfo(path(page)).dir().entryList(QDir::Files).filter(QStringLiteral("page")),
             QStringList{QStringLiteral("page.html")});
    // A device is still a device.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestFileOps::retryWritesOnceThereIsRoom() {
    frmEditor *doc = openPage(QStringLiteral("page.html"), "old\n");
    // 5000 characters go past the 1000-byte limit. The message callback lifts the limit, and the
    // queued Retry then writes the whole text plus an LF in the style of the page's "old\n".
    doc->txtEditor()->setText(QString(5000, QLatin1Char('y')));
    auto limit = std::make_unique<FileSizeLimit>(1000);
    m_ui->answers << Answer::Retry;
    m_ui->onMessage = [&](const MessageRequest &) { limit.reset(); };
    QVERIFY(documents().FileSave(doc));
    QCOMPARE(bytesOf(doc->caption()), QByteArray(5000, 'y') + '\n');
    QVERIFY(!doc->IsDirty);
    QCOMPARE(m_ui->shown.size(), 1);
}

void TestFileOps::pathsWithBlanksQuotesAndLetters_data() {
    QTest::addColumn<QString>("name");
    // The rows cover a blank, quotes, letters outside ASCII, and characters a shell treats
    // specially, in both folder and file names.
    QTest::newRow("blanks") << QStringLiteral("my site/my page.html");
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\".html");
    QTest::newRow("letters") << QStringLiteral("\u00FCbung/\u0161ipka \u65E5\u672C.html");
    QTest::newRow("shell characters") << QStringLiteral("a;b&c$(d)*.html");
}

void TestFileOps::pathsWithBlanksQuotesAndLetters() {
    QFETCH(QString, name);
    // The file's folder is made first, since names such as "my site/my page.html" include one.
    QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
    const QString page = write(name, "<P>\n");
    m_ui->files << page;
    trigger("mnuFOpen");
    frmEditor *doc = documents().active();
    QVERIFY(doc);
    QCOMPARE(doc->caption(), page);
    QCOMPARE(recentEntry(1), page);
    typeAtStart(doc, QStringLiteral("x"));
    trigger("mnuFSave");
    QCOMPARE(bytesOf(page), QByteArray("x<P>\n"));
    // The copy's name is the page's whole path with " copy.htm" appended. After Save As the window
    // is captioned with that path.
    const QString copy = page + QStringLiteral(" copy.htm");
    m_ui->files << copy;
    trigger("mnuFSaveAs");
    QCOMPARE(bytesOf(copy), QByteArray("x<P>\n"));
    QCOMPARE(doc->caption(), copy);
    QVERIFY(m_ui->shown.isEmpty());
}

QTEST_MAIN(TestFileOps)
#include "tst_fileops.moc"
