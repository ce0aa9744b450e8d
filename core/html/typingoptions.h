// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/html/indent.h"

class Options;

// Which typing aids are on, as the settings store keeps them (every aid on by default).
struct TypingOptions {
    bool autoClose = true;
    bool completion = true;
    bool autoIndent = true;
    IndentStyle indent;

    static constexpr const char *AutoCloseKey = "Writing/autoClose";
    static constexpr const char *CompletionKey = "Writing/completion";
    static constexpr const char *AutoIndentKey = "Writing/autoIndent";
    static constexpr const char *IndentWidthKey = "Writing/indentWidth";
    static constexpr const char *IndentTabsKey = "Writing/indentTabs";

    static TypingOptions read(const Options &options);
    void write(Options &options) const;
    // Whether a changed settings key is one of these.
    static bool isTypingKey(const QString &key);
};
