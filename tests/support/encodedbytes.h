// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages in the wide encodings, made byte by byte so that a test does not lean on the converter
// it checks: UTF-16 and UTF-32 in either byte order, their byte order marks, and letters whose
// UTF-16 units hold the bytes of CR and LF.
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

inline QByteArray utf16le(QStringView text) {
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

inline QByteArray utf16be(QStringView text) {
    QByteArray bytes = utf16le(text);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

inline QByteArray utf32(QStringView text, bool little) {
    QByteArray bytes;
    for (const char32_t c : text.toUcs4()) {
        const char b[4] = {char(c >> 24), char(c >> 16), char(c >> 8), char(c)};
        for (int i = 0; i < 4; ++i)
            bytes += b[little ? 3 - i : i];
    }
    return bytes;
}

inline const QByteArray Utf16LeMark("\xFF\xFE");
inline const QByteArray Utf16BeMark("\xFE\xFF");
inline const QByteArray Utf32LeMark("\xFF\xFE\0\0", 4);
inline const QByteArray Utf32BeMark("\0\0\xFE\xFF", 4);

// Malayalam, Gurmukhi and Sinhala letters whose UTF-16 units hold the bytes of CR and LF.
inline const QString Scripts = QStringLiteral("\u0D0A\u0A0A\u0A0D \u0D8A\u0D9A");
