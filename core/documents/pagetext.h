#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// How a page's bytes are laid out: found when the page is read, kept for writing it back, so
// that saving changes only what the user changed.
//
// Encoding: a file that is valid UTF-8 (with or without a byte order mark, which is kept) is
// UTF-8; any other file is one character per byte (Latin-1) and is written back the same way.
// A character that a Latin-1 page cannot hold is written as an HTML character reference
// ("&#8364;"), so nothing typed is lost and every other byte stays as it was.
//
// Line ends: the style of the file's first line break is used for every break when the page
// is written, including the break that saving appends. A new page uses CR LF.
struct PageFormat {
    enum class Encoding { Utf8, Latin1 };
    enum class LineEnd { CrLf, Lf, Cr };

    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const PageFormat &) const = default;
};

// What the status bar calls a page's encoding ("UTF-8", "UTF-8 BOM", ...) and line ends
// ("CRLF", "LF", "CR").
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

private:
    QByteArray m_head;    // the first bytes, until the byte order mark is decided
    QByteArray m_pending; // a UTF-8 sequence cut at the end of the last piece
    bool m_utf8 = true;
    bool m_lastWasCr = false;
    bool m_breakFound = false;
    PageFormat::LineEnd m_lineEnd = PageFormat::LineEnd::CrLf;
    qint64 m_size = 0;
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
    PageFormat m_format;
    QStringDecoder m_utf8;
    qsizetype m_skip; // byte order mark bytes still to drop
    bool m_heldCr = false;
};

// Writes a page line by line: each line (which holds no line break) is followed by the line
// break given with it, which is how saving lays the text down.
class PageEncoder {
public:
    explicit PageEncoder(const PageFormat &format);
    // The bytes that start the file (the byte order mark, if the page has one).
    QByteArray start() const;
    void addLine(QByteArray &out, QStringView line, PageFormat::LineEnd end);

private:
    PageFormat m_format;
    QStringEncoder m_utf8;
};
