// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

#include <QList>
#include <utility>

class Options;
class QCheckBox;
class QComboBox;
class QSpinBox;

// Preferences' "Writing" page: the help given while typing (end tags, completion,
// indentation and its width), spell checking and its language, and the markup style of what
// the program itself writes.
class WritingPage : public PreferencePage {
    Q_OBJECT
public:
    // The dictionaries installed, as (code, name for people).
    using Dictionaries = QList<std::pair<QString, QString>>;
    WritingPage(Options &options, const Dictionaries &dictionaries);
    void apply() override;

private:
    Options &m_options;
    QCheckBox *m_autoCloseCheck;
    QCheckBox *m_completionCheck;
    QCheckBox *m_autoIndentCheck;
    QSpinBox *m_indentWidthSpin;
    QCheckBox *m_indentTabsCheck;
    QCheckBox *m_spellCheck;
    QComboBox *m_spellLanguageCombo;
    QComboBox *m_markupStyleCombo;
};
