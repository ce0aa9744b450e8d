// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/dictionaries.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

class Hunspell;
class SingleByteCharset;

// One Hunspell dictionary, read once, asked about words.
//
// Every member may be called from any thread: Hunspell is not safe to use from two threads at
// once, so calls into it are taken one at a time. Answers already given come from a cache with
// a lock of its own, so that painting (isCorrect on the UI thread) does not wait behind a
// suggestion being worked out elsewhere unless the word is new.
class Speller {
public:
    // Reads the dictionary: about 0.1 s for en_US, so not on the UI thread. Nothing where a
    // file cannot be read or the dictionary's encoding is not one this program can convert.
    static std::unique_ptr<Speller> open(const Dictionary &dictionary);
    ~Speller();
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    const Dictionary &dictionary() const { return m_dictionary; }

    // Whether the dictionary (with the words added) knows word: as spellWords gives it, ' and
    // U+2019 alike. A word the dictionary's encoding cannot hold is not known; a word over 100
    // characters is taken as right (Hunspell does not read such words).
    bool isCorrect(QStringView word) const;
    // Up to count words the dictionary offers instead, best first (tens of milliseconds; more
    // for long words). Written with U+2019 where word was.
    QStringList suggestions(QStringView word, int count = 5) const;
    // Knows word from now on, as long as this object lives (Hunspell's rules of case apply:
    // "Tollivane" also allows "TOLLIVANE", not "tollivane").
    void addWord(QStringView word);

private:
    Speller(Dictionary dictionary, std::unique_ptr<Hunspell> hunspell,
            const SingleByteCharset *charset);
    // The word in the dictionary's bytes; false where a character has no byte there.
    bool encode(QStringView word, std::string &bytes) const;
    QString decode(const std::string &bytes) const;

    Dictionary m_dictionary;
    mutable QMutex m_hunspellLock;
    std::unique_ptr<Hunspell> m_hunspell;
    const SingleByteCharset *m_charset; // nullptr for UTF-8
    mutable QMutex m_knownLock;
    mutable QHash<QString, bool> m_known;
    quint64 m_generation = 0; // words added so far
};
