// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store's file when it is no file: start-up does not wait on a named pipe, and
// neither the options nor the settings written at exit go over a device, a folder or through
// a link to nowhere; the user is told once.
#include "core/shell/appcontext.h"
#include "core/shell/settingsfile.h"
#include "mainwindowfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {
// Tells whether anyone opens a named pipe to read it: its other end opens without waiting only
// while a reader waits there. It is closed again at once, so that the reader gets the end of
// the file and a test of a program that does read it ends rather than waits for ever.
class PipeWatch {
public:
    explicit PipeWatch(const QString &path)
        : m_thread([this, name = QFile::encodeName(path)] {
              while (!m_stop) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      m_read = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~PipeWatch() {
        m_stop = true;
        m_thread.join();
    }
    bool read() const { return m_read; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_read{false};
    std::thread m_thread;
};

bool isFifo(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}
} // namespace

class TestSettingsFile : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init() {
        prepare();
        m_storeFile = SettingsFile::path();
    }
    void cleanup() {
        tearDown();
        // What took the file's place goes, so that the next test starts on a store of its own.
        if (!QFileInfo(m_storeFile).isFile() || QFileInfo(m_storeFile).isSymLink())
            QFile::remove(m_storeFile);
    }

    void startUpDoesNotWaitOnAPipe();
    void nothingIsWrittenOverWhatIsNoFile_data();
    void nothingIsWrittenOverWhatIsNoFile();

private:
    // Where the store's file is (the store, set aside, is elsewhere).
    QString storeFile() const { return m_storeFile; }
    QString m_storeFile;
    // The reports about the store's file shown so far.
    int reports() const {
        int n = 0;
        for (const auto &shown : std::as_const(m_ui->shown))
            n += shown.request.text.contains(QStringLiteral("Procedure:   SettingsFile\r"));
        return n;
    }
};

void TestSettingsFile::startUpDoesNotWaitOnAPipe() {
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(storeFile()).constData(), 0600), 0);
    PipeWatch watch(storeFile());
    m_ui->answers << Answer::Ignore;
    QVERIFY(start());
    QCOMPARE(reports(), 1);
    QVERIFY2(m_ui->clipboard.contains(storeFile() + QStringLiteral(" is a named pipe")),
             qPrintable(m_ui->clipboard));
    // The options work for this run, kept elsewhere.
    m_context->options.setValue(QStringLiteral("View/wrap"), true);
    QVERIFY(m_context->options.flag(QStringLiteral("View/wrap"), false));
    m_context->settings.gsBrowserPath = QStringLiteral("/usr/bin/chromium");
    QVERIFY(m_window->close());
    QCOMPARE(reports(), 1);
    QVERIFY(!watch.read());
    QVERIFY(isFifo(storeFile()));
}

void TestSettingsFile::nothingIsWrittenOverWhatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a character device") << QStringLiteral("device");
    QTest::newRow("a link to a folder") << QStringLiteral("folder");
    QTest::newRow("a link to nowhere") << QStringLiteral("nowhere");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
}

// Put in the file's place while the program runs: the options written at once and the
// settings written at exit are not written there, and the user is told once.
void TestSettingsFile::nothingIsWrittenOverWhatIsNoFile() {
    QFETCH(QString, kind);
    QVERIFY(start());
    m_context->options.setValue(QStringLiteral("View/wrap"), true); // the file exists now
    QVERIFY(QFileInfo(storeFile()).isFile());
    const QString target = m_dir->filePath(QStringLiteral("target"));
    QVERIFY(QFile::remove(storeFile()));
    std::optional<PipeWatch> watch;
    if (kind == QLatin1String("device")) {
        // A device of the test's own, numbered as the null device.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("this user cannot make a device");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    }
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(storeFile()).constData(), 0600), 0);
        watch.emplace(storeFile());
    } else {
        QVERIFY(QFile::link(target, storeFile()));
    }

    m_ui->answers << Answer::Ignore;
    m_context->options.setValue(QStringLiteral("View/wrap"), false);
    m_context->options.setValue(QStringLiteral("View/lineNumbers"), false);
    m_context->settings.gsBrowserPath = QStringLiteral("/usr/bin/chromium");
    QVERIFY(m_window->close());
    QCOMPARE(reports(), 1);

    struct stat info {};
    if (kind == QLatin1String("device")) {
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    } else if (kind == QLatin1String("nowhere")) {
        QVERIFY(!QFileInfo::exists(target));
    } else {
        QVERIFY(!watch->read());
        QVERIFY(isFifo(storeFile()));
    }
    if (kind != QLatin1String("pipe"))
        QVERIFY(QFileInfo(storeFile()).isSymLink());
    // Nothing left beside it either (a lock, a new file never renamed). A link to a folder
    // is listed among the folders.
    QCOMPARE(QDir(QFileInfo(storeFile()).absolutePath())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .filter(QStringLiteral("Tollivane")),
             QStringList{QStringLiteral("Tollivane.conf")});
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
