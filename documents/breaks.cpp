// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/breaks.h"

#include <QTextDocument>
#include <algorithm>

namespace Breaks {

// A Main separator gets an empty format, so a page whose breaks all follow its own style carries
// no property, and kindBefore reads 0 there, which is Main.
QTextCharFormat separatorFormat(Kind kind) {
    QTextCharFormat format;
    if (kind != Main)
        format.setProperty(KindProperty, int(kind));
    return format;
}

// The page's own style always maps to Main. With mainEnd CrLf, a CrLf end gives Main and an Lf end
// gives Lf. With mainEnd Lf, a CrLf end leaves the switch and reaches the last return.
Kind kindOf(PageFormat::LineEnd end, PageFormat::LineEnd mainEnd) {
    if (end == mainEnd)
        return Main;
    switch (end) {
    case PageFormat::LineEnd::Lf:
        return Lf;
    case PageFormat::LineEnd::Cr:
        return Cr;
    case PageFormat::LineEnd::CrLf:
        break;
    }
    return CrLf;
}

// This reverses kindOf. Main and Soft both give mainEnd, since neither carries a line end of its
// own.
PageFormat::LineEnd lineEndOf(Kind kind, PageFormat::LineEnd mainEnd) {
    switch (kind) {
    case CrLf:
        return PageFormat::LineEnd::CrLf;
    case Lf:
        return PageFormat::LineEnd::Lf;
    case Cr:
        return PageFormat::LineEnd::Cr;
    case Main:
    case Soft:
        break;
    }
    return mainEnd;
}

QTextCharFormat plain(QTextCharFormat format) {
    format.clearProperty(KindProperty);
    format.clearProperty(LiteralProperty);
    return format;
}

bool isDocumentControl(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// An end below zero means the end of the block. For block "abcd", start 1 and end -1 become end 4,
// giving "bcd". Asking for the whole block takes the text without mid.
QString textOf(const QTextBlock &block, int start, int end) {
    const QString all = block.text();
    if (end < 0)
        end = int(all.size());
    QString text = start == 0 && end == all.size() ? all : all.mid(start, end - start);
    // With no StandIn in the range there is nothing to give back.
    if (!text.contains(StandIn))
        return text;
    // Rare: only a page that held a character the document keeps for itself.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int literal = fragment.charFormat().intProperty(LiteralProperty);
        if (literal == 0)
            continue;
        // from is the fragment's start within the block. The loop is clipped to both the fragment
        // and [start, end). Only a StandIn inside a fragment that carries LiteralProperty is
        // replaced, so one without the property stays as it is.
        const int from = fragment.position() - block.position();
        for (int i = qMax(from, start); i < qMin(from + fragment.length(), end); ++i)
            if (all[i] == StandIn)
                text[i - start] = QChar(literal);
    }
    return text;
}

// The scan starts at the block after the one holding from, because that block's own separator was
// there before the edit. The first separator that isn't Main sets both flags and ends the scan.
// When none is found, nothing is cleared.
void Census::noteInserted(const QTextDocument *document, int from, int to) {
    QTextBlock block = document->findBlock(from).next();
    for (; block.isValid() && block.position() <= to; block = block.next()) {
        if (kindBefore(block) != Main) {
            m_any = true;
            m_stale = true;
            return;
        }
    }
}

// The lists are rebuilt from scratch, skipping the first block, which has no separator before it.
// Block numbers are pushed in rising order, so m_softBlocks stays sorted for upper_bound.
void Census::refresh(const QTextDocument *document) const {
    if (!m_stale)
        return;
    m_stale = false;
    m_softBlocks.clear();
    m_exceptions = 0;
    for (QTextBlock block = document->begin().next(); block.isValid(); block = block.next()) {
        const Kind kind = kindBefore(block);
        if (kind == Soft)
            m_softBlocks.push_back(block.blockNumber());
        else if (kind != Main)
            ++m_exceptions;
    }
}

bool Census::anySoft(const QTextDocument *document) const {
    // With m_any false, no separator other than the page's own was ever noted, so the document is
    // not walked.
    if (!m_any)
        return false;
    refresh(document);
    return !m_softBlocks.empty();
}

bool Census::anyExceptions(const QTextDocument *document) const {
    if (!m_any)
        return false;
    refresh(document);
    return m_exceptions > 0;
}

int Census::softUpTo(const QTextDocument *document, int blockNumber) const {
    if (!anySoft(document))
        return 0;
    // upper_bound counts the numbers not above blockNumber. With soft blocks {3, 7, 9} and
    // blockNumber 7, the result is 2.
    return int(std::upper_bound(m_softBlocks.begin(), m_softBlocks.end(), blockNumber) -
               m_softBlocks.begin());
}

} // namespace Breaks
