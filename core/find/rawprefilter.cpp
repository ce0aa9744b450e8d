// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/rawprefilter.h"

#include "core/documents/pagetext.h"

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
    for (int b = 0; b < 256; ++b)
        m_fold[b] = uchar(!m_matchCase && b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    for (const QChar c : pattern)
        m_needle += char(m_fold[c.unicode()]);

    // Horspool's shifts, over folded bytes.
    const qsizetype m = m_needle.size();
    m_skip.fill(m);
    for (qsizetype i = 0; i + 1 < m; ++i)
        m_skip[uchar(m_needle[i])] = m - 1 - i;

    if (!m_matchCase)
        for (const char32_t c : foldingToAscii())
            if (m_needle.contains(char(QChar::toCaseFolded(c))))
                m_folding << c;
}

qsizetype RawPrefilter::find(QByteArrayView bytes) const {
    const qsizetype m = m_needle.size();
    const qsizetype n = bytes.size();
    if (m == 0 || m > n)
        return -1;
    const auto *hay = reinterpret_cast<const uchar *>(bytes.data());
    const auto *needle = reinterpret_cast<const uchar *>(m_needle.constData());
    if (m_matchCase) {
        const void *at = ::memmem(hay, size_t(n), needle, size_t(m));
        return at ? static_cast<const uchar *>(at) - hay : -1;
    }
    const uchar last = needle[m - 1];
    for (qsizetype i = 0; i <= n - m;) {
        const uchar c = m_fold[hay[i + m - 1]];
        if (c == last) {
            qsizetype j = m - 2;
            while (j >= 0 && m_fold[hay[i + j]] == needle[j])
                --j;
            if (j < 0)
                return i;
        }
        i += m_skip[c];
    }
    return -1;
}

bool RawPrefilter::mayMatch(QByteArrayView bytes) const {
    if (!m_usable || startsAsWidePage(bytes) || find(bytes) >= 0)
        return true;
    if (m_folding.isEmpty() || !hasByteAbove127(bytes))
        return false;
    return holdsFoldingCharacter(bytes);
}

bool RawPrefilter::holdsFoldingCharacter(QByteArrayView bytes) const {
    // The encoding the page reader would read the file in decides what its bytes are.
    PageScanner scanner;
    scanner.add(bytes);
    const PageFormat format = scanner.format();
    if (format.encoding != PageFormat::Encoding::SingleByte) {
        for (const char32_t c : m_folding) {
            const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
            if (::memmem(bytes.data(), size_t(bytes.size()), utf8.constData(), size_t(utf8.size())))
                return true;
        }
        return false;
    }
    const SingleByteCharset *set = SingleByteCharset::byName(format.charset);
    if (!set)
        set = &SingleByteCharset::windows1252();
    for (int b = 0x80; b < 256; ++b)
        if (m_folding.contains(char32_t(set->toUnicode(uchar(b)).unicode())) &&
            bytes.contains(char(b)))
            return true;
    return false;
}
