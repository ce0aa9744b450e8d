// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/writingpage.h"

#include "core/html/typingoptions.h"
#include "core/shell/options.h"
#include "core/spell/spellkeys.h"
#include "core/tags/markup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {
// Sets the object name and hands the widget back, so it can be built inside the constructor's
// initializer list.
template <typename W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// Loads the current options into the controls. Nothing is written until apply().
WritingPage::WritingPage(Options &options, const Dictionaries &dictionaries)
    : m_options(options),
      m_autoCloseCheck(named(new QCheckBox(tr("End &tags after > and </")), "autoCloseCheck")),
      m_completionCheck(
          named(new QCheckBox(tr("Com&plete elements, attributes, values and entities")),
                "completionCheck")),
      m_autoIndentCheck(
          named(new QCheckBox(tr("A&uto-indent new lines and end tags")), "autoIndentCheck")),
      m_indentWidthSpin(named(new QSpinBox, "indentWidthSpin")),
      m_indentTabsCheck(named(new QCheckBox(tr("Indent wit&h tabs")), "indentTabsCheck")),
      m_spellCheck(named(new QCheckBox(tr("Check spellin&g")), "spellCheckBox")),
      m_spellLanguageCombo(named(new QComboBox, "spellLanguageCombo")),
      m_markupStyleCombo(named(new QComboBox, "markupStyleCombo")) {
    setObjectName(QStringLiteral("writingPage"));
    const TypingOptions typing = TypingOptions::read(options);
    m_autoCloseCheck->setChecked(typing.autoClose);
    m_completionCheck->setChecked(typing.completion);
    m_autoIndentCheck->setChecked(typing.autoIndent);
    // The range is set before the value, so a stored width outside 1 to 16 is clamped into it.
    m_indentWidthSpin->setRange(1, 16);
    m_indentWidthSpin->setValue(typing.indent.width);
    m_indentTabsCheck->setChecked(typing.indent.tabs);

    m_spellCheck->setChecked(options.flag(SpellCheckKey, true));
    // The first entry carries an empty string as data, meaning the page's own language; apply
    // stores that empty string.
    m_spellLanguageCombo->addItem(tr("The page's own language"), QString());
    for (const auto &[code, name] : dictionaries)
        m_spellLanguageCombo->addItem(name, code);
    // findData returns -1 when the stored code matches no installed dictionary, and max(0, …) then
    // falls back to the page's own language.
    const int chosen = m_spellLanguageCombo->findData(options.text(SpellLanguageKey));
    m_spellLanguageCombo->setCurrentIndex(std::max(0, chosen));
    // With no dictionary, the box is disabled but keeps its checked state, and apply still writes
    // that state.
    if (dictionaries.isEmpty()) {
        m_spellCheck->setEnabled(false);
        m_spellCheck->setToolTip(tr("No dictionary is installed (hunspell-*)"));
    }
    // The language list is usable only while spelling is both enabled and ticked. The toggled
    // connection after it keeps the list in step afterwards.
    m_spellLanguageCombo->setEnabled(m_spellCheck->isEnabled() && m_spellCheck->isChecked());
    connect(m_spellCheck, &QCheckBox::toggled, m_spellLanguageCombo, &QWidget::setEnabled);

    // Each markup style is stored as int data on its entry; an unknown stored style falls back to
    // the first entry the same way.
    for (const MarkupStyleChoice &choice : markupStyleChoices())
        m_markupStyleCombo->addItem(choice.caption, int(choice.style));
    m_markupStyleCombo->setCurrentIndex(
        std::max(0, m_markupStyleCombo->findData(int(markupStyle(options)))));

    auto *form = new QFormLayout(this);
    form->addRow(m_autoCloseCheck);
    form->addRow(m_completionCheck);
    form->addRow(m_autoIndentCheck);
    form->addRow(tr("Indent si&ze:"), m_indentWidthSpin);
    form->addRow(m_indentTabsCheck);
    form->addRow(m_spellCheck);
    form->addRow(tr("Spelling l&anguage:"), m_spellLanguageCombo);
    form->addRow(tr("&Markup the program writes:"), m_markupStyleCombo);
}

// Starts from a default-constructed TypingOptions and fills it from the controls; any field not
// set here keeps its default.
void WritingPage::apply() {
    TypingOptions typing;
    typing.autoClose = m_autoCloseCheck->isChecked();
    typing.completion = m_completionCheck->isChecked();
    typing.autoIndent = m_autoIndentCheck->isChecked();
    typing.indent.width = m_indentWidthSpin->value();
    typing.indent.tabs = m_indentTabsCheck->isChecked();
    typing.write(m_options);
    m_options.setValue(SpellCheckKey, m_spellCheck->isChecked());
    // Stores the chosen entry's data: a dictionary code, or the empty string for the page's own
    // language.
    m_options.setValue(SpellLanguageKey, m_spellLanguageCombo->currentData());
    // Converts the stored int back to MarkupStyle.
    setMarkupStyle(m_options, MarkupStyle(m_markupStyleCombo->currentData().toInt()));
}
