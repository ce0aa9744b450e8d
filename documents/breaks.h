// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagetext.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

// What the text document's block separators stand for. A separator is one character of the
// document; its character format (which is what QTextBlock::charFormat of the block after it
// reads) says which line break of the page it is:
// - nothing said: a break in the page's own style (its first break; CR LF for a new page);
// - an explicit CR LF, LF or CR: a break that differs from the page's own style, as read;
// - Soft: no break at all, only where the view goes on with a very long line in a new block.
// Because the kind lives on the separator itself, an edit that removes a separator takes its
// kind with it, Undo brings both back, and a page whose breaks are all alike carries nothing.
namespace Breaks {
enum Kind { Main = 0, CrLf = 1, Lf = 2, Cr = 3, Soft = 4 };

constexpr int KindProperty = QTextFormat::UserProperty + 1;
// On a stand-in character: the character of the page it stands for (the document keeps
// U+2029, U+FDD0 and U+FDD1 for itself).
constexpr int LiteralProperty = QTextFormat::UserProperty + 2;
constexpr QChar StandIn = QChar(0xFFFD);

// A line longer than this is shown as blocks of about this many characters.
constexpr int PieceLength = 2048;

// The separator in front of block (the one that ends the block before it).
inline Kind kindBefore(const QTextBlock &block) {
    return static_cast<Kind>(block.charFormat().intProperty(KindProperty));
}
QTextCharFormat separatorFormat(Kind kind);
Kind kindOf(PageFormat::LineEnd end, PageFormat::LineEnd mainEnd);
PageFormat::LineEnd lineEndOf(Kind kind, PageFormat::LineEnd mainEnd);
// format without this file's properties: what typed or inserted text should carry.
QTextCharFormat plain(QTextCharFormat format);
bool isDocumentControl(QChar c); // a character the document would take for a separator

// The block's text from position start to end (in the block), with stand-ins given back as
// the characters they stand for.
QString textOf(const QTextBlock &block, int start = 0, int end = -1);

// Which blocks are continuations and whether any line ends differ from the page's own style,
// kept cheap: a document without either costs a flag, and the index of continuation blocks is
// built again only when it may have changed and is asked for.
class Census {
public:
    // An edit put characters [from, to) in: look at the separators it made.
    void noteInserted(const QTextDocument *document, int from, int to);
    // Blocks went or came: what is known may be out of date.
    void noteBlocksChanged() { m_stale = m_any; }
    // Separators other than the page's own were written (by a load that knows it).
    void noteSpecial() { m_any = m_stale = true; }
    void reset() { *this = Census(); }

    bool anySoft(const QTextDocument *document) const;
    bool anyExceptions(const QTextDocument *document) const;
    // Continuation blocks with a number up to and including blockNumber.
    int softUpTo(const QTextDocument *document, int blockNumber) const;

private:
    void refresh(const QTextDocument *document) const;

    bool m_any = false; // a soft or explicit separator may exist
    mutable bool m_stale = false;
    mutable std::vector<int> m_softBlocks; // sorted
    mutable int m_exceptions = 0;
};
} // namespace Breaks
