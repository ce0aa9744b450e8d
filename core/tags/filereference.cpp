// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/filereference.h"

#include "core/documents/pathhelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {
// The length of the well-formed UTF-8 sequence that starts at i, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
qsizetype utf8Length(const QByteArray &bytes, qsizetype i) {
    const auto byte = [&](qsizetype k) { return quint8(bytes.at(k)); };
    const quint8 lead = byte(i);
    qsizetype length = 0;
    quint8 low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (qsizetype k = i + 2; k < i + length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

bool needsEncoding(quint8 c) {
    if (c <= 0x20 || c == 0x7F)
        return true;
    switch (c) {
    case '"':
    case '\'':
    case '<':
    case '>':
    case '=':
    case '&':
    case '`':
    case '%':
    case '#':
    case '?':
        return true;
    default:
        return false;
    }
}

// The parts of a path with "." and empty parts left out and ".." taking the one before away.
QList<QByteArray> parts(const QByteArray &path) {
    QList<QByteArray> out;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(part);
    }
    return out;
}
} // namespace

QString urlReference(const QByteArray &path) {
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size();) {
        const quint8 c = quint8(path.at(i));
        if (c >= 0x80) {
            if (const qsizetype length = utf8Length(path, i)) {
                out += path.mid(i, length);
                i += length;
                continue;
            }
        } else if (!needsEncoding(c)) {
            out += char(c);
            ++i;
            continue;
        }
        out += '%';
        out += QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        ++i;
    }
    return QString::fromUtf8(out); // well-formed by now
}

QString relativeReference(const QByteArray &file, const QByteArray &pageFile) {
    const QList<QByteArray> target = parts(file);
    QList<QByteArray> folder = parts(pageFile);
    if (!folder.isEmpty())
        folder.removeLast(); // the page's own name
    qsizetype common = 0;
    while (common < folder.size() && common + 1 < target.size() &&
           folder.at(common) == target.at(common))
        ++common;
    QByteArray relative;
    for (qsizetype i = common; i < folder.size(); ++i)
        relative += "../";
    for (qsizetype i = common; i < target.size(); ++i) {
        if (i > common)
            relative += '/';
        relative += target.at(i);
    }
    // The '/' between the parts is the URL's own; each part is encoded on its own.
    QStringList encoded;
    for (const QByteArray &part : relative.split('/'))
        encoded << urlReference(part);
    return encoded.join(QLatin1Char('/'));
}

QString pageReference(const QByteArray &file, const QByteArray &pageFile) {
    if (!pageFile.isEmpty())
        return relativeReference(file, pageFile);
    return urlReference(file.mid(file.lastIndexOf('/') + 1));
}

QString chosenReference(const QString &text, const QString &pageFile) {
    const QString path = text.trimmed();
    if (!pageFile.isEmpty() && path.startsWith(QLatin1Char('/')))
        return relativeReference(QFile::encodeName(path), QFile::encodeName(pageFile));
    // As it has always been written: the file's name, without a folder to be relative to.
    return gsStripImagePath(text, pageFile);
}

QString bareNameNotice(const QString &reference) {
    return QCoreApplication::translate(
               "FileReference", "This page has not been saved yet, so \"%1\" is written without a "
                                "folder: save the page first to refer to the file from the page's "
                                "folder.")
        .arg(reference);
}
