// SPDX-License-Identifier: GPL-3.0-or-later
// tollivane --check as a build server runs it: no display, problems on standard output in the
// form page:line:column: severity: message, and the exit code.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Holds one run's outcome; exitCode stays -1 when the program times out or crashes, so no row
// expecting 0, 1 or 2 can pass by accident.
struct Run {
    int exitCode = -1;
    QStringList out; // its lines
    QString err;
};

// Starts the tollivane program that sits beside this test executable, with --check followed by the
// row's arguments, and runs it in folder so that relative page names resolve against the test
// pages.
Run runCheck(const QString &folder, const QStringList &arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform that does not exist: making a window, or a GUI application, would fail.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("tollivane-none"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tollivane"),
                  QStringList{QStringLiteral("--check")} + arguments);
    Run run;
    // After a timeout of 60 seconds, or a crash, the run comes back with exitCode -1 and empty
    // output.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    // Standard output is split on line feeds with empty parts skipped, so a trailing newline
    // leaves no empty last entry and a silent run equals an empty list.
    run.out = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// A failed open is recorded by QVERIFY but returns only from this helper; the bytes reach disk
// when file closes as it leaves scope.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestCheckCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();

private:
    // One folder holds the pages for every row; it is filled once in initTestCase and goes away
    // with the test object.
    QTemporaryDir m_folder;
};

// logo.gif exists so that good.html's picture is found, while images/gone.gif and gone.html are
// never written, giving broken.html its error and the unreadable-page row its failure.
void TestCheckCommand::initTestCase() {
    const QString f = m_folder.path();
    write(f + QStringLiteral("/good.html"),
          "<HTML>\r\n<HEAD><TITLE>Good</TITLE></HEAD>\r\n<BODY BGCOLOR=#FFFFFF>\r\n"
          "<IMG SRC=\"logo.gif\" ALT=\"Logo\">\r\n<A HREF=\"http://tollivane.invalid/\">x</A>\r\n"
          "</BODY>\r\n</HTML>\r\n");
    write(f + QStringLiteral("/logo.gif"), "GIF89a");
    write(f + QStringLiteral("/warned.html"),
          "<HTML><HEAD><TITLE>Warned</TITLE></HEAD>\n<BODY><P>Some <B>bold</P></BODY></HTML>\n");
    // Read as Open reads it: the UTF-8 mark dropped, CR LF breaks, a tab, accents.
    write(f + QStringLiteral("/broken.html"),
          "\xEF\xBB\xBF<HTML><HEAD><TITLE>\xC3\xA9t\xC3\xA9</TITLE></HEAD>\r\n"
          "<BODY>\r\n\t\xC3\xA9\xC3\xA9 <IMG SRC=\"images/gone.gif\" ALT=\"\">\r\n"
          "</BODY></HTML>\r\n");
    // The page's own single-byte set: the columns of the characters, not of the bytes.
    write(f + QStringLiteral("/latin.html"),
          "<HTML><HEAD><TITLE>Caf\xE9</TITLE></HEAD>\r\n<BODY>\xE9\xE9\xE9</I></BODY></HTML>\r\n");
}

// Going by the rows, the exit code is 0 with warnings or nothing, 1 once any page has an error,
// and 2 when a page cannot be read or the arguments are wrong, even if other pages had errors.
void TestCheckCommand::check_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    // An empty value here means standard error must be empty; otherwise it only has to contain
    // this text.
    QTest::addColumn<QString>("err"); // what standard error says (contains)
    QTest::newRow("no problem") << QStringList{"good.html"} << 0 << QStringList{} << "";
    QTest::newRow("warnings only")
        << QStringList{"warned.html"} << 0
        << QStringList{"warned.html:2:15: warning: missing </b> before </p>"} << "";
    QTest::newRow("an error")
        << QStringList{"broken.html"} << 1
        << QStringList{"broken.html:3:15: error: file not found: images/gone.gif"} << "";
    QTest::newRow("a single-byte page")
        << QStringList{"latin.html"} << 0
        << QStringList{"latin.html:2:10: warning: discarding unexpected </i>"} << "";
    QTest::newRow("several pages, in order")
        << QStringList{"warned.html", "good.html", "broken.html"} << 1
        << QStringList{"warned.html:2:15: warning: missing </b> before </p>",
                       "broken.html:3:15: error: file not found: images/gone.gif"}
        << "";
    QTest::newRow("a page that cannot be read, and the others still checked")
        << QStringList{"gone.html", "broken.html"} << 2
        << QStringList{"broken.html:3:15: error: file not found: images/gone.gif"}
        << "tollivane: File not found: gone.html\n";
    // The dot names the working folder itself.
    QTest::newRow("a folder") << QStringList{"."} << 2 << QStringList{} << "a folder, not a file";
    QTest::newRow("no page") << QStringList{} << 2 << QStringList{} << "--check";
    QTest::newRow("after --, a page named like an option")
        << QStringList{"--", "--help"} << 2 << QStringList{} << "File not found: --help";
}

// QTEST compares each value with the current row's column of the same name; err is fetched by hand
// because empty and non-empty values are checked differently.
void TestCheckCommand::check() {
    QFETCH(QStringList, pages);
    QFETCH(QString, err);
    const Run run = runCheck(m_folder.path(), pages);
    QTEST(run.exitCode, "exitCode");
    QTEST(run.out, "out");
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
