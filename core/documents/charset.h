// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <bitset>

// The single-byte character sets of pages that are not UTF-8: a table from each byte to its
// character and back, the names that pages declare them by, and finding that declaration.
//
// A table is only ever used where every byte of the page has a character that turns back into
// the same byte, so that reading and writing such a page changes nothing the user did not.
class SingleByteCharset {
public:
    // Windows-1252 as browsers read it (and as they read pages that declare ISO-8859-1 or
    // ASCII): the five bytes that Windows-1252 leaves undefined are the C1 controls of the
    // same value, so every byte has a character and every page round-trips.
    static const SingleByteCharset &windows1252();
    // The set of that name (a name that charsetNameForLabel gives), or nullptr where the
    // system's converters do not know it.
    static const SingleByteCharset *byName(const QByteArray &name);

    const QByteArray &name() const { return m_name; }
    QChar toUnicode(uchar byte) const { return QChar(m_toUnicode[byte]); }
    // Bytes that stand for no character in this set: a page holding one is not read with it.
    const std::bitset<256> &undefined() const { return m_undefined; }
    // The byte for a character, or -1 where the set cannot hold it.
    int byteFor(char16_t c) const {
        if (c < 0x80)
            return c;
        return m_fromUnicode.value(c, -1);
    }

private:
    explicit SingleByteCharset(QByteArray name) : m_name(std::move(name)) {}
    void add(uchar byte, char16_t c);

    QByteArray m_name;
    std::array<char16_t, 256> m_toUnicode{};
    std::bitset<256> m_undefined;
    QHash<char16_t, int> m_fromUnicode; // the characters of the bytes from 0x80 up
};

// The single-byte set that a charset label names, by the labels browsers know ("latin2" and
// "iso_8859-2" are both "ISO-8859-2"; "iso-8859-1" and "ascii" are "Windows-1252"), or an
// empty name for any other label (multi-byte sets, UTF-8, unknown names).
QByteArray charsetNameForLabel(QByteArrayView label);

// The names of every single-byte set a page may be read in (those the system's converters
// know), in a stable order: Windows-1252 first, then by name.
QList<QByteArray> singleByteCharsetNames();

// The charset label declared in the first bytes of a page (a meta element's charset, or the
// charset in the content of a meta http-equiv="Content-Type"), or empty. Only the first 1024
// bytes are looked at, as browsers do; comments and other tags are stepped over.
QByteArray declaredCharset(QByteArrayView head);
