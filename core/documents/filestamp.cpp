// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/filestamp.h"

#include "core/documents/pagefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Takes and compares snapshots of a page file. stampOf turns a stat record into a FileStamp; of
// and ofOpen take one by path or by descriptor, while withDigestOf and openStamped add a digest of
// the bytes, the latter from the reader's single pass. sameRecord tells whether the record changed
// at all, isAnotherFileThan whether the path now leads to a different file, and howItDiffersFrom
// puts that difference into words.
FileStamp stampOf(const struct stat &info) {
    FileStamp stamp;
    // Anything but a regular file (a folder put in its place, say) is no page file.
    if (!S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    // Seconds and nanoseconds are joined into one count: tv_sec 2 and tv_nsec 5 give 2000000005.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    stamp.owner = info.st_uid;
    return stamp;
}

QString resolved(const QString &path) {
    char buffer[PATH_MAX];
    // Where realpath fails (a dangling link, a path gone), the result is empty, which stamps read
    // as "not known".
    const char *real = ::realpath(QFile::encodeName(path).constData(), buffer);
    return real ? QFile::decodeName(real) : QString();
}

QString userName(quint32 uid) {
    const passwd *user = ::getpwuid(uid);
    // A uid the user database lacks is shown as its number.
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}
} // namespace

FileStamp FileStamp::of(const QString &path) {
    struct stat info {};
    // stat follows symbolic links, so the record is of the target; on failure the stamp has exists
    // false.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    FileStamp stamp = stampOf(info);
    if (stamp.exists)
        stamp.leadsTo = resolved(path);
    return stamp;
}

FileStamp FileStamp::ofOpen(int fd) {
    struct stat info {};
    // leadsTo stays empty here, so isAnotherFileThan compares only the device for such a stamp.
    return fd >= 0 && ::fstat(fd, &info) == 0 ? stampOf(info) : FileStamp();
}

FileStamp FileStamp::withDigestOf(const QString &path) {
    FileStamp stamp = of(path);
    if (stamp.exists)
        stamp.digest = fileDigest(path);
    return stamp;
}

bool FileStamp::sameRecord(const FileStamp &other) const {
    // Owner, leadsTo and digest are left out; only the file system record counts.
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

bool FileStamp::isAnotherFileThan(const FileStamp &other) const {
    // Where either side has no file, there is nothing to call another file.
    if (!exists || !other.exists)
        return false;
    // Without where it led, whose it was is not known either (a stamp kept by an older run).
    if (leadsTo.isEmpty() || other.leadsTo.isEmpty())
        return device != other.device;
    // The inode is not compared, so a file renamed over the old one still counts as the same file.
    return device != other.device || owner != other.owner || leadsTo != other.leadsTo;
}

QString FileStamp::howItDiffersFrom(const FileStamp &other, const QString &path) const {
    if (!isAnotherFileThan(other))
        return {};
    QStringList how;
    if (!leadsTo.isEmpty() && !other.leadsTo.isEmpty() && leadsTo != other.leadsTo)
        how << (QFileInfo(path).isSymLink()
                    ? QCoreApplication::translate("FileStamp", "it is a symbolic link to '%1'")
                    : QCoreApplication::translate("FileStamp", "it leads to '%1'"))
                   .arg(leadsTo);
    if (device != other.device)
        how << QCoreApplication::translate("FileStamp", "it is on another device");
    // Owners are compared only where both sides know where the path leads, as in
    // isAnotherFileThan.
    if (owner != other.owner && !leadsTo.isEmpty() && !other.leadsTo.isEmpty())
        how << QCoreApplication::translate("FileStamp", "it belongs to %1, no longer to %2")
                   .arg(userName(owner), userName(other.owner));
    return how.join(QStringLiteral("; "));
}

std::optional<quint64> fileDigest(const QString &path) {
    // Opened without waiting and looked at before reading: a pipe put in the page's place
    // would otherwise keep the program waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    QFile file;
    // The descriptor is closed by hand only if QFile did not take it; once QFile opens it with
    // AutoCloseHandle, the descriptor closes with file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    ContentDigest digest;
    QByteArray buffer(PageFileReader::PieceBytes, Qt::Uninitialized);
    for (;;) {
        // The file is read in pieces of PieceBytes: a negative count is a read error, giving
        // nothing, and zero is the end, giving the digest.
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return digest.value();
        digest.add(QByteArrayView(buffer.constData(), n));
    }
}

FileStamp openStamped(PageFileReader &reader, const QString &path) {
    reader.open(path);
    // The record is taken as of the open, before reading, so a write during the read later shows
    // as a change.
    FileStamp stamp = reader.stampAtOpen();
    stamp.digest = reader.digest();
    // leadsTo is resolved from the path after the read, since the reader's stamp does not carry
    // it.
    stamp.leadsTo = resolved(path);
    return stamp;
}
