// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, --version and --check, "--", every other option a mistake and
// every other argument a page.
#include "core/shell/commandline.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void mistakesNameTheArgument_data();
    void mistakesNameTheArgument();
    void theProgramAnswersWithoutADisplay_data();
    void theProgramAnswersWithoutADisplay();
    void aPageNamedLikeAnOptionOpensAfterDoubleDash();
};

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    const auto run = int(CommandLine::Run);
    // With no arguments at all, the program runs and opens no page.
    QTest::newRow("nothing") << QStringList{} << run << QStringList{};
    QTest::newRow("pages") << QStringList{"a.html", "b c.htm"} << run
                           << QStringList{"a.html", "b c.htm"};
    // Pages before --help are still collected. Pages after a deciding option are not: in "unknown
    // long option", b.html is dropped.
    QTest::newRow("help") << QStringList{"a.html", "--help"} << int(CommandLine::Help)
                          << QStringList{"a.html"};
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Version)
                             << QStringList{};
    // After "--", every argument is a page, including a second "--", a lone dash and names that
    // look like options.
    QTest::newRow("after --, a page")
        << QStringList{"--", "--help", "-x.html"} << run << QStringList{"--help", "-x.html"};
    // A leading "./" lets a name that starts with a dash pass as a page without "--".
    QTest::newRow("./-name is a page")
        << QStringList{"./-name.html"} << run << QStringList{"./-name.html"};
    QTest::newRow("a second -- is a page") << QStringList{"--", "--"} << run << QStringList{"--"};
    const auto check = int(CommandLine::Check);
    // --check does not stop the scan: pages on either side of it are collected.
    QTest::newRow("check") << QStringList{"--check", "a.html", "b.html"} << check
                           << QStringList{"a.html", "b.html"};
    QTest::newRow("check, named after the pages")
        << QStringList{"a.html", "--check"} << check << QStringList{"a.html"};
    QTest::newRow("check, and a page named like an option")
        << QStringList{"--check", "--", "--check"} << check << QStringList{"--check"};
    QTest::newRow("after --, --check is a page")
        << QStringList{"--", "--check"} << run << QStringList{"--check"};
    QTest::newRow("help wins over check")
        << QStringList{"--check", "--help"} << int(CommandLine::Help) << QStringList{};
    QTest::newRow("after --, a lone dash is a page")
        << QStringList{"--", "-"} << run << QStringList{"-"};
    const auto wrong = int(CommandLine::WrongUse);
    QTest::newRow("unknown long option")
        << QStringList{"a.html", "--bogus", "b.html"} << wrong << QStringList{"a.html"};
    QTest::newRow("unknown short option") << QStringList{"-x"} << wrong << QStringList{};
    QTest::newRow("an option with a value") << QStringList{"--help=all"} << wrong << QStringList{};
    // The scan stops at the first word that decides, so -h (unknown) followed by --help stays a
    // mistake.
    QTest::newRow("the first word decides: mistake before help")
        << QStringList{"-h", "--help"} << wrong << QStringList{};
    QTest::newRow("the first word decides: help before mistake")
        << QStringList{"--help", "-h"} << int(CommandLine::Help) << QStringList{};
    // Before "--", a lone dash would mean standard input, which is refused; its message is checked
    // below.
    QTest::newRow("a lone dash: standard input") << QStringList{"-"} << wrong << QStringList{};
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    const CommandLine line = parseCommandLine(arguments);
    QTEST(int(line.action), "action");
    QTEST(line.files, "files");
    // The mistake text is filled exactly when the action is WrongUse.
    QCOMPARE(line.mistake.isEmpty(), line.action != CommandLine::WrongUse);
}

void TestCommandLine::mistakesNameTheArgument_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");
    QTest::newRow("option") << QStringLiteral("--bogus")
                            << QStringLiteral("tollivane: unknown option --bogus\n");
    QTest::newRow("lone dash") << QStringLiteral("-")
                               << QStringLiteral("tollivane: cannot read a page from standard "
                                                 "input (\"./-\" names a file called -)\n");
}

void TestCommandLine::mistakesNameTheArgument() {
    QFETCH(QString, argument);
    QFETCH(QString, message);
    // The message must be followed directly by the usage text, which also opens the help text.
    const QString text = wrongUseText(parseCommandLine({argument}));
    QVERIFY2(text.startsWith(message + usageText()), qPrintable(text));
    QVERIFY(helpText().startsWith(usageText()));
}

// The real program, with no display to open a window on: it answers at once, or starting the
// toolkit would end it with SIGABRT.
void TestCommandLine::theProgramAnswersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // output and errors are prefixes of standard output and standard error; an empty one means
    // that stream must stay empty.
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: tollivane ")
                          << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("Tollivane 3.0\n")
                             << QString();
    // Wrong use exits with status 2, writes nothing to standard output, and puts the mistake and
    // then the usage on standard error.
    QTest::newRow("unknown option: usage on standard error, status 2")
        << QStringList{"page.html", "--bogus"} << 2 << QString()
        << QStringLiteral("tollivane: unknown option --bogus\nUsage: tollivane ");
}

void TestCommandLine::theProgramAnswersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With all three removed, no platform can open a window, so only an answer given before the
    // toolkit starts can pass.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    // The program is expected in the folder of the test's own executable.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tollivane"), arguments);
    QVERIFY(program.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // On a wrong status, the failure shows what the program wrote on standard error.
    QVERIFY2(program.exitCode() == status, qPrintable(complained));
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
             qPrintable(printed));
    QVERIFY2(errors.isEmpty() ? complained.isEmpty() : complained.startsWith(errors),
             qPrintable(complained));
}

void TestCommandLine::aPageNamedLikeAnOptionOpensAfterDoubleDash() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // A file whose name starts with a dash; unescaped, it would read as an option.
    const QString page = work.filePath(QStringLiteral("-odd.html"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<P>odd</P>\r\n");
    file.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window start with no display. The logging rule turns on the
    // tollivane.startup category, whose line the test waits for.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tollivane.startup=true"));
    // Ended by a kill, the run leaves its recovery folder: not where a later run would offer it.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), work.filePath(QStringLiteral("state")));
    program.setProcessEnvironment(environment);
    // The relative name "-odd.html" resolves in this folder, yet the expected line names the full
    // path in page.
    program.setWorkingDirectory(work.path());
    // Logging goes to standard error, so waitForReadyRead must watch that channel.
    program.setReadChannel(QProcess::StandardError);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tollivane"),
                  {QStringLiteral("--"), QStringLiteral("-odd.html")});
    const QString opened = QStringLiteral("tollivane.startup: opened page ") + page;
    QString complained;
    // Gathers standard error until the line appears, or until 60 seconds pass with no new output.
    while (!complained.contains(opened) && program.waitForReadyRead(60000))
        complained += QString::fromLocal8Bit(program.readAllStandardError());
    // The window never closes by itself, so the run is killed and then reaped.
    program.kill();
    program.waitForFinished();
    QVERIFY2(complained.contains(opened), qPrintable(complained));
}

// No QApplication is made: the tests only parse arguments or start separate processes.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
