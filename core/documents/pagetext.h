// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/charset.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// How a page's bytes are laid out: found when the page is read, kept for writing it back, so
// that saving changes only what the user changed.
//
// Encoding: a file that begins with the byte order mark of UTF-16 or UTF-32 (either byte
// order) and is whole in it is read in it, and written back in it with its mark. Any other file
// that is valid UTF-8 (with or without a mark, which is kept) is UTF-8. Any other file is one
// character per byte: in the single-byte set that the page declares in a meta element where
// every byte of the page has a character in that set, otherwise in Windows-1252 as browsers
// read it, where every byte has one. A character that such a page's set cannot hold is
// written as an HTML character reference ("&#8364;"), so nothing typed is lost and every other
// byte stays as it was.
//
// Line ends: lineEnd is the style of the file's first line break, the page's main style; each
// line is written back with its own break. A new page uses CR LF.
struct PageFormat {
    enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, SingleByte };
    enum class LineEnd { CrLf, Lf, Cr };

    Encoding encoding = Encoding::Utf8;
    // UTF-8 with a mark; UTF-16 and UTF-32 pages always have one (they are known by it).
    bool byteOrderMark = false;
    LineEnd lineEnd = LineEnd::CrLf;
    // A single-byte page's set, by its name ("Windows-1252", "ISO-8859-2", "KOI8-R", ...).
    QByteArray charset;

    bool operator==(const PageFormat &) const = default;
};

// What the status bar calls a page's encoding ("UTF-8", "UTF-8 BOM", "UTF-16LE",
// "Windows-1252", "ISO-8859-2", ...) and line ends ("CRLF", "LF", "CR").
QString encodingName(const PageFormat &format);
QString lineEndName(PageFormat::LineEnd end);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool isValidUtf8(QByteArrayView bytes);

// Finds a page's format from its bytes, given in one or more pieces in order.
class PageScanner {
public:
    void add(QByteArrayView bytes);
    PageFormat format() const;
    qint64 size() const { return m_size; }

    // How much of the start of a page is looked at for a byte order mark and a declared set.
    static constexpr qsizetype HeadBytes = 1024;

private:
    // The style of the first line break among characters given one by one.
    class FirstBreak {
    public:
        bool found() const { return m_found; }
        void add(char32_t c);
        PageFormat::LineEnd end() const;

    private:
        bool m_found = false;
        bool m_lastWasCr = false;
        PageFormat::LineEnd m_end = PageFormat::LineEnd::CrLf;
    };

    void settle();
    void scanBytes(QByteArrayView bytes);
    void scanUnits(QByteArrayView bytes);
    PageFormat settledFormat() const;

    // The first bytes are held until there are HeadBytes of them (or the page ends), which
    // tell what else to look for.
    QByteArray m_head;
    bool m_settled = false;
    qint64 m_size = 0;

    // The bytes as bytes: UTF-8, or a single-byte set.
    QByteArray m_pending; // a UTF-8 sequence cut at the end of the last piece
    bool m_utf8 = true;
    FirstBreak m_byteBreak;
    const SingleByteCharset *m_declared = nullptr;
    bool m_declaredFits = true; // no byte so far that the declared set leaves undefined

    // The bytes as UTF-16 or UTF-32 units, for a page that begins with their mark.
    PageFormat::Encoding m_wide = PageFormat::Encoding::Utf8; // Utf8: not a wide page
    int m_unitBytes = 0;
    QByteArray m_partialUnit;
    bool m_highSurrogate = false; // the last unit began a surrogate pair
    bool m_wideValid = true;
    FirstBreak m_unitBreak;
};

// Turns a page's bytes, given in pieces in order, into text for the editor. A piece of text
// never ends between the CR and the LF of one line break, so each can be put in on its own.
class PageDecoder {
public:
    explicit PageDecoder(const PageFormat &format);
    QString decode(QByteArrayView bytes);
    // What is held back at the end (a CR that might have begun a CR LF pair).
    QString finish();

private:
    const SingleByteCharset *m_charset = nullptr; // a single-byte page's set
    QStringDecoder m_decoder;                     // the others'
    qsizetype m_skip;                             // byte order mark bytes still to drop
    bool m_heldCr = false;
};

// Writes a page line by line: each line (which holds no line break) is followed by the line
// break given with it, which is how saving lays the text down.
class PageEncoder {
public:
    explicit PageEncoder(const PageFormat &format);
    // The bytes that start the file (the byte order mark, if the page has one).
    QByteArray start() const { return m_start; }
    void addLine(QByteArray &out, QStringView line, PageFormat::LineEnd end);

private:
    void append(QByteArray &out, QStringView text);

    const SingleByteCharset *m_charset = nullptr;
    QStringEncoder m_encoder;
    QByteArray m_start;
    QByteArray m_breaks[3]; // CR LF, LF and CR, in the page's encoding
};
