// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/pagefile.h"

#include "core/shell/failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
Failure fileFailure(const QString &path, const QString &why, int systemError) {
    const bool full = systemError == ENOSPC || systemError == EDQUOT;
    Failure failure = Failure::make(full ? Err::DiskFull : Err::PathFileAccess,
                                    path + QStringLiteral(" (") + why + QLatin1Char(')'));
    failure.lastSystemError = systemError;
    return failure;
}

// The system error behind a failed file operation, read back from its text when errno has
// moved on (QSaveFile removes its temporary file after a failed write).
int systemErrorOf(const QFileDevice &file, int errnoNow) {
    for (const int candidate : {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM, ENOENT, EISDIR})
        if (file.errorString() == QString::fromLocal8Bit(std::strerror(candidate)))
            return candidate;
    return errnoNow;
}

} // namespace

void ContentDigest::add(QByteArrayView bytes) {
    // FNV-1a over 8 bytes at a time: not for an adversary, only to see that the two readings
    // of a page are the same bytes, at memory speed.
    constexpr quint64 Prime = 0x100000001b3ULL;
    const char *data = bytes.data();
    qsizetype n = bytes.size();
    for (; m_held && n > 0; --n)
        take(uchar(*data++));
    for (; n >= 8; n -= 8, data += 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        m_value = (m_value ^ word) * Prime;
    }
    for (; n > 0; --n)
        take(uchar(*data++));
}

void ContentDigest::take(uchar byte) {
    m_word |= quint64(byte) << (8 * m_held);
    if (++m_held == 8) {
        m_value = (m_value ^ m_word) * 0x100000001b3ULL;
        m_word = 0;
        m_held = 0;
    }
}

quint64 ContentDigest::value() const {
    return (m_value ^ m_word ^ quint64(m_held)) * 0x100000001b3ULL;
}

void PageFileReader::open(const QString &path) {
    m_path = path;
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure::make(Err::FileNotFound, path);
    if (info.isDir())
        throw fileFailure(path, QCoreApplication::translate("Failure", "a folder, not a file"),
                          EISDIR);
    // A pipe or a device might never end, or block the program while it waits.
    if (!info.isFile())
        throw fileFailure(path, QCoreApplication::translate("Failure", "not a regular file"), 0);

    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        throw fileFailure(path, m_file.errorString(), systemErrorOf(m_file, errno));
    m_state = FileStamp::ofOpen(m_file.handle());
    ContentDigest digest;
    PageScanner scanner;
    QByteArray buffer(PieceBytes, Qt::Uninitialized);
    qint64 feeds = 0;
    qint64 returns = 0;
    for (;;) {
        const qint64 n = m_file.read(buffer.data(), buffer.size());
        if (n < 0)
            throw fileFailure(path, m_file.errorString(), systemErrorOf(m_file, errno));
        if (n == 0)
            break;
        const QByteArrayView bytes(buffer.constData(), n);
        scanner.add(bytes);
        digest.add(bytes);
        // Bytes, whatever the encoding: near enough for telling the size of a page.
        feeds += bytes.count('\n');
        returns += bytes.count('\r');
    }
    m_digest = digest.value();
    m_format = scanner.format();
    m_size = scanner.size();
    m_lines = std::max(feeds, returns) + 1;
    m_rereading = m_failed = m_done = false;
}

bool PageFileReader::next(QString &piece) {
    if (m_failed || m_done)
        return false;
    if (!m_rereading) {
        m_rereading = true;
        m_check = PageScanner();
        m_checkDigest = ContentDigest();
        m_decoder.emplace(m_format);
        m_buffer.resize(PieceBytes);
        if (!m_file.seek(0)) {
            m_failed = true;
            return false;
        }
    }
    const qint64 n = m_file.read(m_buffer.data(), m_buffer.size());
    if (n < 0) {
        m_failed = true;
        return false;
    }
    if (n == 0) {
        m_done = true;
        piece = m_decoder->finish();
        return !piece.isEmpty();
    }
    const QByteArrayView bytes(m_buffer.constData(), n);
    m_check.add(bytes);
    m_checkDigest.add(bytes);
    piece = m_decoder->decode(bytes);
    return true;
}

qint64 memoryToShow(qint64 size, qint64 lines) {
    constexpr qint64 PerByte = 9;
    constexpr qint64 PerLine = 450;
    return size * PerByte + lines * PerLine;
}

qint64 physicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

void PageFileReader::finish() {
    m_buffer = QByteArray();
    if (m_failed)
        throw fileFailure(m_path, m_file.errorString(), systemErrorOf(m_file, errno));
    // Another program wrote to the page between or during the two readings: what was read
    // may be a mix of its old and its new text.
    if (m_check.size() != m_size || !(m_check.format() == m_format) ||
        m_checkDigest.value() != m_digest ||
        !FileStamp::ofOpen(m_file.handle()).sameRecord(m_state))
        throw fileFailure(
            m_path, QCoreApplication::translate("Failure", "the file changed while it was read"),
            0);
    m_file.close();
}

namespace {
// The page written over its own bytes, for where it cannot be replaced: a page with other
// names (which must see the new text), or one in a folder the user cannot write. Everything
// that can be known before the first byte is written is checked first, so that a failure
// then leaves the page as it was: room on the disk (taken beforehand where the file system
// can), the file size limit.
void writeInPlace(const QString &path, const QByteArray &bytes, const InPlaceWrite &inPlace) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw fileFailure(path, file.errorString(), systemErrorOf(file, errno));
    const int fd = file.handle();
    const qint64 oldSize = file.size();
    const qint64 newSize = bytes.size();
    if (newSize > oldSize) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            rlim_t(newSize) > limit.rlim_cur)
            throw fileFailure(path, QString::fromLocal8Bit(std::strerror(EFBIG)), EFBIG);
        const int reserved = ::posix_fallocate(fd, 0, newSize);
        if (reserved == EOPNOTSUPP || reserved == EINVAL) {
            struct statvfs disk {};
            if (::fstatvfs(fd, &disk) == 0 &&
                qint64(disk.f_bavail) * qint64(disk.f_frsize) < newSize - oldSize)
                throw fileFailure(path, QString::fromLocal8Bit(std::strerror(ENOSPC)), ENOSPC);
        } else if (reserved != 0) {
            // Whatever was taken beyond the old end is given back, as far as that goes: the
            // failure to report is the reservation's. (A cast to void does not quiet the
            // unused-result warning that _FORTIFY_SOURCE turns on.)
            [[maybe_unused]] const int givenBack = ::ftruncate(fd, oldSize);
            throw fileFailure(path, QString::fromLocal8Bit(std::strerror(reserved)), reserved);
        }
    }
    if (inPlace.before)
        inPlace.before();
    for (qint64 done = 0; done < newSize;) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(newSize - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            throw fileFailure(path, QString::fromLocal8Bit(std::strerror(error)), error);
        }
        done += n;
    }
    if (::ftruncate(fd, newSize) != 0 || (::fsync(fd) != 0 && errno != EINVAL)) {
        const int error = errno;
        throw fileFailure(path, QString::fromLocal8Bit(std::strerror(error)), error);
    }
    if (inPlace.after)
        inPlace.after();
}

// The names of a file's extended attributes (of the open file fd, or of path when fd < 0);
// none where the file system keeps none.
std::optional<QList<QByteArray>> attributeNames(int fd, const QByteArray &path) {
    for (;;) {
        const ssize_t size =
            fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.constData(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
        QByteArray list(size, Qt::Uninitialized);
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), size_t(size))
                                    : ::listxattr(path.constData(), list.data(), size_t(size));
        if (got < 0 && errno == ERANGE)
            continue; // grown meanwhile
        if (got < 0)
            return std::nullopt;
        list.truncate(got);
        QList<QByteArray> names = list.split('\0');
        names.removeAll(QByteArray());
        return names;
    }
}

std::optional<QByteArray> attributeValue(const QByteArray &path, const QByteArray &name) {
    for (;;) {
        const ssize_t size = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got =
            ::getxattr(path.constData(), name.constData(), value.data(), size_t(size));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        return value;
    }
}

// Gives the new file fd what the old file (old, at path) has: owner and group, extended
// attributes (an access control list is one of them) and mode. False when some of it cannot
// be given, as when the user is not the old file's owner.
bool keepsWhatTheOldHad(int fd, const QByteArray &path, const struct stat &old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const std::optional<QList<QByteArray>> oldNames = attributeNames(-1, path);
    const std::optional<QList<QByteArray>> newNames = attributeNames(fd, {});
    if (!oldNames || !newNames)
        return false;
    for (const QByteArray &name : *oldNames) {
        const std::optional<QByteArray> value = attributeValue(path, name);
        if (!value ||
            ::fsetxattr(fd, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    // One the new file was given by its folder (a default access control list) and the old
    // one did not have.
    for (const QByteArray &name : *newNames)
        if (!oldNames->contains(name) && ::fremovexattr(fd, name.constData()) != 0)
            return false;
    // Last: a change of owner takes the set-id bits away, an access list sets the mode's.
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0)
        return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// How many bytes the break after a line takes in the page's encoding.
qsizetype breakBytes(PageEncoder &encoder, PageFormat::LineEnd end) {
    QByteArray bytes;
    encoder.addLine(bytes, {}, end);
    return bytes.size();
}

void encodeAll(QByteArray &out, const PageFormat &format, const LineSource &lines,
               LastLineBreak last) {
    PageEncoder encoder(format);
    out = encoder.start();
    std::optional<PageFormat::LineEnd> lastEnd;
    lines([&](QStringView line, PageFormat::LineEnd end) {
        encoder.addLine(out, line, end);
        lastEnd = end;
    });
    if (last == LastLineBreak::Left && lastEnd)
        out.chop(breakBytes(encoder, *lastEnd));
}
} // namespace

void writePageFile(const QString &path, const PageFormat &format, const LineSource &lines,
                   LastLineBreak last, const InPlaceWrite &inPlace) {
    const QFileInfo info(path);
    if (info.isDir())
        throw fileFailure(path, QCoreApplication::translate("Failure", "a folder, not a file"),
                          EISDIR);
    // QSaveFile would put a plain file in place of a device or a pipe (it renames its
    // temporary file over the name); a page is never written there.
    if (info.exists() && !info.isFile())
        throw fileFailure(path, QCoreApplication::translate("Failure", "not a regular file"), 0);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    const auto writeWhereItIs = [&] {
        QByteArray bytes;
        encodeAll(bytes, format, lines, last);
        writeInPlace(path, bytes, inPlace);
    };
    if (exists && st.st_nlink > 1) {
        writeWhereItIs();
        return;
    }

    // Unbuffered: the text is gathered here, and a write that fails must fail at write().
    // Qt 6.4's QSaveFile loses an error that only comes when its own buffer is flushed at
    // commit(), and ignores one from syncing to disk; so both are checked here first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = systemErrorOf(file, errno);
        // A page the user may write in a folder they may not (a shared web folder): no
        // temporary file can stand beside it, so it is written where it is.
        if (exists && (error == EACCES || error == EPERM)) {
            writeWhereItIs();
            return;
        }
        throw fileFailure(path, file.errorString(), error);
    }
    // Another user's page (saved by root, or by a user of a shared folder), a group the user
    // is not in, an access list or an attribute the user may not set: the page is written
    // where it is rather than given away.
    if (exists && !keepsWhatTheOldHad(file.handle(), QFile::encodeName(path), st)) {
        file.cancelWriting();
        writeWhereItIs();
        return;
    }

    constexpr qsizetype Flush = 1 << 20;
    PageEncoder encoder(format);
    QByteArray buffer = encoder.start();
    buffer.reserve(Flush + Flush / 4);
    bool failed = false;
    int failedErrno = 0;
    QString why;
    auto fail = [&] {
        failed = true;
        failedErrno = errno;
        why = file.error() != QFileDevice::NoError
                  ? file.errorString()
                  : QString::fromLocal8Bit(std::strerror(failedErrno));
    };
    auto flush = [&] {
        if (!failed && file.write(buffer) != buffer.size())
            fail();
        buffer.resize(0);
    };
    // Written out before the next line is added, not after: the last line's break must
    // still be in the buffer when the lines end, for taking off.
    std::optional<PageFormat::LineEnd> lastEnd;
    lines([&](QStringView line, PageFormat::LineEnd end) {
        if (buffer.size() >= Flush)
            flush();
        encoder.addLine(buffer, line, end);
        lastEnd = end;
    });
    if (last == LastLineBreak::Left && lastEnd)
        buffer.chop(breakBytes(encoder, *lastEnd));
    flush();
    if (!failed && (!file.flush() || (::fsync(file.handle()) != 0 && errno != EINVAL)))
        fail();
    if (failed) {
        const Failure failure = fileFailure(path, why, systemErrorOf(file, failedErrno));
        file.cancelWriting();
        throw failure;
    }
    if (!file.commit())
        throw fileFailure(path, file.errorString(), systemErrorOf(file, errno));
}
