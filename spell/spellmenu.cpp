// SPDX-License-Identifier: GPL-3.0-or-later
#include "spell/spellmenu.h"

#include "documents/pageeditor.h"
#include "spell/spelling.h"
#include "spell/spellmarks.h"

#include <QMenu>
#include <QPointer>

namespace {
// The cap passed to Spelling::suggest on how many suggestions the speller is asked for.
constexpr int SuggestionCount = 5;
} // namespace

void addSpellEntries(QMenu &menu, const QPoint &viewportPos, PageEditor *editor,
                     SpellMarks &marks) {
    Spelling *spelling = marks.spelling();
    // marks holds Spelling through a QPointer, so this is null once Spelling is gone, and then no
    // entries are added.
    if (!spelling)
        return;
    // The viewport position becomes a document position. misspeltAt gives nothing on a right word,
    // on markup, or while the speller is still being read.
    const std::optional<SpellMarks::Misspelt> misspelt =
        marks.misspeltAt(editor->cursorForPosition(viewportPos).position());
    if (!misspelt)
        return;
    // The placeholder is owned by the menu and is also the guard given to suggest: once the menu,
    // and with it the placeholder, is destroyed, the callback is skipped.
    QAction *pending = menu.addAction(QObject::tr("Looking for suggestions..."));
    pending->setObjectName(QStringLiteral("spellPendingAction"));
    pending->setEnabled(false);
    // The word as the page has it: a suggestion replaces it only while it is still there.
    const QTextCursor word = misspelt->cursor;
    const QString written = word.selectedText();
    QPointer<PageEditor> target(editor);
    spelling->suggest(
        misspelt->speller, misspelt->word, pending,
        [menu = &menu, pending, word, written, target](const QStringList &offered) {
            // Each suggestion goes in just above the placeholder, so suggestions keep their order
            // and stay above the separator added further down.
            for (const QString &suggestion : offered) {
                auto *entry = new QAction(suggestion, menu);
                entry->setObjectName(QStringLiteral("spellSuggestionAction"));
                QObject::connect(entry, &QAction::triggered, menu, [=] {
                    QTextCursor place = word; // moved with any edit since the menu opened
                    if (target && place.selectedText() == written)
                        target->insertText(place, suggestion);
                });
                menu->insertAction(pending, entry);
            }
            if (offered.isEmpty()) {
                pending->setText(QObject::tr("(no suggestions)"));
                pending->setObjectName(QStringLiteral("noSuggestionsAction"));
            } else {
                // Deleting the placeholder removes it from the menu. With no suggestions it stays,
                // disabled, as a note instead.
                delete pending;
            }
        },
        SuggestionCount);
    menu.addSeparator();
    const QString text = misspelt->word;
    // spelling is the receiver context, so the entry does nothing once Spelling is destroyed.
    QAction *add = menu.addAction(QObject::tr("Add to Dictionary"), spelling,
                                  [spelling, text] { spelling->addToDictionary(text); });
    add->setObjectName(QStringLiteral("addToDictionaryAction"));
    QAction *ignore = menu.addAction(QObject::tr("Ignore"), spelling,
                                     [spelling, text] { spelling->ignore(text); });
    ignore->setObjectName(QStringLiteral("ignoreWordAction"));
}
