// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/textsearch.h"

#include <QByteArray>
#include <QList>

// A look at a file's bytes, before any decoding, that tells a file that cannot hold a match
// of a plain pattern of ASCII letters. Most files of a site searched for a word hold none,
// and decoding them only to find nothing is most of the work of a search.
//
// The answer is exact, never a guess: a page that is not UTF-16 or UTF-32 has its ASCII
// characters as the same single bytes whatever else its encoding is (UTF-8 or a single-byte
// set), and no other character is made of those bytes. Without regard to case, the few
// characters elsewhere that fold to an ASCII letter (the Kelvin sign, the long s) are looked
// for as well, in every encoding the page reader might read the file in.
class RawPrefilter {
public:
    RawPrefilter(const QString &pattern, const FindOptions &options);

    // Whether the pattern is one the bytes can be looked at for: plain text of ASCII
    // characters without line breaks.
    bool usable() const { return m_usable; }
    // False only when a page read from bytes (a whole file) holds no match; true otherwise.
    bool mayMatch(QByteArrayView bytes) const;
    // Where the pattern's bytes first stand in bytes (case folded as the options say), or -1.
    qsizetype find(QByteArrayView bytes) const;
    // The pattern as bytes, in lower case when case does not matter.
    QByteArray needle() const { return m_needle; }
    // Without regard to case: false only when no character of the page read from bytes (a
    // whole file) folds to an ASCII letter of the pattern without being one, so that looking
    // at ASCII letters alone finds every match.
    bool mayHoldFoldingCharacter(QByteArrayView bytes) const;

private:
    bool m_usable = false;
    bool m_matchCase = false;
    QByteArray m_needle; // folded when case does not matter
    // Characters beyond ASCII that fold to one of the pattern's letters, and the same in
    // UTF-8.
    QList<char32_t> m_folding;
    QList<QByteArray> m_foldingUtf8;
    bool m_foldingInWindows1252 = false;
};
