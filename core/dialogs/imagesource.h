// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/markup.h"

#include <QString>
#include <optional>

// The image source dialog's border and tag rules.

// The border spinner runs from 0 at its top to 10 at its bottom; the border is 10 - value,
// so it starts at the bottom with border 0.
namespace BorderSpinner {
constexpr int Top = 0;
constexpr int Bottom = 10;
QString borderText(int value);
} // namespace BorderSpinner

// What the border box becomes after a change: a number above 10 becomes "10", below 0 "0",
// one between stays as typed (a fraction too); anything that is not a number becomes "0"
// and sends the spinner back to its bottom. A number is a decimal, optionally signed, with
// nothing around it.
struct BorderCheck {
    std::optional<QString> text; // the box's new text; none when it stays
    bool spinnerToBottom = false;
};
BorderCheck checkBorder(const QString &text);

// "<IMG SRC=src ALT=alt BORDER=border>" in the style: ALT only when alt is not empty (blanks
// count), BORDER only when border is not empty; each value as attribute() writes it, so an
// alternate text with blanks or markup characters is quoted.
QString imageSourceTag(MarkupStyle style, const QString &src, const QString &alt,
                       const QString &border);
