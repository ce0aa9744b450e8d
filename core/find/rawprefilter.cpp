// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/rawprefilter.h"

#include "core/documents/pagetext.h"
#include "core/find/fastsearch.h"

#include <cstring>

namespace {
// Every character beyond ASCII whose case folding (the one QString's comparisons without
// regard to case use) is an ASCII character; worked out once rather than written down, so
// that it follows the Unicode tables of the Qt in use.
const QList<char32_t> &foldingToAscii() {
    static const QList<char32_t> found = [] {
        QList<char32_t> list;
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c)
            if (QChar::toCaseFolded(c) < 0x80)
                list << c;
        return list;
    }();
    return found;
}

bool startsAsWidePage(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

bool hasByteAbove127(QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return true;
    }
    for (; n > 0; --n, ++p)
        if (uchar(*p) & 0x80)
            return true;
    return false;
}
} // namespace

RawPrefilter::RawPrefilter(const QString &pattern, const FindOptions &options)
    : m_matchCase(options.matchCase) {
    if (options.regularExpression || pattern.isEmpty())
        return;
    for (const QChar c : pattern)
        if (c.unicode() >= 0x80 || c == u'\r' || c == u'\n')
            return;
    m_usable = true;
    m_needle = (m_matchCase ? pattern : pattern.toLower()).toLatin1();

    if (m_matchCase)
        return;
    for (const char32_t c : foldingToAscii())
        if (m_needle.contains(char(QChar::toCaseFolded(c)))) {
            m_folding << c;
            m_foldingUtf8 << QString::fromUcs4(&c, 1).toUtf8();
        }
    const SingleByteCharset &windows1252 = SingleByteCharset::windows1252();
    for (int b = 0x80; b < 256; ++b)
        if (m_folding.contains(char32_t(windows1252.toUnicode(uchar(b)).unicode())))
            m_foldingInWindows1252 = true;
}

qsizetype RawPrefilter::find(QByteArrayView bytes) const {
    return findAscii(bytes, m_needle, !m_matchCase);
}

bool RawPrefilter::mayMatch(QByteArrayView bytes) const {
    if (!m_usable || startsAsWidePage(bytes) || find(bytes) >= 0)
        return true;
    if (m_folding.isEmpty() || !hasByteAbove127(bytes))
        return false;
    return mayHoldFoldingCharacter(bytes);
}

bool RawPrefilter::mayHoldFoldingCharacter(QByteArrayView bytes) const {
    if (m_folding.isEmpty())
        return false;
    if (startsAsWidePage(bytes))
        return true; // not worth looking for in UTF-16 and UTF-32: few pages are
    // Whichever other encoding the page reader takes the file to be in, a folding character is
    // in it only as one of these byte sequences: in UTF-8, or in one of the two single-byte sets
    // it may be read in (the set its head declares, else Windows-1252). The file's encoding
    // need not be worked out for that (which would take a pass over every byte).
    for (const QByteArray &utf8 : m_foldingUtf8)
        if (containsBytes(bytes, utf8))
            return true;
    const auto holdsByteOf = [&](const SingleByteCharset &set) {
        for (int b = 0x80; b < 256; ++b)
            if (m_folding.contains(char32_t(set.toUnicode(uchar(b)).unicode())) &&
                bytes.contains(char(b)))
                return true;
        return false;
    };
    if (m_foldingInWindows1252 && holdsByteOf(SingleByteCharset::windows1252()))
        return true;
    const QByteArray declared = charsetNameForLabel(
        declaredCharset(bytes.first(qMin(bytes.size(), PageScanner::HeadBytes))));
    const SingleByteCharset *set =
        declared.isEmpty() ? nullptr : SingleByteCharset::byName(declared);
    return set && holdsByteOf(*set);
}
