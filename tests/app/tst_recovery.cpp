// SPDX-License-Identifier: GPL-3.0-or-later
// Crash recovery: copies of the changed pages while the program runs, the offer to restore
// them at the next start, and a real run of the program killed with SIGKILL.
#include "app/frmmain.h"
#include "app/startup.h"
#include "core/recovery/recoverystore.h"
#include "documents/documentarea.h"
#include "documents/recovery.h"
#include "keyboard.h"
#include "mainwindowfixture.h"
#include "recoveryfiles.h"
#include "scratchdisk.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <csignal>
#include <sys/stat.h>

namespace {
RecoveredPage pageOf(const QString &folder, const QString &file) {
    QFile in(QDir(folder).filePath(file));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return RecoveryStore::decode(in.readAll()).value_or(RecoveredPage());
}
} // namespace

class TestRecovery : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void changedPagesAreKeptUntilSavedOrClosed();
    void restoresTheTickedPagesAfterACrash();
    void discardingOrPuttingOff_data();
    void discardingOrPuttingOff();
    void abortInAnErrorReportKeepsThePages();
    void aFolderThatCannotKeepThemIsSaidOnce_data();
    void aFolderThatCannotKeepThemIsSaidOnce();
    void survivesAKill();

private:
    QString folder() const { return m_state->filePath(QStringLiteral("recovery")); }
    // The main window with recovery started as the program starts it, over where (or
    // folder()); none when the store cannot start, unless it may fail to.
    Recovery *startWithRecovery(const QString &where = QString(), bool mayFail = false);
    // What a run that was killed left: pages written by a store that never finished.
    void leaveCrashedRun(const QList<std::pair<RecoveredPage, LineSource>> &pages);
    // The user's answer to the recovery dialog: untick rows, then click button.
    void answerRecovery(const QList<int> &untick, const QString &button);
    // The number of pages that a start after this one would be offered.
    std::size_t offeredNext();
    // Types text as the user does, where the focus is: in page's editor, or false.
    bool typeInto(frmEditor *page, const QString &text);

    std::optional<QTemporaryDir> m_state;
    std::unique_ptr<RecoveryStore> m_store;
    QStringList m_listed; // the recovery dialog's rows, as it showed them
};

void TestRecovery::init() {
    prepare();
    m_state.emplace();
    m_listed.clear();
}

void TestRecovery::cleanup() {
    tearDown(); // the windows first: they write to the store to the last
    m_store.reset();
    m_state.reset();
}

Recovery *TestRecovery::startWithRecovery(const QString &where, bool mayFail) {
    m_store = std::make_unique<RecoveryStore>(where.isEmpty() ? folder() : where);
    if (!m_store->start() && !mayFail)
        return nullptr;
    start();
    Recovery *recovery = startRecovery(*m_context, *m_window, *m_store);
    recovery->setInterval(20);
    return recovery;
}

void TestRecovery::leaveCrashedRun(const QList<std::pair<RecoveredPage, LineSource>> &pages) {
    RecoveryStore crashed(folder());
    QVERIFY(crashed.start());
    int key = 0;
    for (const auto &[page, lines] : pages)
        QVERIFY(crashed.write(++key, page, lines));
    // Gone without finish(): its lock goes, its pages stay.
}

void TestRecovery::answerRecovery(const QList<int> &untick, const QString &button) {
    m_ui->dialogs << [this, untick, button](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("pageList"));
        for (int i = 0; i < list->count(); ++i) {
            m_listed << list->item(i)->text();
            if (list->item(i)->checkState() != Qt::Checked)
                m_listed.last() += QStringLiteral(" (unticked)");
        }
        dialog.show(); // as the real one is, so that keys reach it
        [&] { QVERIFY(Keyboard::focusOn(list)); }();
        for (const int row : untick) {
            list->setCurrentRow(row);
            Keyboard::press(Qt::Key_Space);
        }
        if (button == QLatin1String("Esc"))
            Keyboard::press(Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        return dialog.result();
    };
}

bool TestRecovery::typeInto(frmEditor *page, const QString &text) {
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !(focus == page->txtEditor() || page->txtEditor()->isAncestorOf(focus)))
        return false;
    QTest::keyClicks(focus, text);
    return true;
}

std::size_t TestRecovery::offeredNext() {
    RecoveryStore next(folder());
    next.start();
    const std::size_t offered = next.leftovers().size();
    next.keepLeftovers();
    next.finish();
    return offered;
}

void TestRecovery::changedPagesAreKeptUntilSavedOrClosed() {
    QVERIFY(startWithRecovery());
    QVERIFY(m_ui->dialogs.isEmpty() && m_ui->unexpected.isEmpty()); // nothing to offer
    const QString file = write(QStringLiteral("page.html"), "<P>old</P>\n");
    frmEditor *opened = documents().OpenFile(file);
    frmEditor *fresh = fileNew();
    QTest::qWait(100);
    QVERIFY(pageFiles(folder()).isEmpty()); // nothing changed yet

    QVERIFY(typeInto(fresh, QStringLiteral("new")));
    QTRY_COMPARE(pageFiles(folder()).size(), 1);
    QTRY_COMPARE(pageOf(folder(), pageFiles(folder())[0]).text, QStringLiteral("new"));
    QVERIFY(typeInto(fresh, QStringLiteral("er"))); // the copy follows
    QTRY_COMPARE(pageOf(folder(), pageFiles(folder())[0]).text, QStringLiteral("newer"));
    QVERIFY(pageOf(folder(), pageFiles(folder())[0]).path.isEmpty());

    workspace().show(opened); // brought forward, as a click on it would
    opened->txtEditor()->setSelStart(3);
    QVERIFY(typeInto(opened, QStringLiteral("!")));
    QTRY_COMPARE(pageFiles(folder()).size(), 2);
    trigger("mnuFSave"); // saved: its copy goes
    QTRY_COMPARE(pageFiles(folder()).size(), 1);
    QCOMPARE(pageOf(folder(), pageFiles(folder())[0]).text, QStringLiteral("newer"));

    m_ui->answers << Answer::No; // closed without saving: its copy goes too
    fresh->close();
    QTRY_VERIFY(pageFiles(folder()).isEmpty());
    QCOMPARE(offeredNext(), std::size_t(0));
}

void TestRecovery::restoresTheTickedPagesAfterACrash() {
    using E = PageFormat::LineEnd;
    RecoveredPage saved;
    saved.path = path(QStringLiteral("site/index.html")); // its folder is gone since
    saved.format.lineEnd = E::Lf;
    saved.format.encoding = PageFormat::Encoding::SingleByte;
    saved.format.charset = "ISO-8859-2";
    RecoveredPage fresh;
    RecoveredPage unwanted;
    unwanted.path = path(QStringLiteral("unwanted.html"));
    leaveCrashedRun({{saved, linesOf({{QStringLiteral("one"), E::CrLf},
                                      {QStringLiteral("\u0142\u00f3d\u017a"), E::Lf},
                                      {QString(), E::Lf}})},
                     {unwanted, linesOf({{QStringLiteral("no"), E::Lf}})},
                     {fresh, linesOf({{QStringLiteral("<P>new</P>"), E::CrLf}})}});
    answerRecovery({1}, QStringLiteral("restoreButton"));
    QVERIFY(startWithRecovery());
    QCOMPARE(m_listed.size(), 3);
    QVERIFY(m_listed.filter(saved.path).size() == 1);
    QVERIFY(m_listed.filter(QStringLiteral("A new page")).size() == 1);
    QVERIFY(m_listed.filter(QStringLiteral("unticked")).isEmpty()); // each ticked at first

    const QList<frmEditor *> windows = documents().windows();
    QCOMPARE(windows.size(), 2);
    frmEditor *page = nullptr;
    frmEditor *newPage = nullptr;
    for (frmEditor *window : windows)
        (window->IsNew ? newPage : page) = window;
    QVERIFY(page && newPage);
    QCOMPARE(page->caption(), saved.path);
    QVERIFY(page->IsDirty);
    QCOMPARE(page->windowTitle(), saved.path + QLatin1Char('*'));
    QCOMPARE(page->txtEditor()->Text(), QStringLiteral("one\r\n\u0142\u00f3d\u017a\r\n"));
    QCOMPARE(newPage->caption(), QStringLiteral("Tollivane:") + newPage->tag());
    QVERIFY(newPage->IsDirty);
    QCOMPARE(newPage->txtEditor()->Text(), QStringLiteral("<P>new</P>"));

    // Safe in this run's copies at once; the old run's are gone, the unticked page with them.
    QCOMPARE(pageFiles(folder()).size(), 2);
    QCOMPARE(offeredNext(), std::size_t(0));

    // Saved as it was: in its character set, each line's own break and the page's own style.
    QVERIFY(QDir().mkpath(path(QStringLiteral("site"))));
    QVERIFY(documents().FileSave(page));
    QCOMPARE(bytesOf(saved.path), QByteArray("one\r\n\xB3\xF3\x64\xBC\n"));
}

void TestRecovery::discardingOrPuttingOff_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("offeredAgain");
    QTest::newRow("Discard") << QStringLiteral("discardButton") << 0;
    QTest::newRow("closed: offered again next time") << QStringLiteral("Esc") << 1;
}

void TestRecovery::discardingOrPuttingOff() {
    QFETCH(QString, button);
    QFETCH(int, offeredAgain);
    leaveCrashedRun(
        {{RecoveredPage(), linesOf({{QStringLiteral("x"), PageFormat::LineEnd::CrLf}})}});
    answerRecovery({}, button);
    QVERIFY(startWithRecovery());
    QCOMPARE(m_listed.size(), 1);
    QVERIFY(documents().windows().isEmpty());
    QCOMPARE(offeredNext(), std::size_t(offeredAgain));
}

// Abort ends the program at once, and a full disk while saving is no choice to lose the pages:
// they are kept, with the edits made since their last copy, for the next start.
void TestRecovery::abortInAnErrorReportKeepsThePages() {
    Recovery *recovery = startWithRecovery();
    QVERIFY(recovery);
    frmEditor *page = fileNew();
    QVERIFY(typeInto(page, QStringLiteral("kept")));
    QTRY_COMPARE(pageFiles(folder()).size(), 1);
    QTRY_COMPARE(pageOf(folder(), pageFiles(folder())[0]).text, QStringLiteral("kept"));
    recovery->setInterval(600000); // the latest edits have no copy yet
    QVERIFY(typeInto(page, QStringLiteral(" through Abort")));
    // A picture that cannot be read, and the user chooses Abort in the report.
    m_context->settings.giDefaultImage = 0;
    m_context->settings.gsImage = QStringLiteral("/no/such/picture.png");
    m_ui->answers << Answer::Abort;
    workspace().area()->SetPreference(*m_context);
    QVERIFY(m_ui->ended);
    QCOMPARE(pageFiles(folder()).size(), 1);
    QCOMPARE(pageOf(folder(), pageFiles(folder())[0]).text, QStringLiteral("kept through Abort"));
    // The run still holds them: once the program is gone, the next start offers them.
    QVERIFY(m_store->started());
}

void TestRecovery::aFolderThatCannotKeepThemIsSaidOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a state folder that cannot be written") << QStringLiteral("read-only");
    QTest::newRow("a file in its place") << QStringLiteral("file");
    QTest::newRow("a full disk") << QStringLiteral("full");
}

// The user must not believe the pages are kept when they are not: said once, in the status
// bar and in a message.
void TestRecovery::aFolderThatCannotKeepThemIsSaidOnce() {
    QFETCH(QString, kind);
    QString where = folder();
    std::optional<ModesHold> modes;
    std::unique_ptr<ScratchMount> disk;
    if (kind == QLatin1String("read-only")) {
        modes.emplace();
        if (!modes->holds())
            QSKIP("file modes cannot be made to hold for this user");
        QVERIFY(QFile::setPermissions(m_state->path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == QLatin1String("file")) {
        QFile file(where);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        disk =
            std::make_unique<ScratchMount>(m_state->filePath(QStringLiteral("disk")), "size=64k");
        if (!disk->mounted())
            QSKIP("this user cannot mount a small file system");
        where = m_state->filePath(QStringLiteral("disk/recovery"));
    }
    m_ui->answers << Answer::OK;
    QVERIFY(startWithRecovery(where, true));
    if (disk) {
        QFile filler(m_state->filePath(QStringLiteral("disk/filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        filler.write(QByteArray(64 * 1024, 'f'));
    }
    frmEditor *page = fileNew();
    QVERIFY(typeInto(page, QStringLiteral("not kept")));
    QTRY_COMPARE(m_ui->shown.size(), 1);
    const MessageRequest &said = m_ui->shown[0].request;
    QCOMPARE(said.icon, BoxIcon::Warning);
    QCOMPARE(said.buttons, Buttons::OK);
    QVERIFY2(said.text.contains(where), qPrintable(said.text));
    const QList<QLabel *> labels =
        m_window->findChildren<QLabel *>(QStringLiteral("recoveryStatusLabel"));
    QCOMPARE(labels.size(), 1);
    QVERIFY2(labels[0]->text().contains(QStringLiteral("not kept for recovery")) &&
                 labels[0]->text().contains(where),
             qPrintable(labels[0]->text()));
    QVERIFY(labels[0]->isVisible());

    QVERIFY(typeInto(page, QStringLiteral(", still not")));
    QTest::qWait(300);
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_window->findChildren<QLabel *>(QStringLiteral("recoveryStatusLabel")).size(), 1);
    QVERIFY(QFile::setPermissions(m_state->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestRecovery::survivesAKill() {
    // The real program, in a home of its own, with its start-up report on.
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("run"))));
    QVERIFY(::chmod(QFile::encodeName(home.filePath(QStringLiteral("run"))), 0700) == 0);
    const QString state = home.filePath(QStringLiteral("state"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tollivane.startup=true"));
    const auto run = [&](QProcess &program, const QStringList &arguments, const char *awaited) {
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TOLLIVANE_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        QByteArray said; // a sanitizer build takes its time to start
        QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains(awaited),
                                 120000);
    };
    const auto kill = [](QProcess &program) {
        QVERIFY(::kill(pid_t(program.processId()), SIGKILL) == 0);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    };

    const QString page = write(QStringLiteral("page.html"), "<P>kept through a kill</P>\r\n");
    QProcess first;
    run(first, {page}, "opened page");
    if (QTest::currentTestFailed())
        return;
    // Deleted under the program: the page is the only copy of its text now, changed, and
    // kept in the state folder a few seconds later.
    QVERIFY(QFile::remove(page));
    const QString recovery = state + QStringLiteral("/Tollivane/recovery");
    QTRY_COMPARE_WITH_TIMEOUT(pageFiles(recovery).size(), 1, 60000);
    kill(first);
    if (QTest::currentTestFailed())
        return;
    const RecoveredPage kept = pageOf(recovery, pageFiles(recovery)[0]);
    QCOMPARE(kept.path, page);
    QCOMPARE(kept.text, QStringLiteral("<P>kept through a kill</P>\r\n"));

    // Started again, the program offers the page and waits for the answer ...
    QProcess second;
    run(second, {}, "recovered pages offered: 1");
    if (QTest::currentTestFailed())
        return;
    kill(second);

    // ... which is given here, to the same start-up on the same state folder.
    answerRecovery({}, QStringLiteral("restoreButton"));
    QVERIFY(startWithRecovery(recovery));
    QCOMPARE(m_listed.size(), 1);
    frmEditor *restored = documents().active();
    QVERIFY(restored);
    QCOMPARE(restored->caption(), page);
    QVERIFY(restored->IsDirty);
    QCOMPARE(restored->txtEditor()->Text(), QStringLiteral("<P>kept through a kill</P>\r\n"));
    QVERIFY(documents().FileSave(restored));
    QCOMPARE(bytesOf(page), QByteArray("<P>kept through a kill</P>\r\n"));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
