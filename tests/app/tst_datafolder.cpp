// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data: beside itself, in a moved install, in the application data
// folders, in the install prefix; the first folder that holds the data wins.
#include "core/shell/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void candidates_data();
    void candidates();
    void firstFolderHoldingTheDataWins_data();
    void firstFolderHoldingTheDataWins();
    void installedTreeFoundFromItsProgram();
};

void TestDataFolder::candidates_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("appData");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every place, in order")
        << "/opt/t/bin"
        << QStringList{"/home/u/.local/share/Tollivane/Tollivane", "/usr/share/Tollivane/Tollivane"}
        << "/usr/local/share/tollivane"
        << QStringList{"/opt/t/bin/", "/opt/t/share/tollivane/",
                       "/home/u/.local/share/Tollivane/Tollivane/",
                       "/usr/share/Tollivane/Tollivane/", "/usr/local/share/tollivane/"};
    QTest::newRow("installed where it runs: once")
        << "/usr/bin" << QStringList{} << "/usr/share/tollivane"
        << QStringList{"/usr/bin/", "/usr/share/tollivane/"};
    QTest::newRow("untidy and empty names")
        << "/build//out/" << QStringList{"", "/data/./x/"} << ""
        << QStringList{"/build/out/", "/build/share/tollivane/", "/data/x/"};
}

void TestDataFolder::candidates() {
    QFETCH(QString, program);
    QFETCH(QStringList, appData);
    QFETCH(QString, installed);
    QTEST(dataFolderCandidates(program, appData, installed), "expected");
}

void TestDataFolder::firstFolderHoldingTheDataWins_data() {
    QTest::addColumn<QStringList>("holding");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the program")
        << QStringList{"program", "share", "installed"} << "program";
    QTest::newRow("moved install") << QStringList{"share", "installed"} << "share";
    QTest::newRow("user's data before the system's")
        << QStringList{"user", "system", "installed"} << "user";
    QTest::newRow("system application data") << QStringList{"system"} << "system";
    QTest::newRow("install prefix") << QStringList{"installed"} << "installed";
    // Nowhere: the tag file's own report then names the program's folder.
    QTest::newRow("nowhere") << QStringList{} << "program";
}

void TestDataFolder::firstFolderHoldingTheDataWins() {
    QFETCH(QStringList, holding);
    const QStringList candidates{"program", "share", "user", "system", "installed"};
    QStringList asked;
    const QString found = findDataFolder(candidates, [&](const QString &folder) {
        asked << folder;
        return holding.contains(folder);
    });
    QTEST(found, "expected");
    // Nothing past the one found is looked at.
    if (!holding.isEmpty())
        QCOMPARE(asked.last(), found);
}

void TestDataFolder::installedTreeFoundFromItsProgram() {
    // prefix/bin/tollivane with its data in prefix/share/tollivane, as an install or an
    // unpacked package lays them out; the folder beside the program holds no tag file.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    QVERIFY(root.mkpath(QStringLiteral("share/tollivane")));
    QFile tags(root.filePath(QStringLiteral("share/tollivane/TVLK1")));
    QVERIFY(tags.open(QIODevice::WriteOnly));
    tags.close();
    const QString found =
        findDataFolder(dataFolderCandidates(root.filePath(QStringLiteral("bin")), {},
                                            root.filePath(QStringLiteral("missing"))),
                       [](const QString &folder) { return QFileInfo(folder + "TVLK1").isFile(); });
    QCOMPARE(found, root.filePath(QStringLiteral("share/tollivane/")));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
