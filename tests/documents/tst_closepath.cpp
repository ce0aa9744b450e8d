// SPDX-License-Identifier: GPL-3.0-or-later
// Closing document windows: the question about unsaved changes, its answers, and program exit
// asking about each changed document in turn.
#include "keyboard.h"
#include "mainwindowfixture.h"

#include <QDir>

class TestClosePath : public MainWindowFixture {
    Q_OBJECT
private slots:
    // Each test starts with startUp() and ends with tearDown().
    void init() { startUp(); }
    void cleanup() { tearDown(); }

    void unchangedDocumentsCloseWithoutAQuestion();
    void answers_data();
    void answers();
    void exitAsksAboutEachChangedDocumentAndSavesThatOne();
    void cancelStopsTheExit();
    void undoBackToTheSavedTextClearsTheMark();
    void aMarkSetByTheProgramOutlastsUndo();

private:
    // The file on disk holds "<P>\n". The typed text goes in at the caret at the start, so the
    // editor holds typed text plus "<P>\r\n" and the page is changed.
    frmEditor *changedPage(const QString &name, const QString &typed) {
        frmEditor *doc = documents().OpenFile(write(name, "<P>\n"));
        doc->txtEditor()->setSelText(typed);
        return doc;
    }
};

void TestClosePath::unchangedDocumentsCloseWithoutAQuestion() {
    fileNew();
    documents().OpenFile(write(QStringLiteral("a.html"), "<P>"));
    trigger("mnuFClose");
    trigger("mnuFClose");
    // QTRY_VERIFY keeps processing events until the windows are gone, since a close need not
    // finish inside trigger().
    QTRY_VERIFY(documents().windows().isEmpty());
    QVERIFY(m_ui->shown.isEmpty());
    // With no window left, Save is disabled.
    QVERIFY(!action(QStringLiteral("mnuFSave"))->isEnabled());
}

void TestClosePath::answers_data() {
    QTest::addColumn<int>("answer");
    // A name is queued as the Save As result. "cancel" queues a cancelled dialog. "folder" queues
    // a directory, so the write fails and Ignore answers its report.
    QTest::addColumn<QString>("dialog"); // the Save As answer after Yes: a name, "cancel", ""
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("cancel") << Answer::Cancel << QString() << false << QByteArray("<P>\n");
    QTest::newRow("no discards") << Answer::No << QString() << true << QByteArray("<P>\n");
    // Only this row changes the file. The save keeps the file's LF line ends, though the editor
    // holds CRLF.
    QTest::newRow("yes saves through the dialog")
        << Answer::Yes << QStringLiteral("page.html") << true << QByteArray("new<P>\n");
    QTest::newRow("yes, then the dialog cancelled")
        << Answer::Yes << QStringLiteral("cancel") << false << QByteArray("<P>\n");
    QTest::newRow("yes, then the write fails")
        << Answer::Yes << QStringLiteral("folder") << false << QByteArray("<P>\n");
}

void TestClosePath::answers() {
    QFETCH(int, answer);
    QFETCH(QString, dialog);
    QFETCH(bool, closes);
    QFETCH(QByteArray, fileAfter);
    frmEditor *doc = changedPage(QStringLiteral("page.html"), QStringLiteral("new"));
    const QString page = doc->caption();
    m_ui->answers << answer;
    if (dialog == QLatin1String("cancel")) {
        m_ui->files << std::nullopt;
    } else if (dialog == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
        m_ui->files << path(QStringLiteral("folder"));
        m_ui->answers << Answer::Ignore; // the write's report
    } else if (!dialog.isEmpty()) {
        m_ui->files << path(dialog);
    }
    trigger("mnuFClose");

    const MessageRequest &question = m_ui->shown.first().request;
    // The question puts four blanks between the opening quote and the caption.
    QCOMPARE(question.text, QStringLiteral("Save changes to '    ") + page + QLatin1Char('\''));
    QCOMPARE(question.title, QStringLiteral("Hey you!"));
    QCOMPARE(question.buttons, Buttons::YesNoCancel);
    // A page that already has a file is still saved through Save As, which offers its caption as
    // the file name.
    if (answer == Answer::Yes) // the dialog even for a page that has a file, offering its path
        QCOMPARE(m_ui->fileRequests.value(0).fileName, page);
    QCOMPARE(bytesOf(page), fileAfter);
    // The Window menu's Cascade is enabled only while a document window is open.
    if (closes) {
        QTRY_VERIFY(documents().windows().isEmpty());
        QVERIFY(!action(QStringLiteral("mnuWCascade"))->isEnabled());
    } else {
        // Lets any pending close run before the test checks that the window stayed.
        QCoreApplication::processEvents();
        QCOMPARE(documents().windows(), QList<frmEditor *>{doc});
        QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("new<P>\r\n"));
        QCOMPARE(doc->caption(), page);
        QVERIFY(doc->IsDirty);
        QVERIFY(action(QStringLiteral("mnuWCascade"))->isEnabled());
    }
}

// There are three documents: a changed new page, an unchanged new page, and a changed opened file,
// which is active. Only the two changed ones are asked about, in window order.
void TestClosePath::exitAsksAboutEachChangedDocumentAndSavesThatOne() {
    frmEditor *first = fileNew();
    first->txtEditor()->setSelText(QStringLiteral("first"));
    fileNew(); // unchanged: no question
    frmEditor *third = changedPage(QStringLiteral("third.html"), QStringLiteral("third"));
    QCOMPARE(documents().active(), third); // so the first is asked about while not active
    m_ui->answers << Answer::Yes << Answer::Yes;
    m_ui->files << path(QStringLiteral("one.html")) << path(QStringLiteral("three.html"));
    QStringList asked;
    QStringList activeWhenAsked;
    m_ui->onMessage = [&](const MessageRequest &r) {
        asked << r.text;
        activeWhenAsked << documents().active()->caption();
    };
    const QString thirdCaption = third->caption();

    // close() returns true once every question has been answered without Cancel.
    QVERIFY(m_window->close());
    QTRY_VERIFY(documents().windows().isEmpty());
    QCOMPARE(asked, QStringList({QStringLiteral("Save changes to '    Tollivane:1'"),
                                 QStringLiteral("Save changes to '    ") + thirdCaption +
                                     QLatin1Char('\'')}));
    QCOMPARE(activeWhenAsked.value(0), thirdCaption);
    // The new page is offered a default file name, and the opened one its caption.
    QCOMPARE(m_ui->fileRequests.value(0).fileName, QStringLiteral("Tollivane1.html"));
    QCOMPARE(m_ui->fileRequests.value(1).fileName, thirdCaption);
    // The new page is saved with CRLF, and the opened file keeps its own LF line ends.
    QCOMPARE(bytesOf(path(QStringLiteral("one.html"))), QByteArray("first\r\n"));
    QCOMPARE(bytesOf(path(QStringLiteral("three.html"))), QByteArray("third<P>\n"));
}

// No closes a.html without saving it. Cancel on b.html stops the exit, so close() returns false
// and the main window stays.
void TestClosePath::cancelStopsTheExit() {
    frmEditor *first = changedPage(QStringLiteral("a.html"), QStringLiteral("a"));
    frmEditor *second = changedPage(QStringLiteral("b.html"), QStringLiteral("b"));
    m_ui->answers << Answer::No << Answer::Cancel;
    QVERIFY(!m_window->close());
    QTRY_COMPARE(documents().windows(), QList<frmEditor *>{second});
    Q_UNUSED(first);
    QVERIFY(second->IsDirty);
    QVERIFY(m_window->isVisible());
    QCOMPARE(bytesOf(path(QStringLiteral("a.html"))), QByteArray("<P>\n"));
}

// The changed mark follows undo and redo relative to the last saved text. changed() returns 1 when
// IsDirty and the star in the title agree on changed, 0 when both say unchanged, and -1 when they
// disagree.
void TestClosePath::undoBackToTheSavedTextClearsTheMark() {
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    frmEditor *doc = documents().OpenFile(write(QStringLiteral("page.html"), "<P>\n"));
    const QString title = doc->windowTitle();
    auto changed = [&] {
        // The mark and the title say the same, always.
        const bool star = doc->windowTitle() == title + QLatin1Char('*');
        if (!star && doc->windowTitle() != title)
            qWarning("unexpected title %s", qPrintable(doc->windowTitle()));
        return bool(doc->IsDirty) && star ? 1 : !doc->IsDirty && !star ? 0 : -1;
    };
    // Keyboard::type() goes to the focus widget, so the editor has to hold the focus.
    QCOMPARE(QApplication::focusWidget(), doc->txtEditor());
    Keyboard::type(QStringLiteral("ab"));
    QCOMPARE(changed(), 1);
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier); // Undo, back to the file's text
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<P>\r\n"));
    QCOMPARE(changed(), 0);
    Keyboard::press(Qt::Key_Y, Qt::ControlModifier); // Redo
    QCOMPARE(changed(), 1);
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(changed(), 0);

    // After a save, the saved text is the one undo leads back to.
    Keyboard::type(QStringLiteral("x"));
    // The save makes "x<P>\r\n" the text that counts as unchanged; undoing past it marks the page
    // changed again, and redo clears the mark.
    trigger("mnuFSave");
    QCOMPARE(changed(), 0);
    Keyboard::type(QStringLiteral("y"));
    QCOMPARE(changed(), 1);
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("x<P>\r\n"));
    QCOMPARE(changed(), 0);
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier); // past the save: no longer the file's text
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<P>\r\n"));
    QCOMPARE(changed(), 1);
    Keyboard::press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(changed(), 0);

    // Back at the saved text, closing asks nothing.
    Keyboard::type(QStringLiteral("z"));
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    trigger("mnuFClose");
    QTRY_VERIFY(documents().windows().isEmpty());
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(bytesOf(path(QStringLiteral("page.html"))), QByteArray("x<P>\n"));
}

void TestClosePath::aMarkSetByTheProgramOutlastsUndo() {
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    frmEditor *doc = documents().OpenFile(write(QStringLiteral("page.html"), "<P>\n"));
    Keyboard::type(QStringLiteral("ab"));
    // As the program marks a page whose file went away: it differs from its file now, whatever
    // is undone.
    doc->IsDirty = true;
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<P>\r\n"));
    QVERIFY(doc->IsDirty);
    QVERIFY(doc->windowTitle().endsWith(QLatin1Char('*')));
    m_ui->answers << Answer::Cancel;
    trigger("mnuFClose");
    QCOMPARE(m_ui->shown.size(), 1); // asked
    QCOMPARE(documents().windows(), QList<frmEditor *>{doc});
    // Saved, it is its file's text again.
    QVERIFY(documents().FileSave(doc));
    QVERIFY(!doc->IsDirty);
    Keyboard::type(QStringLiteral("c"));
    Keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!doc->IsDirty);
}

QTEST_MAIN(TestClosePath)
#include "tst_closepath.moc"
