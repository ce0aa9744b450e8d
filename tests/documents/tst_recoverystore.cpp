// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery files: what one keeps of a page, where they go, and which runs' pages are
// offered (only those of runs that ended without removing theirs).
#include "core/recovery/recoverystore.h"
#include "recoveryfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

namespace {
RecoveredPage pageAt(const QString &path) {
    RecoveredPage page;
    page.path = path;
    page.format.encoding = PageFormat::Encoding::SingleByte;
    page.format.charset = "ISO-8859-2";
    page.format.lineEnd = PageFormat::LineEnd::Lf;
    return page;
}
} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT
private slots:
    void init() { m_dir.emplace(); }
    void aPageComesBackAsItWas();
    void foreignFilesAreNotPages_data();
    void foreignFilesAreNotPages();
    void onlyEndedRunsAreOffered();
    void decidingOnLeftovers_data();
    void decidingOnLeftovers();
    void theFolderIsTheUsersAlone();
    void aNormalEndLeavesNoEmptyFolders();
    void programsStartingAndEndingAtOnceAllGetTheirPlace();

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("recovery")); }
    std::optional<QTemporaryDir> m_dir;
};

void TestRecoveryStore::aPageComesBackAsItWas() {
    RecoveredPage page = pageAt(QStringLiteral("/site/a page.html"));
    page.stamp.exists = true;
    page.stamp.inode = 0xFFFF'FFFF'FFFFull; // too big for a JSON number
    page.stamp.modifiedNs = 1'700'000'000'123'456'789;
    page.stamp.digest = 0xFEDC'BA98'7654'3210ull;
    page.stamp.owner = 4'000'000'000u;
    page.stamp.leadsTo = QStringLiteral("/srv/www/a p\u00e1ge.html");
    using E = PageFormat::LineEnd;
    // Each line's own break, characters the editor keeps for itself, and a last line without
    // a break of its own.
    const QByteArray bytes =
        RecoveryStore::encode(page, linesOf({{QStringLiteral("<P>\u00e9\u2029</P>"), E::CrLf},
                                             {QString(), E::Lf},
                                             {QStringLiteral("\U0001F600"), E::Cr},
                                             {QStringLiteral("end"), E::Lf}}));
    const std::optional<RecoveredPage> back = RecoveryStore::decode(bytes);
    QVERIFY(back);
    QCOMPARE(back->path, page.path);
    QCOMPARE(back->format, page.format);
    QCOMPARE(back->text, QStringLiteral("<P>\u00e9\u2029</P>\r\n\n\U0001F600\rend"));
    QVERIFY(back->stamp.exists);
    QCOMPARE(back->stamp.inode, page.stamp.inode);
    QCOMPARE(back->stamp.modifiedNs, page.stamp.modifiedNs);
    QCOMPARE(back->stamp.digest, page.stamp.digest);
    QCOMPARE(back->stamp.owner, page.stamp.owner);
    QCOMPARE(back->stamp.leadsTo, page.stamp.leadsTo);
    QVERIFY(back->kept.isValid());
    QVERIFY(qAbs(back->kept.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestRecoveryStore::foreignFilesAreNotPages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("<HTML>\n");
    QTest::newRow("cut in its head") << QByteArray("Tollivane recovery 1\n{\"path\":");
    QTest::newRow("a head that is no object") << QByteArray("Tollivane recovery 1\n[1]\ntext");
}

void TestRecoveryStore::foreignFilesAreNotPages() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!RecoveryStore::decode(bytes));
}

void TestRecoveryStore::onlyEndedRunsAreOffered() {
    const LineSource text = linesOf({{QStringLiteral("kept"), PageFormat::LineEnd::CrLf}});
    auto crashed = std::make_unique<RecoveryStore>(folder());
    QVERIFY(crashed->start());
    QVERIFY(crashed->write(1, pageAt(QStringLiteral("/a.html")), text));
    QVERIFY(crashed->write(2, pageAt(QString()), text));
    QVERIFY(crashed->write(2, pageAt(QStringLiteral("/b.html")), text)); // the newer copy
    crashed->remove(1);                                                  // saved or closed since
    QVERIFY(crashed->write(3, pageAt(QStringLiteral("/c.html")), text));

    RecoveryStore running(folder());
    QVERIFY(running.start());
    QVERIFY(running.write(1, pageAt(QStringLiteral("/running.html")), text));

    RecoveryStore next(folder());
    QVERIFY(next.start());
    QVERIFY(next.leftovers().empty()); // both still run
    crashed.reset();                   // gone without finishing, as a killed program
    std::vector<RecoveredPage> pages = next.leftovers();
    QCOMPARE(pages.size(), std::size_t(2));
    QStringList paths{pages[0].path, pages[1].path};
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral("/b.html"), QStringLiteral("/c.html")}));
    QCOMPARE(pages[0].text, QStringLiteral("kept"));

    // Held by next: a fourth program starting meanwhile is not offered them again.
    RecoveryStore fourth(folder());
    QVERIFY(fourth.start());
    QVERIFY(fourth.leftovers().empty());
    next.discardLeftovers();

    // The running one ends normally: nothing of it stays.
    running.finish();
    next.finish();
    fourth.finish();
    QVERIFY(pageFiles(folder()).isEmpty());
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestRecoveryStore::decidingOnLeftovers_data() {
    QTest::addColumn<bool>("discard");
    QTest::newRow("discarded: gone") << true;
    QTest::newRow("kept: offered again at the next start") << false;
}

void TestRecoveryStore::decidingOnLeftovers() {
    QFETCH(bool, discard);
    {
        RecoveryStore crashed(folder());
        QVERIFY(crashed.start());
        QVERIFY(crashed.write(7, pageAt(QString()),
                              linesOf({{QStringLiteral("x"), PageFormat::LineEnd::Lf}})));
    }
    {
        RecoveryStore second(folder());
        QVERIFY(second.start());
        QCOMPARE(second.leftovers().size(), std::size_t(1));
        if (discard)
            second.discardLeftovers();
        else
            second.keepLeftovers();
        second.finish();
    }
    RecoveryStore third(folder());
    QVERIFY(third.start());
    QCOMPARE(third.leftovers().size(), std::size_t(discard ? 0 : 1));
}

void TestRecoveryStore::theFolderIsTheUsersAlone() {
    RecoveryStore store(folder());
    QVERIFY(store.start());
    QVERIFY(store.write(1, pageAt(QString()), linesOf({})));
    const QStringList files = pageFiles(folder());
    QCOMPARE(files.size(), 1);
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QCOMPARE(QFile::permissions(folder()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             owner);
    const QString run = QDir(folder()).filePath(files[0].section(QLatin1Char('/'), 0, 0));
    QCOMPARE(QFile::permissions(run) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             owner);

    // The user's state folder, never beside the pages.
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    QCOMPARE(RecoveryStore::defaultFolder(), QStringLiteral("/somewhere/state/Tollivane/recovery"));
    qputenv("XDG_STATE_HOME", "relative/state"); // not absolute: not taken
    QCOMPARE(RecoveryStore::defaultFolder(),
             QDir::homePath() + QStringLiteral("/.local/state/Tollivane/recovery"));
}

void TestRecoveryStore::aNormalEndLeavesNoEmptyFolders() {
    const QString state = m_dir->filePath(QStringLiteral("state"));
    const QString program = state + QStringLiteral("/Tollivane");
    const QString recovery = program + QStringLiteral("/recovery");
    const LineSource text = linesOf({{QStringLiteral("x"), PageFormat::LineEnd::Lf}});
    RecoveryStore first(recovery, state);
    RecoveryStore second(recovery, state);
    QVERIFY(first.start());
    QVERIFY(second.start());
    QVERIFY(first.write(1, pageAt(QStringLiteral("/a.html")), text));
    first.finish();
    QVERIFY(QFileInfo::exists(recovery)); // the second program still keeps its pages there
    second.finish();
    QVERIFY(!QFileInfo::exists(program));
    QVERIFY(QFileInfo::exists(state)); // the user's, not the program's

    // Something else of the program's keeps its folder; pages a crash left keep theirs.
    QVERIFY(QDir().mkpath(program + QStringLiteral("/other")));
    auto crashed = std::make_unique<RecoveryStore>(recovery, state);
    QVERIFY(crashed->start());
    QVERIFY(crashed->write(1, pageAt(QStringLiteral("/b.html")), text));
    crashed.reset();
    RecoveryStore next(recovery, state);
    QVERIFY(next.start());
    next.finish();
    QCOMPARE(pageFiles(recovery).size(), 1);
    RecoveryStore last(recovery, state);
    QVERIFY(last.start());
    QCOMPARE(last.leftovers().size(), std::size_t(1));
    last.discardLeftovers();
    last.finish();
    QVERIFY(!QFileInfo::exists(recovery));
    QVERIFY(QFileInfo::exists(program + QStringLiteral("/other")));

    // Without a root, the store's folder alone goes.
    RecoveryStore plain(folder());
    QVERIFY(plain.start());
    plain.finish();
    QVERIFY(!QFileInfo::exists(folder()));
    QVERIFY(QFileInfo::exists(m_dir->path()));
}

// One program ending removes the folders just as another one starts in them: the starting one
// must still get its place. Two threads stand for the two programs; the window is narrow, so
// they meet many times.
void TestRecoveryStore::programsStartingAndEndingAtOnceAllGetTheirPlace() {
    const QString state = m_dir->filePath(QStringLiteral("state"));
    const QString recovery = state + QStringLiteral("/Tollivane/recovery");
    std::atomic<int> failed = 0;
    auto program = [&] {
        for (int run = 0; run < 300; ++run) {
            RecoveryStore store(recovery, state);
            if (!store.start())
                ++failed;
            store.finish();
        }
    };
    std::thread one(program);
    std::thread two(program);
    one.join();
    two.join();
    QCOMPARE(failed.load(), 0);
    QVERIFY(!QFileInfo::exists(recovery));
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
