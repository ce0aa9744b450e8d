// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/markup.h"

#include <QString>
#include <array>

// The page skeleton that Quick Start writes, and the choices it is built from. No widgets:
// the dialog hands over what its controls hold.

// The address named in the skeleton's second comment line.
inline constexpr const char *ProductAddress = "http://tollivane.example.com/";

// One colour panel: the colour it shows (0x00BBGGRR) and the "#RRGGBB" text written for it.
struct PanelColor {
    quint32 shown = 0;
    QString tag;
};

// The panels in order Background, Text, Link, Visited Link, as every opening starts them:
// white, black, blue and purple, each written as the colour it shows.
std::array<PanelColor, 4> quickStartPanels();

struct QuickStartChoices {
    QString title;
    QString image; // the background image box as typed; blanks count as an image
    bool both = false;
    std::array<QString, 4> tags; // the panels' tags
};

// The BODY attributes in the style: BGCOLOR unless only an image is wanted, TEXT, LINK and
// VLINK always, BACKGROUND (the image's reference, strippedImage) when there is an image or
// both are asked for; each value as attribute() writes it.
QString bodyAttributes(MarkupStyle style, const QuickStartChoices &choices,
                       const QString &strippedImage);

// Classic: the thirteen lines, CR LF between them: the caret goes between head and tail, at
// the start of the tenth line, and the tail runs into whatever followed the replaced
// selection. HTML5: the same in lower case, with "<!DOCTYPE html>" first, a
// <meta charset="utf-8"> line in the head and "</html>" after "</body>"; the caret at the
// start of the twelfth line.
struct PageSkeleton {
    QString head;
    QString tail;
};
PageSkeleton quickStartPage(MarkupStyle style, const QString &title, const QString &attributes);
