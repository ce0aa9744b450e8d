// SPDX-License-Identifier: GPL-3.0-or-later
// Test Page in the real main window: when it saves, asks and chooses a browser, what it
// starts, and a real script started the way the program starts a browser.
#include "app/qtservices.h"
#include "mainwindowfixture.h"

#include <QPushButton>
#include <QStandardPaths>

// Each test gets a fresh main window from the fixture, started in init and torn down in cleanup;
// the fixture's m_ui records messages, file requests and program starts, and takes its answers
// from queues the tests fill beforehand.
class TestTestPage : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void newUnchangedPageDoesNothing();
    void savedPageStartsTheBrowserAtOnce();
    void changedPage_data();
    void changedPage();
    void neverSavedPageAnsweredNoShowsACopy();
    void failedOrCancelledSaveStops();
    void browserIsChosenWhenNoneIsKnown();
    void browserThatWillNotStartIsReported();
    void scriptGetsThePathAsItsOneArgument();

private:
    // Runs Test Page from its menu entry; the tests also click cmdTest to reach the same command
    // from the button.
    void testPage() { trigger("mnuTTest"); }
    // Makes a new document with the given text and saves it into the test folder with gSaveAsFile,
    // so the page has a file on disk before Test Page runs.
    frmEditor *savedPage(const QString &name, const QString &text = QStringLiteral("<P>")) {
        frmEditor *doc = documents().FileNew();
        doc->txtEditor()->setText(text);
        documents().gSaveAsFile(doc, path(name));
        return doc;
    }
    // Path of a small shell script written in init and set as the browser, so a Test Page that
    // gets as far as starting has a program to name.
    QString m_browser;
};

void TestTestPage::init() {
    startUp();
    // The file only has to exist at a known path; it holds nothing but a shebang line.
    m_browser = write(QStringLiteral("browser"), "#!/bin/sh\n");
    m_context->settings.gsBrowserPath = m_browser;
}

void TestTestPage::newUnchangedPageDoesNothing() {
    testPage(); // no document: the entry is off, and nothing happens
    m_window->cmdTest()->click();
    documents().FileNew();
    testPage();
    m_window->cmdTest()->click();
    // None of the four tries shows a message, asks for a file or starts anything, not even for the
    // untouched new page.
    QVERIFY(m_ui->shown.isEmpty());
    QVERIFY(m_ui->fileRequests.isEmpty());
    QVERIFY(m_ui->started.isEmpty());
}

void TestTestPage::savedPageStartsTheBrowserAtOnce() {
    savedPage(QStringLiteral("my page.html"));
    testPage();
    m_window->cmdTest()->click();
    // Two starts, one from the menu entry and one from the button, each with the saved path as its
    // only argument and the space in the name kept inside it.
    QCOMPARE(m_ui->started.size(), 2);
    for (const auto &start : m_ui->started) {
        QCOMPARE(start.program, m_browser);
        QCOMPARE(start.arguments, QStringList{path(QStringLiteral("my page.html"))});
    }
    QVERIFY(m_ui->shown.isEmpty());
}

void TestTestPage::changedPage_data() {
    // autoSave is written to giAutoSave; 1 saves a changed page without asking.
    QTest::addColumn<int>("autoSave");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("started");
    // With autoSave 0 the answer decides: Yes saves and starts, No starts with the old file left
    // on disk, Cancel does neither.
    QTest::newRow("saved without asking") << 1 << 0 << true << true;
    QTest::newRow("Yes saves") << 0 << Answer::Yes << true << true;
    QTest::newRow("No goes on unsaved") << 0 << Answer::No << false << true;
    QTest::newRow("Cancel stops") << 0 << Answer::Cancel << false << false;
}

void TestTestPage::changedPage() {
    QFETCH(int, autoSave);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, started);
    frmEditor *doc = savedPage(QStringLiteral("page.html"), QStringLiteral("old"));
    doc->txtEditor()->setText(QStringLiteral("new"));
    // Set after the first save, so only the save made by Test Page is affected.
    m_context->settings.giAutoSave = qint16(autoSave);
    // A row with answer 0 queues nothing and expects no message at all.
    if (answer)
        m_ui->answers << answer;
    testPage();
    if (answer) {
        QCOMPARE(m_ui->titles(), QStringList{QStringLiteral("Hey you!")});
        QCOMPARE(lastMessage(), QStringLiteral("Save changes to '    ") + path("page.html") + "'");
    } else {
        QVERIFY(m_ui->shown.isEmpty());
    }
    // Saving adds a CRLF line end, so a page left unsaved still holds "old\r\n" from the first
    // save.
    QCOMPARE(bytesOf(path(QStringLiteral("page.html"))), QByteArray(saved ? "new\r\n" : "old\r\n"));
    QCOMPARE(doc->IsDirty, !saved);
    QCOMPARE(m_ui->started.size(), started ? 1 : 0);
    if (started)
        QCOMPARE(m_ui->started[0].arguments, QStringList{path(QStringLiteral("page.html"))});
}

void TestTestPage::neverSavedPageAnsweredNoShowsACopy() {
    frmEditor *doc = documents().FileNew();
    doc->txtEditor()->setText(QStringLiteral("<P>draft é"));
    // Two No answers are queued, so the page stays unsaved and a copy of its text is shown
    // instead.
    m_ui->answers << Answer::No << Answer::No;
    testPage();
    QCOMPARE(m_ui->started.size(), 1);
    const QStringList arguments = m_ui->started[0].arguments;
    QCOMPARE(arguments.size(), 1);
    const QString copy = arguments[0];
    // The copy goes to the runtime folder, which the test first checks is XDG_RUNTIME_DIR.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QCOMPARE(runtime, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QCOMPARE(QFileInfo(copy).path(), runtime);
    QVERIFY(copy.endsWith(QStringLiteral(".html")));
    // The copy holds the editor text as UTF-8 with a CRLF ending.
    QCOMPARE(bytesOf(copy), QByteArray("<P>draft \xc3\xa9\r\n"));
    QVERIFY(doc->IsNew && doc->IsDirty); // the page itself stays as it was

    // Tested again, the copy is written afresh in the same place.
    doc->txtEditor()->setText(QStringLiteral("second"));
    testPage();
    QCOMPARE(m_ui->started.size(), 2);
    QCOMPARE(m_ui->started[1].arguments, QStringList{copy});
    QCOMPARE(bytesOf(copy), QByteArray("second\r\n"));
    // The copy lies outside the test folder, so it is removed here.
    QFile::remove(copy);
}

void TestTestPage::failedOrCancelledSaveStops() {
    // A new page with saving automatic: Save As asks for a name, and Cancel stops.
    m_context->settings.giAutoSave = 1;
    frmEditor *fresh = documents().FileNew();
    fresh->txtEditor()->setText(QStringLiteral("text"));
    // nullopt is a cancelled file dialog, here the request for a Save As name.
    m_ui->files << std::nullopt;
    testPage();
    QVERIFY(fresh->IsNew);
    QVERIFY(m_ui->started.isEmpty());

    // A save that fails (a folder stands where the page was) is reported and stops it too.
    frmEditor *doc = savedPage(QStringLiteral("gone.html"));
    // Replacing the saved file by a folder of the same name keeps the next save from writing it.
    QVERIFY(QFile::remove(path(QStringLiteral("gone.html"))));
    QVERIFY(QDir().mkdir(path(QStringLiteral("gone.html"))));
    doc->txtEditor()->setText(QStringLiteral("changed"));
    // Ignore answers the error message; Test Page still stops and the page stays dirty.
    m_ui->answers << Answer::Ignore;
    testPage();
    QVERIFY(lastMessage().contains(QStringLiteral("gSaveAsFile")));
    QVERIFY(doc->IsDirty);
    QVERIFY(m_ui->started.isEmpty());
}

void TestTestPage::browserIsChosenWhenNoneIsKnown() {
    savedPage(QStringLiteral("page.html"));
    const QString chosen = write(QStringLiteral("firefox"), "#!/bin/sh\n");
    // Two cases with no usable browser: no path set, and a path to a file that does not exist.
    for (const QString &known : {QString(), path(QStringLiteral("removed"))}) {
        m_context->settings.gsBrowserPath = known;
        m_ui->files << std::nullopt; // Cancel: nothing starts, nothing is kept
        testPage();
        QVERIFY(m_ui->started.isEmpty());
        QCOMPARE(m_context->settings.gsBrowserPath, known);
        QVERIFY(m_ui->shown.isEmpty());
        // The last file request is the browser question; its title and filter are compared
        // exactly.
        const FileRequest asked = m_ui->fileRequests.last();
        QCOMPARE(asked.title, QStringLiteral("Select your favorite browser [Netscape rules]"));
        QCOMPARE(asked.nameFilters, QStringList{QStringLiteral("Application (*.exe) (*)")});
    }
    // This time the file dialog returns the script, which is stored in gsBrowserPath and started.
    m_ui->files << chosen;
    testPage();
    QCOMPARE(m_context->settings.gsBrowserPath, chosen);
    QCOMPARE(m_ui->started.size(), 1);
    QCOMPARE(m_ui->started[0].program, chosen);
    testPage(); // remembered: no second question
    QCOMPARE(m_ui->started.size(), 2);
    // Three requests in all, the two cancelled ones and the one answered; the last Test Page asked
    // nothing.
    QCOMPARE(m_ui->fileRequests.size(), 3);
}

void TestTestPage::browserThatWillNotStartIsReported() {
    savedPage(QStringLiteral("page.html"));
    // Every start fails until the message handler clears the flag.
    m_ui->startFails = true;
    // Retry after the user mended whatever kept the browser from starting.
    m_ui->onMessage = [this](const MessageRequest &) { m_ui->startFails = false; };
    // Retry answers the failure message, so Test Page tries once more and this time the start goes
    // through.
    m_ui->answers << Answer::Retry;
    testPage();
    QCOMPARE(m_ui->shown.size(), 1);
    // The message names the procedure and the browser path.
    QVERIFY(lastMessage().contains(QStringLiteral("Procedure:   gTestPage")));
    QVERIFY(lastMessage().contains(m_browser));
    QCOMPARE(m_ui->started.size(), 1);
}

void TestTestPage::scriptGetsThePathAsItsOneArgument() {
    // The browser is a script that writes down how many arguments it got, and each one.
    const QString record = path(QStringLiteral("arguments"));
    // The script writes to $0.tmp and then renames that onto the record, so the record appears
    // complete and QTRY_VERIFY never reads it half written.
    const QString script = write(QStringLiteral("my browser"),
                                 "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > \"$0.tmp\" "
                                 "&& mv \"$0.tmp\" '" +
                                     record.toUtf8() + "'\n");
    // Owner read and execute only, so the script can be run directly.
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
    m_context->settings.gsBrowserPath = script;
    // The name holds spaces, both kinds of quote, angle brackets, a $(...) command and a
    // semicolon; had a shell read it, the argument count or the path would differ, or a file named
    // pwned would appear.
    const QString page = QStringLiteral("a \"b\" 'c' <d> $(touch pwned) é;x.html");
    savedPage(page);
    testPage();
    QCOMPARE(m_ui->started.size(), 1);
    // Started as the program starts it, for real.
    QVERIFY(QtServices().startProgram(m_ui->started[0].program, m_ui->started[0].arguments));
    QTRY_VERIFY(QFileInfo::exists(record));
    // Expect "1", then the full path on a line of its own.
    QCOMPARE(QString::fromUtf8(bytesOf(record)), QStringLiteral("1\n") + path(page) + "\n");
    // Both the test folder and the current folder are checked for the file.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("pwned"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
}

QTEST_MAIN(TestTestPage)
#include "tst_testpage.moc"
