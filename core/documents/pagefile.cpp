#include "core/documents/pagefile.h"

#include "core/shell/failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
    for (;;) {
        const qint64 n = m_file.read(buffer.data(), buffer.size());
        if (n < 0)
            throw fileFailure(path, m_file.errorString(), systemErrorOf(m_file, errno));
        if (n == 0)
            break;
        scanner.add(QByteArrayView(buffer.constData(), n));
        digest.add(QByteArrayView(buffer.constData(), n));
    }
    m_digest = digest.value();
    m_format = scanner.format();
    m_size = scanner.size();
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
void writeInPlace(const QString &path, const QByteArray &bytes) {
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
            // Whatever was taken beyond the old end is given back.
            (void)::ftruncate(fd, oldSize);
            throw fileFailure(path, QString::fromLocal8Bit(std::strerror(reserved)), reserved);
        }
    }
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
                   LastLineBreak last) {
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
    if (exists && st.st_nlink > 1) {
        QByteArray bytes;
        encodeAll(bytes, format, lines, last);
        writeInPlace(path, bytes);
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
            QByteArray bytes;
            encodeAll(bytes, format, lines, last);
            writeInPlace(path, bytes);
            return;
        }
        throw fileFailure(path, file.errorString(), error);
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
