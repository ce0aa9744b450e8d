// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagetext.h"

#include <QList>
#include <QStringView>
#include <optional>

// A line of a text and the break that ends it; the last line has none.
struct TextLine {
    QStringView text;
    std::optional<PageFormat::LineEnd> end;
};

// A text cut into its lines. CR LF, LF and a lone CR each end a line, as the editor and HTML
// Tidy count them, so that line numbers are the page's own.
QList<TextLine> textLines(QStringView text);
