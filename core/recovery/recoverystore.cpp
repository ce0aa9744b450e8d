// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recovery/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A recovery file: this line, the page's particulars as one line of JSON, then the text in
// UTF-8 with each line's own break.
const QByteArray Magic = QByteArrayLiteral("Tollivane recovery 1\n");
const QString PageSuffix = QStringLiteral(".page");
const QString LockSuffix = QStringLiteral(".lock");

// The format goes as its numbers, with its names beside them: a file from a build that
// numbered them otherwise is known by the names and read with the format of a new page.
QString formatName(const PageFormat &format) {
    return encodingName(format) + QLatin1Char(' ') + lineEndName(format.lineEnd);
}

QJsonObject formatObject(const PageFormat &format) {
    return {{QStringLiteral("encoding"), int(format.encoding)},
            {QStringLiteral("byteOrderMark"), format.byteOrderMark},
            {QStringLiteral("lineEnd"), int(format.lineEnd)},
            {QStringLiteral("charset"), QString::fromLatin1(format.charset)},
            {QStringLiteral("name"), formatName(format)}};
}

PageFormat formatFrom(const QJsonObject &object) {
    PageFormat format;
    format.encoding =
        static_cast<PageFormat::Encoding>(object.value(QStringLiteral("encoding")).toInt());
    format.byteOrderMark = object.value(QStringLiteral("byteOrderMark")).toBool();
    format.lineEnd =
        static_cast<PageFormat::LineEnd>(object.value(QStringLiteral("lineEnd")).toInt());
    format.charset = object.value(QStringLiteral("charset")).toString().toLatin1();
    if (formatName(format) != object.value(QStringLiteral("name")).toString())
        return PageFormat();
    return format;
}

// Times in nanoseconds and inode numbers do not fit a JSON number: they go as text.
QJsonObject stampObject(const FileStamp &stamp) {
    return {
        {QStringLiteral("exists"), stamp.exists},
        {QStringLiteral("device"), QString::number(stamp.device)},
        {QStringLiteral("inode"), QString::number(stamp.inode)},
        {QStringLiteral("size"), QString::number(stamp.size)},
        {QStringLiteral("modified"), QString::number(stamp.modifiedNs)},
        {QStringLiteral("changed"), QString::number(stamp.changedNs)},
        {QStringLiteral("owner"), QString::number(stamp.owner)},
        {QStringLiteral("leadsTo"), stamp.leadsTo},
        {QStringLiteral("digest"), stamp.digest ? QString::number(*stamp.digest, 16) : QString()}};
}

FileStamp stampFrom(const QJsonObject &object) {
    FileStamp stamp;
    stamp.exists = object.value(QStringLiteral("exists")).toBool();
    stamp.device = object.value(QStringLiteral("device")).toString().toULongLong();
    stamp.inode = object.value(QStringLiteral("inode")).toString().toULongLong();
    stamp.size = object.value(QStringLiteral("size")).toString().toLongLong();
    stamp.modifiedNs = object.value(QStringLiteral("modified")).toString().toLongLong();
    stamp.changedNs = object.value(QStringLiteral("changed")).toString().toLongLong();
    stamp.owner = object.value(QStringLiteral("owner")).toString().toUInt();
    stamp.leadsTo = object.value(QStringLiteral("leadsTo")).toString();
    bool read = false;
    const quint64 digest = object.value(QStringLiteral("digest")).toString().toULongLong(&read, 16);
    if (read)
        stamp.digest = digest;
    return stamp;
}

std::unique_ptr<QLockFile> lockFor(const QString &path) {
    auto lock = std::make_unique<QLockFile>(path + LockSuffix);
    // A lock is stale only when its program is gone, however long that program has run.
    lock->setStaleLockTime(0);
    return lock;
}

// Makes path (and the folders above it) for the user alone; the reason when it cannot.
QString privateFolder(const QString &path) {
    errno = 0;
    const bool made = QDir().mkpath(path) && QFileInfo(path).isDir();
    // The pages may be nobody else's business.
    if (made &&
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0)
        return {};
    const int error = errno ? errno : EACCES;
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

QString systemError(const QString &path, const QString &why) {
    return path + QStringLiteral(": ") + why;
}

bool syncFolder(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}
} // namespace

RecoveryStore::RecoveryStore(QString folder, QString root)
    : m_folder(QDir::cleanPath(folder)),
      m_root(root.isEmpty() ? QString() : QDir::cleanPath(root)) {}

RecoveryStore::~RecoveryStore() {
    // Without finish() this run counts as ended abnormally: its lock goes with it and its
    // pages are offered at the next start.
    keepLeftovers();
}

QString RecoveryStore::stateFolder() {
    // What a program keeps between its runs that is neither the user's data nor settings.
    // Only an absolute XDG_STATE_HOME counts.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
}

QString RecoveryStore::defaultFolder() {
    return stateFolder() + QStringLiteral("/Tollivane/recovery");
}

QString RecoveryStore::runFolder() const {
    return m_folder + QLatin1Char('/') + m_run;
}

QString RecoveryStore::fileOf(int key) const {
    return runFolder() + QLatin1Char('/') + QString::number(key) + PageSuffix;
}

bool RecoveryStore::start() {
    if (m_lock)
        return true;
    // Unique among the runs: a process number comes back after a while, the time with it
    // does not; the count tells apart stores of one process.
    static std::atomic<int> stores = 0;
    m_run = QStringLiteral("%1-%2-%3")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch())
                .arg(++stores);
    // Another program that ends meanwhile removes the folders it finds empty, and may take
    // ours between making them and locking in them: then again. Once our lock file is in,
    // they stay.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (takePlace())
            return true;
    }
    return false;
}

bool RecoveryStore::takePlace() {
    m_error = privateFolder(m_folder);
    if (!m_error.isEmpty())
        return false;
    auto lock = lockFor(runFolder());
    if (!lock->tryLock(0)) {
        m_error = systemError(
            m_folder, QCoreApplication::translate("RecoveryStore", "cannot hold a place there"));
        return false;
    }
    m_error = privateFolder(runFolder());
    if (!m_error.isEmpty())
        return false;
    m_lock = std::move(lock);
    return true;
}

QByteArray RecoveryStore::encode(const RecoveredPage &page, const LineSource &lines) {
    const QJsonObject head{
        {QStringLiteral("path"), page.path},
        {QStringLiteral("format"), formatObject(page.format)},
        {QStringLiteral("stamp"), stampObject(page.stamp)},
        {QStringLiteral("kept"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    QByteArray bytes = Magic + QJsonDocument(head).toJson(QJsonDocument::Compact) + '\n';
    // The text in UTF-8 without a mark, each line with its own break; the last line has none
    // (saving adds it), so the break written after it is taken off again.
    PageEncoder utf8{PageFormat{}};
    qsizetype lastBreak = 0;
    lines([&](QStringView line, PageFormat::LineEnd end) {
        utf8.addLine(bytes, line, end);
        lastBreak = end == PageFormat::LineEnd::CrLf ? 2 : 1;
    });
    bytes.chop(lastBreak);
    return bytes;
}

std::optional<RecoveredPage> RecoveryStore::decode(const QByteArray &bytes) {
    if (!bytes.startsWith(Magic))
        return std::nullopt;
    const qsizetype headEnd = bytes.indexOf('\n', Magic.size());
    if (headEnd < 0)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument head =
        QJsonDocument::fromJson(bytes.mid(Magic.size(), headEnd - Magic.size()), &error);
    if (error.error != QJsonParseError::NoError || !head.isObject())
        return std::nullopt;
    const QJsonObject object = head.object();
    RecoveredPage page;
    page.path = object.value(QStringLiteral("path")).toString();
    page.format = formatFrom(object.value(QStringLiteral("format")).toObject());
    page.stamp = stampFrom(object.value(QStringLiteral("stamp")).toObject());
    page.kept =
        QDateTime::fromString(object.value(QStringLiteral("kept")).toString(), Qt::ISODateWithMs);
    page.text = QString::fromUtf8(bytes.constData() + headEnd + 1, bytes.size() - headEnd - 1);
    return page;
}

bool RecoveryStore::write(int key, const RecoveredPage &page, const LineSource &lines,
                          bool synced) {
    if (!m_lock)
        return false; // why is known since start()
    QSaveFile file(fileOf(key));
    // Unbuffered, so that a write that fails fails here, where it is seen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = systemError(file.fileName(), file.errorString());
        return false;
    }
    const QByteArray bytes = encode(page, lines);
    if (file.write(bytes) != bytes.size() ||
        (synced && ::fsync(file.handle()) != 0 && errno != EINVAL)) {
        m_error = systemError(file.fileName(), file.error() != QFileDevice::NoError
                                                   ? file.errorString()
                                                   : QString::fromLocal8Bit(std::strerror(errno)));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = systemError(file.fileName(), file.errorString());
        return false;
    }
    if (synced && !syncFolder(runFolder())) {
        m_error = systemError(runFolder(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

void RecoveryStore::remove(int key) {
    if (m_lock)
        QFile::remove(fileOf(key));
}

void RecoveryStore::finish() {
    keepLeftovers();
    if (!m_lock)
        return;
    QDir(runFolder()).removeRecursively();
    m_lock->unlock();
    m_lock.reset();
    removeEmptyFolders();
}

void RecoveryStore::removeEmptyFolders() {
    // rmdir removes a folder only while it is empty, in one step: a folder that another
    // program still uses (its lock file is in it) stays.
    QString folder = m_folder;
    while (QDir().rmdir(folder)) {
        const QString above = QFileInfo(folder).path();
        if (m_root.isEmpty() || above == folder || !above.startsWith(m_root + QLatin1Char('/')))
            break;
        folder = above;
    }
}

std::vector<RecoveredPage> RecoveryStore::leftovers() {
    std::vector<RecoveredPage> pages;
    const QDir folder(m_folder);
    // A run is its folder and its lock file; either may be left without the other.
    QStringList runs = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &lock : folder.entryList({QLatin1Char('*') + LockSuffix}, QDir::Files))
        runs << lock.chopped(LockSuffix.size());
    runs.removeDuplicates();
    for (const QString &run : runs) {
        if (run == m_run)
            continue;
        const QString path = folder.filePath(run);
        auto lock = lockFor(path);
        if (!lock->tryLock(0))
            continue; // a program that runs now
        const QDir runDir(path);
        for (const QString &name : runDir.entryList({QLatin1Char('*') + PageSuffix}, QDir::Files)) {
            QFile file(runDir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (std::optional<RecoveredPage> page = decode(file.readAll()))
                pages.push_back(std::move(*page));
        }
        m_ended.push_back({path, std::move(lock)});
    }
    std::stable_sort(
        pages.begin(), pages.end(),
        [](const RecoveredPage &a, const RecoveredPage &b) { return a.kept < b.kept; });
    return pages;
}

void RecoveryStore::discardLeftovers() {
    for (Ended &ended : m_ended) {
        QDir(ended.folder).removeRecursively();
        ended.lock->unlock();
    }
    m_ended.clear();
}

void RecoveryStore::keepLeftovers() {
    m_ended.clear(); // each lock lets go as it goes
}
