// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"

#include <QColor>
#include <QPalette>
#include <array>

// The colours of the source view, made from the palette: on a dark palette (light text on a
// dark base) every colour is light, on a light one dark, and each kind's colour keeps a
// contrast of at least 4.5 to 1 with the base, so that any theme stays readable.
struct SourceColors {
    explicit SourceColors(const QPalette &palette);

    bool dark;
    std::array<QColor, SpanKindCount> kind;
    QColor codeBackground; // under SCRIPT and STYLE blocks, to set them apart
    QColor currentLine;
    QColor matchingTag;
    QColor marginBackground;
    QColor marginNumber;
    QColor marginCurrentNumber;
    // A problem found in the page: its wavy underline and its mark in the margin.
    QColor problemError;
    QColor problemWarning;
};

// The contrast ratio of two colours (1 to 21) as readability guidelines reckon it.
double contrastRatio(const QColor &a, const QColor &b);
