// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the settings store keeps the spelling choices: whether pages are checked, and the
// dictionary chosen (empty: the page's own language, else the user's).
inline const QString SpellCheckKey = QStringLiteral("Writing/spellCheck");
inline const QString SpellLanguageKey = QStringLiteral("Writing/spellLanguage");
