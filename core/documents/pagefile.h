// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/filestamp.h"
#include "core/documents/pagetext.h"

#include <QFile>
#include <QString>
#include <functional>
#include <optional>

// Reading and writing page files. Failures are thrown as Failure, with the path in the
// description, for the procedure runner to report.

// A quick digest of bytes given in pieces, the same however they are cut.
class ContentDigest {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    void take(uchar byte);
    quint64 m_value = 0xcbf29ce484222325ULL;
    quint64 m_word = 0;
    int m_held = 0; // bytes in m_word
};

// Reads a page in two passes: open() reads it through once to find its format (so that a file
// that cannot be read is refused before anything is made for it), next() reads it again,
// decoded, a piece at a time, so that the file is never held whole in memory.
class PageFileReader {
public:
    static constexpr qint64 PieceBytes = 256 * 1024;

    // Throws when the path is missing, is not a regular file, or cannot be read.
    void open(const QString &path);
    const PageFormat &format() const { return m_format; }
    // The digest of the bytes open() read (a ContentDigest).
    quint64 digest() const { return m_digest; }
    // The file system's record of the file when it was opened (no digest).
    const FileStamp &stampAtOpen() const { return m_state; }
    // What open() found: the file's size and (about) how many lines it has, for telling what
    // showing it would take before it is read again.
    qint64 size() const { return m_size; }
    qint64 lineCount() const { return m_lines; }
    // How far next() has read, in bytes of the file.
    qint64 bytesRead() const { return m_rereading ? m_file.pos() : 0; }

    // Reads the page again from its start, a decoded piece per call; false at the end, or
    // when reading fails (finish() then throws).
    bool next(QString &piece);
    // Throws when the second pass failed or found other bytes than the first, or the file
    // was written to meanwhile.
    void finish();

private:
    QString m_path;
    QFile m_file;
    PageFormat m_format;
    qint64 m_size = 0;
    qint64 m_lines = 0;
    bool m_rereading = false;
    bool m_failed = false;
    bool m_done = false;
    FileStamp m_state; // when the file was opened
    quint64 m_digest = 0;
    PageScanner m_check;
    ContentDigest m_checkDigest;
    std::optional<PageDecoder> m_decoder;
    QByteArray m_buffer;
};

// About how many bytes of memory the editor takes to show a page of size bytes and lines
// lines: each character is held as UTF-16 with its layout, and each line as a block of its own
// (measured: 3 MB of empty lines took 1.4 GB, a 200 MB page 1.8 GB).
qint64 memoryToShow(qint64 size, qint64 lines);
// The computer's memory in bytes (0 when it cannot be told).
qint64 physicalMemory();

// Each line of a text with the line break that ends it, handed to the given sink in order.
using LineSink = std::function<void(QStringView line, PageFormat::LineEnd end)>;
using LineSource = std::function<void(const LineSink &sink)>;

// Told around a write over the page's own bytes, which a kill or a crash part-way would leave
// torn: before() once everything that can be checked beforehand has been (the page is still as
// it was then), after() once every byte is on the disk.
struct InPlaceWrite {
    std::function<void()> before;
    std::function<void()> after;
};

// Writes the lines, each followed by its line break, through a temporary file that replaces
// the page only once everything is written: a failure leaves the old file as it was. The new
// file keeps the old one's owner, group, mode and extended attributes (its access control list
// among them). Where it cannot (another user's page, a group the user is not in, an attribute
// the user may not set), where the page has more than one name, or where its folder cannot be
// written, the page is written in place instead, after checking what can be checked first. A
// target that exists but is not a regular file (a folder, a device) is refused.
//
// Saving a page from the editor ends it with a line break after its last line; a page
// changed without the editor (replaced in files) keeps its end as it was, so its last line is
// written without one (LastLineBreak::Left).
enum class LastLineBreak { Written, Left };
void writePageFile(const QString &path, const PageFormat &format, const LineSource &lines,
                   LastLineBreak last = LastLineBreak::Written, const InPlaceWrite &inPlace = {});
