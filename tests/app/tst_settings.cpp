// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: defaults, read rules, numbered keys and what an exit writes.
#include "core/shell/failure.h"
#include "core/shell/recentfiles.h"
#include "core/shell/settings.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QTest>

// Each test builds its own ScriptedServices, store and records; firstStartGivesDefaults relies on
// QSettings() opening a store that holds none of the keys these tests write when the test begins.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env.clear(); }
    void firstStartGivesDefaults();
    void roundTripThroughTheStore();
    void numberedKeysReadBackInNumericOrder();
    void fewerLinksKeepTheHigherKeys();
    void emptyFirstLinkEmptiesTheHistory();
    void badNumberIsReportedAndIgnoredOrRetried();
    void badNumbers_data();
    void badNumbers();
    void onlyLinkKeysAreLinks();
    void unreadableStoreIsWrittenWithoutAReport();
    void recentFilesWrittenOnlyWhenPresent();

private:
    // Cleared by init before each test, so that one test's keys never reach the next.
    TestSettings m_env;
};

void TestSettingsStore::firstStartGivesDefaults() {
    ScriptedServices ui;
    QSettings store;
    SettingsRecord s;
    RecentFilesList recent;
    GetRegistry(ui, store, s, recent);
    // On a first start every setting is empty or zero except giDefaultImage, which is 1, and the
    // links hold one empty row.
    QCOMPARE(s.gsBrowserPath, QString());
    QCOMPARE(s.giAutoSave, qint16(0));
    QCOMPARE(s.giShowColorOnly, qint16(0));
    QCOMPARE(s.giDefaultImage, qint16(1));
    QCOMPARE(s.gsImage, QString());
    QCOMPARE(s.glBackColor, 0);
    QCOMPARE(s.gvLinks, QList<LinkRow>{LinkRow{}});
    QVERIFY(!recent.anyShown());
    QVERIFY(ui.shown.isEmpty());

    // An exit after a first start writes Link0 empty; the next start again has one empty row.
    SaveRegistry(ui, store, s, recent);
    QCOMPARE(store.value(QStringLiteral("Link/Link0")).toString(), QString());
    // value() gives an empty string both for an empty key and for a missing one; contains() shows
    // that Link0 was really written.
    QVERIFY(store.contains(QStringLiteral("Link/Link0")));
    // With no recent files the whole group is left out of the store.
    QVERIFY(!store.childGroups().contains(QStringLiteral("Recent Files")));
    SettingsRecord again;
    GetRegistry(ui, store, again, recent);
    QCOMPARE(again.gvLinks, QList<LinkRow>{LinkRow{}});
}

void TestSettingsStore::roundTripThroughTheStore() {
    ScriptedServices ui;
    SettingsRecord s;
    s.gsBrowserPath = QStringLiteral("/usr/bin/firefox");
    s.giAutoSave = 1;
    s.giShowColorOnly = 1;
    s.giDefaultImage = 0;
    s.gsImage = QStringLiteral("/home/me/my picture.png");
    s.glBackColor = 0x00804020;
    s.gvLinks = {{0, QStringLiteral("https://example.com/")}, {0, QString()}};
    RecentFilesList recent;
    recent.add(QStringLiteral("/site/a.html"));
    {
        // Scoped so that this QSettings is destroyed, and so synced, before the second one reads
        // the same store.
        QSettings store;
        SaveRegistry(ui, store, s, recent);
    }
    QSettings store;
    // The colour is stored as decimal text: 0x00804020 is 8388608 + 16384 + 32 = 8405024.
    QCOMPARE(store.value(QStringLiteral("Background/BackColor")).toString(),
             QStringLiteral("8405024"));
    SettingsRecord read;
    RecentFilesList readRecent;
    GetRegistry(ui, store, read, readRecent);
    QCOMPARE(read.gsBrowserPath, s.gsBrowserPath);
    QCOMPARE(read.giAutoSave, s.giAutoSave);
    QCOMPARE(read.giShowColorOnly, s.giShowColorOnly);
    QCOMPARE(read.giDefaultImage, s.giDefaultImage);
    QCOMPARE(read.gsImage, s.gsImage);
    QCOMPARE(read.glBackColor, s.glBackColor);
    QCOMPARE(read.gvLinks, s.gvLinks);
    // The recent list comes back through the same store.
    QCOMPARE(readRecent.caption(1), QStringLiteral("/site/a.html"));
    QVERIFY(ui.shown.isEmpty());
}

void TestSettingsStore::numberedKeysReadBackInNumericOrder() {
    ScriptedServices ui;
    SettingsRecord s;
    s.gvLinks.clear();
    // Twelve links take the keys past Link9; a text sort would put Link10 and Link11 before Link2.
    for (int i = 0; i < 12; ++i)
        s.gvLinks.append({0, QStringLiteral("link %1").arg(i)});
    RecentFilesList recent;
    QSettings store;
    SaveRegistry(ui, store, s, recent);
    SettingsRecord read;
    GetRegistry(ui, store, read, recent);
    QCOMPARE(read.gvLinks.size(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(read.gvLinks[i].text, QStringLiteral("link %1").arg(i)); // Link10 after Link9
}

void TestSettingsStore::fewerLinksKeepTheHigherKeys() {
    ScriptedServices ui;
    RecentFilesList recent;
    QSettings store;
    SettingsRecord five;
    // Five links and a closing empty row write Link0 to Link5.
    five.gvLinks = {{0, QStringLiteral("a")}, {0, QStringLiteral("b")}, {0, QStringLiteral("c")},
                    {0, QStringLiteral("d")}, {0, QStringLiteral("e")}, {0, QString()}};
    SaveRegistry(ui, store, five, recent);
    SettingsRecord three;
    three.gvLinks = {{0, QStringLiteral("x")},
                     {0, QStringLiteral("y")},
                     {0, QStringLiteral("z")},
                     {0, QString()}};
    // Three links and an empty row write only Link0 to Link3, so Link4 ("e") and Link5 (empty)
    // stay from the first save.
    SaveRegistry(ui, store, three, recent);

    SettingsRecord read;
    GetRegistry(ui, store, read, recent);
    QStringList texts;
    for (const LinkRow &row : read.gvLinks)
        texts << row.text;
    // The keys left behind are read as part of the list: x, y, z, the empty row, then e and the
    // old empty Link5.
    QCOMPARE(texts, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                                 QString(), QStringLiteral("e"), QString()}));
}

void TestSettingsStore::emptyFirstLinkEmptiesTheHistory() {
    ScriptedServices ui;
    QSettings store;
    // An empty Link0 drops the later links too, leaving the single empty row of a first start.
    store.setValue(QStringLiteral("Link/Link0"), QString());
    store.setValue(QStringLiteral("Link/Link1"), QStringLiteral("https://example.com/"));
    SettingsRecord s;
    RecentFilesList recent;
    GetRegistry(ui, store, s, recent);
    QCOMPARE(s.gvLinks, QList<LinkRow>{LinkRow{}});
}

void TestSettingsStore::badNumberIsReportedAndIgnoredOrRetried() {
    ScriptedServices ui;
    QSettings store;
    store.setValue(QStringLiteral("Browser/AutoSave"), QStringLiteral("yes"));
    store.setValue(QStringLiteral("Background/BackColor"), QStringLiteral("99999999999"));
    store.setValue(QStringLiteral("Background/Image"), QStringLiteral("/pic.png"));
    // The answers are taken in order: Ignore for AutoSave's word, Retry for BackColor's overflow,
    // which meets the same text and fails again, then Ignore; so three reports for two bad keys.
    ui.answers << Answer::Ignore << Answer::Retry << Answer::Ignore;
    SettingsRecord s;
    RecentFilesList recent;
    GetRegistry(ui, store, s, recent);
    QCOMPARE(ui.shown.size(), 3);
    // The report text reaches the clipboard with each line ending in a carriage return, which
    // these checks include.
    QVERIFY(ui.clipboard.contains(QStringLiteral("   Procedure:   GetRegistry\r")));
    QVERIFY(ui.shown[0].request.text.contains(QStringLiteral("Number:   13\r"))); // type mismatch
    QVERIFY(ui.shown[1].request.text.contains(QStringLiteral("Number:   6\r")));  // overflow
    QCOMPARE(s.giAutoSave, qint16(0)); // left at its previous value
    QCOMPARE(s.glBackColor, 0);
    // Reading goes on past the failed keys, so later settings still load.
    QCOMPARE(s.gsImage, QStringLiteral("/pic.png")); // start-up went on
    QCOMPARE(s.giDefaultImage, qint16(1));
}

// afterIgnore is what the setting holds after Ignore: 1 for DefaultImage, whose default is 1, and
// 0 for BackColor and AutoSave.
void TestSettingsStore::badNumbers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("afterIgnore");
    QTest::newRow("word") << QStringLiteral("Background/DefaultImage") << QStringLiteral("yes")
                          << int(Err::TypeMismatch) << 1;
    // 70000 does not fit the 16-bit giDefaultImage, whose top is 32767, so it is an overflow
    // rather than a type mismatch.
    QTest::newRow("past 16 bits") << QStringLiteral("Background/DefaultImage")
                                  << QStringLiteral("70000") << int(Err::Overflow) << 1;
    // Past even the 64-bit range, so the text cannot be read as a number at all and is still
    // reported as an overflow.
    QTest::newRow("past 64 bits") << QStringLiteral("Background/BackColor")
                                  << QStringLiteral("99999999999999999999999") << int(Err::Overflow)
                                  << 0;
    // The same holds below the range: a large negative number is an overflow too.
    QTest::newRow("far below") << QStringLiteral("Browser/AutoSave")
                               << QStringLiteral("-99999999999999999999999") << int(Err::Overflow)
                               << 0;
}

// Ignore leaves the setting at its default, the value the store would have given.
void TestSettingsStore::badNumbers() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, afterIgnore);
    ScriptedServices ui;
    QSettings store;
    store.setValue(key, text);
    ui.answers << Answer::Ignore;
    SettingsRecord s;
    RecentFilesList recent;
    GetRegistry(ui, store, s, recent);
    QCOMPARE(ui.shown.size(), 1);
    // The error number is matched with its line's layout, so 6 cannot match a report about 16.
    QVERIFY(ui.clipboard.contains(QStringLiteral("   Number:   %1\r").arg(number)));
    // Picks the field that the row's key names; each is compared as an int.
    const int value = key.endsWith(QLatin1String("DefaultImage")) ? s.giDefaultImage
                      : key.endsWith(QLatin1String("BackColor"))  ? s.glBackColor
                                                                  : s.giAutoSave;
    QCOMPARE(value, afterIgnore);
}

void TestSettingsStore::onlyLinkKeysAreLinks() {
    ScriptedServices ui;
    QSettings store;
    for (const char *key : {"Link0", "Link1", "Link2"})
        store.setValue(QStringLiteral("Link/") + QLatin1String(key), QLatin1String(key));
    // Link01 and foo are kept away from the links even though Link01 would read as 1 if the digits
    // were taken loosely.
    store.setValue(QStringLiteral("Link/Link01"), QStringLiteral("zero one"));
    store.setValue(QStringLiteral("Link/foo"), QStringLiteral("a note"));
    RecentFilesList recent;
    for (int run = 0; run < 3; ++run) { // the history does not grow from run to run
        SettingsRecord s;
        GetRegistry(ui, store, s, recent);
        QStringList texts;
        for (const LinkRow &row : s.gvLinks)
            texts << row.text;
        QCOMPARE(texts, (QStringList{QStringLiteral("Link0"), QStringLiteral("Link1"),
                                     QStringLiteral("Link2")}));
        // Saving back each run would carry any wrongly taken key into the links, which the
        // comparison on the next run would catch.
        SaveRegistry(ui, store, s, recent);
    }
    QVERIFY(ui.shown.isEmpty());
}

void TestSettingsStore::unreadableStoreIsWrittenWithoutAReport() {
    // The default QSettings names the file that every store in this test opens.
    const QString file = QSettings().fileName();
    {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The length is given so that the bytes after an embedded zero byte are written too.
        garbage.write(QByteArray("\x00\xff[\x01=\x02\n\xfe\x00garbage\x7f", 16));
    }
    ScriptedServices ui;
    QSettings store;
    SettingsRecord s;
    s.gsBrowserPath = QStringLiteral("/usr/bin/browser");
    // A store that could not be parsed is written over without any report shown.
    SaveRegistry(ui, store, s, RecentFilesList{});
    // On failure the message shows the clipboard, which holds the text of the report.
    QVERIFY2(ui.shown.isEmpty(), qPrintable(ui.clipboard));
    QSettings reread;
    QCOMPARE(reread.value(QStringLiteral("Browser/BrowserPath")).toString(), s.gsBrowserPath);
}

void TestSettingsStore::recentFilesWrittenOnlyWhenPresent() {
    ScriptedServices ui;
    RecentFilesList recent;
    recent.add(QStringLiteral("/a.html"));
    recent.add(QStringLiteral("/b.html"));
    QSettings store;
    // A default record is enough here: only the recent files group is checked.
    SaveRegistry(ui, store, SettingsRecord{}, recent);
    store.beginGroup(QStringLiteral("Recent Files"));
    // One key per file, numbered from 1.
    QCOMPARE(store.childKeys(),
             (QStringList{QStringLiteral("RecentFile1"), QStringLiteral("RecentFile2")}));
    store.endGroup();
    RecentFilesList read;
    SettingsRecord s;
    GetRegistry(ui, store, s, read);
    // The file added last comes back as caption 1; a caption past the end of the list is empty.
    QCOMPARE(read.caption(1), QStringLiteral("/b.html"));
    QCOMPARE(read.caption(2), QStringLiteral("/a.html"));
    QCOMPARE(read.caption(3), QString());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since none of them opens a window.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings.moc"
