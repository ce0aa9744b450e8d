// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/dictionaries.h"
#include "core/spell/speller.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

// The user's personal word list: $XDG_DATA_HOME/Tollivane/Tollivane/words (by default
// ~/.local/share/Tollivane/Tollivane/words), the application data folder and "words". Plain
// text in UTF-8, one word per line; blank lines are passed over.
QString personalWordListPath();

// The program's spell checking, one for all windows: the dictionaries installed, a speller for
// each language asked for (read once, kept), the personal word list and the words ignored until
// the program ends. Both kinds of word reach every speller, those read later too.
//
// Every member may be called from any thread.
class SpellChecker {
public:
    explicit SpellChecker(QString wordListPath = personalWordListPath(),
                          QList<Dictionary> dictionaries = installedDictionaries());

    // Sorted by name, as Preferences lists them.
    const QList<Dictionary> &dictionaries() const { return m_dictionaries; }
    const QString &wordListPath() const { return m_wordListPath; }

    // The speller for a dictionary's code, read at the first call (about 0.1 s: call it off the
    // UI thread); nothing where no such dictionary is installed or it cannot be read (asked
    // again, it is not read again).
    std::shared_ptr<Speller> speller(const QString &code);
    // The speller for code when it has been read, else nothing; never reads, so it suits paint.
    std::shared_ptr<Speller> loadedSpeller(const QString &code) const;

    // "Add to dictionary": every speller knows word from now on, and the word list keeps it
    // for the next runs. Throws a Failure (path/file access, or disk full) when the list cannot
    // be written; the word is known for this run all the same.
    void addToDictionary(const QString &word);
    // "Ignore": every speller knows word until the program ends.
    void ignore(const QString &word);
    // The words of the list as read at the start and added since.
    QStringList personalWords() const;

private:
    const QString m_wordListPath;
    const QList<Dictionary> m_dictionaries;
    mutable QMutex m_lock;
    QHash<QString, std::shared_ptr<Speller>> m_spellers; // nothing for one that failed
    QStringList m_personal;
    QSet<QString> m_runWords; // ignored, or added to the list, in this run
};
