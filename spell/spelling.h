// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/spellchecker.h"
#include "core/spell/spellkeys.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QThreadPool>
#include <functional>
#include <memory>

struct AppContext;
class Workspace;

// Spell checking as the windows use it, one for the program: the SpellChecker, the user's
// options (kept at hand and followed as soon as they change), the dictionaries read off the UI
// thread, and the personal words. Every document window's marks and pop-up menu read it.
class Spelling : public QObject {
    Q_OBJECT
public:
    // Follows the options under SpellCheckKey (default on) and SpellLanguageKey (empty: each
    // page's own language, see defaultDictionary).
    // Takes checker over: it must outlive the readers this object starts, so it goes with it.
    Spelling(AppContext &context, std::unique_ptr<SpellChecker> checker, QObject *parent = nullptr);
    ~Spelling() override;

    // The dictionaries and the personal words: what a Preferences page lists.
    SpellChecker &checker() { return *m_checker; }

    bool enabled() const { return m_enabled; }
    // The dictionary a page is checked with: the one the user chose where it is installed,
    // else the one for the page's language (pageHead: its start); empty when none is.
    QString dictionaryFor(QStringView pageHead) const;

    // The speller for code when it has been read; else nothing, and it is read on a worker
    // thread (once), and changed() says when it is there.
    std::shared_ptr<Speller> speller(const QString &code);
    // Up to count suggestions for word, worked out on a worker thread (a long word takes
    // Hunspell a while); done runs on this object's thread, unless context is gone by then.
    void suggest(const std::shared_ptr<Speller> &speller, const QString &word, QObject *context,
                 std::function<void(const QStringList &)> done, int count = 5);

    // The pop-up menu's "Add to Dictionary" and "Ignore". Adding reports a word list that
    // cannot be written (the word is known for this run all the same).
    void addToDictionary(const QString &word);
    void ignore(const QString &word);

signals:
    // What is marked may differ now: an option changed, a dictionary was read, a word was added
    // or ignored. Every window reads its shown lines again.
    void changed();

private:
    void readOptions();

    AppContext &m_context;
    std::unique_ptr<SpellChecker> m_checker;
    QThreadPool m_readers;
    QSet<QString> m_asked; // dictionaries read, or being read
    bool m_enabled = true;
    QString m_language;
};

// Marks misspelt words in every document window, now and later, and puts their suggestions,
// "Add to Dictionary" and "Ignore" into the editor's pop-up menu. Needs the source view's
// highlighter on each editor (attachSourceView first).
void attachSpelling(Workspace &workspace, Spelling &spelling);
