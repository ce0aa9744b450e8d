// SPDX-License-Identifier: GPL-3.0-or-later
#include "spell/spelling.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/editormenu.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/sourcehighlighter.h"
#include "documents/workspace.h"
#include "spell/spellmarks.h"
#include "spell/spellmenu.h"

#include <QMenu>
#include <QPointer>

Spelling::Spelling(AppContext &context, std::unique_ptr<SpellChecker> checker, QObject *parent)
    : QObject(parent), m_context(context), m_checker(std::move(checker)) {
    setObjectName(QStringLiteral("spelling"));
    // One reads a dictionary while the other can still work out suggestions.
    m_readers.setMaxThreadCount(2);
    readOptions();
    connect(&context.options, &Options::changed, this, [this](const QString &key) {
        if (key == SpellCheckKey || key == SpellLanguageKey) {
            readOptions();
            emit changed();
        }
    });
}

Spelling::~Spelling() {
    // A dictionary being read (a tenth of a second) or a suggestion worked out still uses the
    // checker.
    m_readers.waitForDone();
}

void Spelling::readOptions() {
    // Kept at hand: the settings store is read from its file, and marks are made on each paint.
    m_enabled = m_context.options.flag(SpellCheckKey, true);
    m_language = m_context.options.text(SpellLanguageKey).trimmed();
}

QString Spelling::dictionaryFor(QStringView pageHead) const {
    const QList<Dictionary> &installed = m_checker->dictionaries();
    if (!m_language.isEmpty())
        for (const Dictionary &dictionary : installed)
            if (dictionary.code == m_language)
                return m_language;
    // A dictionary chosen once and removed since: the page's own, rather than no checking.
    return defaultDictionary(installed, pageHead);
}

std::shared_ptr<Speller> Spelling::speller(const QString &code) {
    if (code.isEmpty())
        return nullptr;
    if (std::shared_ptr<Speller> loaded = m_checker->loadedSpeller(code))
        return loaded;
    if (m_asked.contains(code))
        return nullptr; // on its way, or it could not be read
    m_asked.insert(code);
    m_readers.start([this, code] {
        const bool read = m_checker->speller(code) != nullptr;
        if (read)
            QMetaObject::invokeMethod(this, &Spelling::changed, Qt::QueuedConnection);
    });
    return nullptr;
}

void Spelling::suggest(const std::shared_ptr<Speller> &speller, const QString &word,
                       QObject *context, std::function<void(const QStringList &)> done, int count) {
    m_readers.start(
        [this, speller, word, count, guard = QPointer<QObject>(context), done = std::move(done)] {
            const QStringList offered = speller->suggestions(word, count);
            // Delivered through this object, which outlives the worker; the guard is read on the
            // window's thread only.
            QMetaObject::invokeMethod(
                this,
                [guard, done, offered] {
                    if (guard)
                        done(offered);
                },
                Qt::QueuedConnection);
        });
}

void Spelling::addToDictionary(const QString &word) {
    runProcedure(m_context.services, QStringLiteral("AddToDictionary"),
                 [&](Procedure &p) { p.step([&] { m_checker->addToDictionary(word); }); });
    emit changed();
}

void Spelling::ignore(const QString &word) {
    m_checker->ignore(word);
    emit changed();
}

void attachSpelling(Workspace &workspace, Spelling &spelling) {
    workspace.addEditorAddOn([&spelling](frmEditor &window) {
        PageEditor *editor = window.txtEditor();
        SourceHighlighter *highlighter = SourceHighlighter::of(editor);
        Q_ASSERT(highlighter); // the lines are read as it reads them
        if (!highlighter)
            return;
        auto *marks = new SpellMarks(editor, *highlighter, spelling);
        EditorMenu::of(editor).addSection([editor, marks](QMenu &menu, const QPoint &at) {
            addSpellEntries(menu, at, editor, *marks);
        });
    });
}
