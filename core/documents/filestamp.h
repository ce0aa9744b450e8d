// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class PageFileReader;

// What a page's file was like when it was read or last written, to tell whether another
// program has changed it since. The file system's own record (the file's identity, size and
// times to the nanosecond; the change time moves on every write, whatever the program sets as
// the modification time) says whether anything happened to it; a digest of its bytes says
// whether what happened changed them (a touch, a copy of the same bytes, a change of owner
// does not). The digest is the one the page reader takes of what it reads (ContentDigest), so
// opening a page reads it no more often than before.
struct FileStamp {
    bool exists = false; // as a regular file
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint32 owner = 0;
    // Where the path leads, every symbolic link followed; empty when not known (and then the
    // owner is not known either).
    QString leadsTo;
    std::optional<quint64> digest; // none when not read

    // The file system's record of path, without reading the file.
    static FileStamp of(const QString &path);
    // The same of an open file.
    static FileStamp ofOpen(int fd);
    // The same, and the digest of its bytes (read through once).
    static FileStamp withDigestOf(const QString &path);

    // Nothing has happened to the file between the two.
    bool sameRecord(const FileStamp &other) const;
    // The path now leads to another file than it did at other: through a symbolic link to
    // another place, on another device, or owned by another user. A program that saves by
    // renaming a new file over the old one makes a new file too, but the same one in these
    // respects.
    bool isAnotherFileThan(const FileStamp &other) const;
    // How this file differs in those respects from other, in words ("" when it does not).
    QString howItDiffersFrom(const FileStamp &other, const QString &path) const;
};

// The digest of a file's bytes; none when it cannot be read.
std::optional<quint64> fileDigest(const QString &path);

// Opens path with reader (which reads it through once) and returns the file's stamp: its
// record taken when it was opened, before it was read, so that a write meanwhile shows as a
// change later, and the digest of the bytes read. Throws as the reader does.
FileStamp openStamped(PageFileReader &reader, const QString &path);
