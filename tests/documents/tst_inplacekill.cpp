// SPDX-License-Identifier: GPL-3.0-or-later
// A page written over its own bytes (it has other names) and killed part-way: the file is torn,
// and the page is offered back whole at the next start. The test runs itself as the program
// that saves, and kills it as soon as the write has begun.
#include "core/recovery/recoverystore.h"
#include "documents/recovery.h"
#include "workspacefixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int Lines = 160000; // 16 MB: a write of many pieces
constexpr int Width = 99;

// The page's text as it was, and as it is saved: lines of the same length, so that the file
// keeps its size and a torn one begins with the new text and ends with the old.
QByteArray oldBytes() {
    return (QByteArray(Width, 'o') + '\n').repeated(Lines);
}
QString newText() {
    QString text = (QString(Width, QLatin1Char('n')) + QLatin1Char('\n')).repeated(Lines);
    text.chop(1); // saving adds the last line's break
    return text;
}

// What the program does: opens the page, takes the new text and saves it at once (no copy
// has been kept yet a moment after an edit). Says "saving" before it saves.
int saveInPlace(const QString &page, const QString &folder) {
    TestSettings settings;
    ScriptedServices ui;
    AppContext context(ui);
    QWidget host;
    auto *commands = new Commands(ui, &host);
    auto *workspace = new Workspace(&host);
    auto *documents = new Documents(context, *workspace, *commands, &host);
    auto *layout = new QVBoxLayout(&host);
    layout->addWidget(workspace->area());
    host.resize(800, 600);
    host.show();
    RecoveryStore store(folder);
    if (!store.start())
        return 2;
    Recovery recovery(*documents, store, ui);
    frmEditor *doc = documents->OpenFile(page);
    if (!doc)
        return 3;
    doc->txtEditor()->setText(newText());
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    return documents->gSaveAsFile(doc, page) ? 0 : 4;
}

char stateOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype at = line.lastIndexOf(')');
    return at >= 0 && at + 2 < line.size() ? line[at + 2] : 0;
}
} // namespace

class TestInPlaceKill : public QObject {
    Q_OBJECT
private slots:
    void aKillPartWayLeavesThePageWhole();
};

void TestInPlaceKill::aKillPartWayLeavesThePageWhole() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const QByteArray name = QFile::encodeName(page);
    const qint64 size = oldBytes().size();
    for (int attempt = 0; attempt < 5; ++attempt) {
        QFile::remove(page);
        QFile::remove(page + QStringLiteral(".other"));
        {
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(oldBytes()), size);
        }
        // A second name: the page is written over its own bytes.
        QCOMPARE(::link(name.constData(), (name + ".other").constData()), 0);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--save-in-place"), page, folder});
        QVERIFY(program.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardOutput()).contains("saving"),
                                 120000);
        const qint64 pid = program.processId();
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // Killed as soon as the first new byte is seen: a kill stops even one long write
        // part-way, so the file is torn unless the write was over before the kill came.
        const QDeadlineTimer deadline(120000);
        for (int look = 0; !deadline.hasExpired(); ++look) {
            char first = 0;
            if (::pread(fd, &first, 1, 0) == 1 && first == 'n') {
                ::kill(pid_t(pid), SIGKILL);
                break;
            }
            const char state = look % 1024 == 0 ? stateOf(pid) : 'R';
            if (state == 0 || state == 'Z' || state == 'X')
                break; // it ended without writing
        }
        QVERIFY(program.waitForFinished(120000));
        char first = 0, last = 0;
        const bool torn = ::pread(fd, &first, 1, 0) == 1 && ::pread(fd, &last, 1, size - 2) == 1 &&
                          first == 'n' && last == 'o';
        ::close(fd);
        if (!torn) {
            QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() == 0);
            continue;
        }

        // The page comes back whole at the next start.
        RecoveryStore next(folder);
        QVERIFY(next.start());
        const std::vector<RecoveredPage> pages = next.leftovers();
        QCOMPARE(pages.size(), std::size_t(1));
        QCOMPARE(pages[0].path, page);
        QVERIFY(pages[0].text == newText());
        next.discardLeftovers();
        next.finish();
        return;
    }
    QSKIP("the write could not be caught part-way");
}

int main(int argc, char *argv[]) {
    if (argc == 4 && qstrcmp(argv[1], "--save-in-place") == 0) {
        int one = 1;
        QApplication app(one, argv);
        return saveInPlace(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    }
    QApplication app(argc, argv);
    TestInPlaceKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inplacekill.moc"
