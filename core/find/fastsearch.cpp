// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/fastsearch.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
bool isAsciiLetter(uchar c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

template <typename Unit>
bool sameAt(const Unit *at, const uchar *needle, qsizetype m, bool anyCase) {
    for (qsizetype j = 0; j < m; ++j) {
        auto c = at[j];
        if (anyCase && c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != needle[j])
            return false;
    }
    return true;
}

// The first and the last character of the needle are looked for together, sixteen bytes at
// a time (Muła's way): where both stand at the right distance, the rest is compared. For an
// ASCII letter without regard to case, bit 5 (the one case changes) is set on both sides.
template <typename Unit>
qsizetype find(const Unit *hay, qsizetype n, qsizetype from, QByteArrayView needle, bool anyCase) {
    const auto *pattern = reinterpret_cast<const uchar *>(needle.data());
    const qsizetype m = needle.size();
    if (m == 0 || from < 0 || m > n - from)
        return -1;
    qsizetype i = from;
#if defined(__SSE2__)
    constexpr qsizetype Lanes = 16 / sizeof(Unit);
    const uchar first = pattern[0];
    const uchar last = pattern[m - 1];
    const int firstFold = anyCase && isAsciiLetter(first) ? 0x20 : 0;
    const int lastFold = anyCase && isAsciiLetter(last) ? 0x20 : 0;
    const auto splat = [](int value) {
        if constexpr (sizeof(Unit) == 1)
            return _mm_set1_epi8(char(value));
        else
            return _mm_set1_epi16(short(value));
    };
    const auto equal = [](__m128i a, __m128i b) {
        if constexpr (sizeof(Unit) == 1)
            return _mm_cmpeq_epi8(a, b);
        else
            return _mm_cmpeq_epi16(a, b);
    };
    const __m128i firstWanted = splat(first), lastWanted = splat(last);
    const __m128i firstBit = splat(firstFold), lastBit = splat(lastFold);
    for (; i + m - 1 + Lanes <= n; i += Lanes) {
        const __m128i a =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(hay + i)), firstBit);
        const __m128i b = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(hay + i + m - 1)), lastBit);
        unsigned mask =
            unsigned(_mm_movemask_epi8(_mm_and_si128(equal(a, firstWanted), equal(b, lastWanted))));
        if constexpr (sizeof(Unit) == 2)
            mask &= 0x5555; // one bit for each unit
        while (mask) {
            const qsizetype at = i + std::countr_zero(mask) / qsizetype(sizeof(Unit));
            if (sameAt(hay + at, pattern, m, anyCase))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + m <= n; ++i)
        if (sameAt(hay + i, pattern, m, anyCase))
            return i;
    return -1;
}
} // namespace

qsizetype findAscii(QByteArrayView hay, QByteArrayView needle, bool anyCase) {
    return find(reinterpret_cast<const uchar *>(hay.data()), hay.size(), 0, needle, anyCase);
}

qsizetype findAscii(QStringView hay, qsizetype from, QByteArrayView needle, bool anyCase) {
    return find(hay.utf16(), hay.size(), from, needle, anyCase);
}

bool containsBytes(QByteArrayView hay, QByteArrayView needle) {
    const qsizetype m = needle.size();
    if (m == 0 || m > hay.size())
        return m == 0;
    const char *p = hay.data();
    const char *lastStart = hay.data() + hay.size() - m;
    while (p <= lastStart) {
        p = static_cast<const char *>(std::memchr(p, needle[0], size_t(lastStart - p + 1)));
        if (!p)
            return false;
        if (std::memcmp(p, needle.data(), size_t(m)) == 0)
            return true;
        ++p;
    }
    return false;
}

qsizetype countLineBreaks(QStringView text) {
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // A CR counts unless an LF follows it: each block is read a second time one unit on. The
    // breaks are counted in the eight lanes (a lane that holds one gives -1), summed up before
    // a lane could overflow.
    const __m128i lf = _mm_set1_epi16('\n'), cr = _mm_set1_epi16('\r');
    while (i + 9 <= n) {
        __m128i lanes = _mm_setzero_si128();
        for (int round = 0; round < 32767 && i + 9 <= n; ++round, i += 8) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
            const __m128i lone =
                _mm_andnot_si128(_mm_cmpeq_epi16(next, lf), _mm_cmpeq_epi16(here, cr));
            lanes = _mm_sub_epi16(lanes, _mm_or_si128(_mm_cmpeq_epi16(here, lf), lone));
        }
        alignas(16) quint16 sums[8];
        _mm_store_si128(reinterpret_cast<__m128i *>(sums), lanes);
        for (const quint16 sum : sums)
            count += sum;
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == u'\n')
            ++count;
        else if (p[i] == u'\r' && (i + 1 == n || p[i + 1] != u'\n'))
            ++count;
    }
    return count;
}
