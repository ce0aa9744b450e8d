// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

// The Hunspell dictionaries installed on the system, and which one a page is checked with.

struct Dictionary {
    QString code;      // as the files are named: "en_US", "de_DE_frami"
    QString name;      // for people, in English: "English (United States)"
    QString affixPath; // the .aff file
    QString wordsPath; // the .dic file
    bool operator==(const Dictionary &) const = default;
};

// Where the system keeps them, searched in this order: /usr/share/hunspell, then
// /usr/share/myspell/dicts (older dictionary packages).
QStringList dictionaryFolders();

// Every dictionary with both its files in folders, each code once (the first folder that has
// it), sorted by name. Files whose name is not a language code (hyphenation patterns,
// thesauri) are not dictionaries.
QList<Dictionary> installedDictionaries(const QStringList &folders = dictionaryFolders());

// "English (United States)" for en_US, "German" for de, "German (Germany) frami" for
// de_DE_frami; the code itself when the language is unknown.
QString dictionaryName(const QString &code);

// The code of the dictionary that suits a language tag ("en-GB", "en_GB", "en", any case): the
// same language and territory, else the one for the language alone, else one for the language
// in the territory of preferred (the user's locale), else the first for the language by code.
// Empty when none has the language.
QString matchDictionary(const QList<Dictionary> &installed, QStringView tag,
                        const QLocale &preferred = QLocale::system());

// The lang attribute of the page's html start tag, found in head (the page's start: only the
// first 8192 characters are read); empty when there is none.
QString pageLanguage(QStringView head);

// The dictionary a page is checked with unless the user chose one: the one for the page's
// language, else the one for the locale, else the first installed; empty when there is none
// (spell checking is then off).
QString defaultDictionary(const QList<Dictionary> &installed, QStringView pageHead,
                          const QLocale &locale = QLocale::system());
