// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PageEditor;
class QPagedPaintDevice;
class QTextDocument;

// A page's source laid out for paper, as the source view shows it: each line with its number
// and the colours of the highlighting (those of a light palette: paper is white), long lines
// wrapped. Each sheet has the page's name and its number in a header.
namespace PagePrint {
// The source as a document to lay out (the caller owns it).
QTextDocument *document(const PageEditor &editor);
// Prints it on device (a printer, or a PDF writer), with name in the header of each sheet.
void print(const PageEditor &editor, const QString &name, QPagedPaintDevice &device);
} // namespace PagePrint
