// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/typingoptions.h"

#include "core/shell/options.h"

#include <algorithm>

// A missing key takes the same default as the struct. A width of 0 becomes 1 and a width of 40
// becomes 16.
TypingOptions TypingOptions::read(const Options &options) {
    TypingOptions typing;
    typing.autoClose = options.flag(QLatin1String(AutoCloseKey), true);
    typing.completion = options.flag(QLatin1String(CompletionKey), true);
    typing.autoIndent = options.flag(QLatin1String(AutoIndentKey), true);
    // A hand-edited width out of reason falls back into it rather than indenting by 0 or 1000.
    typing.indent.width = std::clamp(options.number(QLatin1String(IndentWidthKey), 4), 1, 16);
    typing.indent.tabs = options.flag(QLatin1String(IndentTabsKey), false);
    return typing;
}

// All five keys are stored. The width is written as it stands; only read clamps it.
void TypingOptions::write(Options &options) const {
    options.setValue(QLatin1String(AutoCloseKey), autoClose);
    options.setValue(QLatin1String(CompletionKey), completion);
    options.setValue(QLatin1String(AutoIndentKey), autoIndent);
    options.setValue(QLatin1String(IndentWidthKey), indent.width);
    options.setValue(QLatin1String(IndentTabsKey), indent.tabs);
}

// An exact, case-sensitive comparison against the five keys.
bool TypingOptions::isTypingKey(const QString &key) {
    for (const char *own :
         {AutoCloseKey, CompletionKey, AutoIndentKey, IndentWidthKey, IndentTabsKey})
        if (key == QLatin1String(own))
            return true;
    return false;
}
