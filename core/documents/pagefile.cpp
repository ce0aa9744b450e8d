#include "core/documents/pagefile.h"

#include "core/shell/failure.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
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

void PageFileReader::open(const QString &path) {
    m_path = path;
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure::make(Err::FileNotFound, path);
    if (info.isDir())
        throw fileFailure(path, QStringLiteral("a folder, not a file"), EISDIR);
    // A pipe or a device might never end, or block the program while it waits.
    if (!info.isFile())
        throw fileFailure(path, QStringLiteral("not a regular file"), 0);

    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        throw fileFailure(path, m_file.errorString(), systemErrorOf(m_file, errno));
    PageScanner scanner;
    QByteArray buffer(PieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 n = m_file.read(buffer.data(), buffer.size());
        if (n < 0)
            throw fileFailure(path, m_file.errorString(), systemErrorOf(m_file, errno));
        if (n == 0)
            break;
        scanner.add(QByteArrayView(buffer.constData(), n));
    }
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
    piece = m_decoder->decode(bytes);
    return true;
}

void PageFileReader::finish() {
    m_buffer = QByteArray();
    if (m_failed)
        throw fileFailure(m_path, m_file.errorString(), systemErrorOf(m_file, errno));
    if (m_check.size() != m_size || !(m_check.format() == m_format))
        throw fileFailure(m_path, QStringLiteral("the file changed while it was read"), 0);
    m_file.close();
}

void writePageFile(const QString &path, const PageFormat &format, const LineSource &lines) {
    const QFileInfo info(path);
    if (info.isDir())
        throw fileFailure(path, QStringLiteral("a folder, not a file"), EISDIR);
    // QSaveFile would put a plain file in place of a device or a pipe (it renames its
    // temporary file over the name); a page is never written there.
    if (info.exists() && !info.isFile())
        throw fileFailure(path, QStringLiteral("not a regular file"), 0);

    // Unbuffered: the text is gathered here, and a write that fails must fail at write().
    // Qt 6.4's QSaveFile loses an error that only comes when its own buffer is flushed at
    // commit(), and ignores one from syncing to disk; so both are checked here first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileFailure(path, file.errorString(), systemErrorOf(file, errno));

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
    lines([&](QStringView line, PageFormat::LineEnd end) {
        encoder.addLine(buffer, line, end);
        if (buffer.size() >= Flush)
            flush();
    });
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
