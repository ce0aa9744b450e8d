// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version, "--", and every other argument a page.
#include "core/shell/commandline.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void theProgramAnswersWithoutADisplay_data();
    void theProgramAnswersWithoutADisplay();
};

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    const auto run = int(CommandLine::Run);
    QTest::newRow("nothing") << QStringList{} << run << QStringList{};
    QTest::newRow("pages") << QStringList{"a.html", "b c.htm"} << run
                           << QStringList{"a.html", "b c.htm"};
    QTest::newRow("help") << QStringList{"a.html", "--help"} << int(CommandLine::Help)
                          << QStringList{"a.html"};
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Version)
                             << QStringList{};
    QTest::newRow("after --, a page")
        << QStringList{"--", "--help", "-x.html"} << run << QStringList{"--help", "-x.html"};
    QTest::newRow("./-name is a page")
        << QStringList{"./-name.html"} << run << QStringList{"./-name.html"};
    QTest::newRow("any other dash word is a page")
        << QStringList{"-h", "--helpme", "-"} << run << QStringList{"-h", "--helpme", "-"};
    QTest::newRow("a second -- is a page") << QStringList{"--", "--"} << run << QStringList{"--"};
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    const CommandLine line = parseCommandLine(arguments);
    QTEST(int(line.action), "action");
    QTEST(line.files, "files");
}

void TestCommandLine::theProgramAnswersWithoutADisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("starts");
    QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("Usage: tollivane ");
    QTest::newRow("version") << QStringLiteral("--version") << QStringLiteral("Tollivane 3.0\n");
}

void TestCommandLine::theProgramAnswersWithoutADisplay() {
    QFETCH(QString, option);
    QFETCH(QString, starts);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tollivane"), {option});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(printed.startsWith(starts), qPrintable(printed));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
