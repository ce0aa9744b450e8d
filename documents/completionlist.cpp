// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/completionlist.h"

#include "documents/pageeditor.h"

#include <QScrollBar>

namespace {
// The number of rows visible before the list scrolls; Page Up and Page Down also move by this
// many.
constexpr int RowsShown = 10;
}

CompletionList::CompletionList(PageEditor *editor)
    : QListWidget(editor->viewport()), m_editor(editor) {
    setObjectName(QStringLiteral("completionList"));
    setFocusPolicy(Qt::NoFocus); // the page keeps the keyboard
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    hide();
    connect(this, &QListWidget::itemClicked, this, &CompletionList::entryClicked);
}

void CompletionList::offer(const QList<CompletionEntry> &entries) {
    // m_entries is kept row for row with the items, so currentEntry can index it by the current
    // row.
    m_entries = entries;
    clear();
    for (const CompletionEntry &entry : entries) {
        // A reference shows the character it stands for, an attribute what kind it is.
        const QString text = entry.detail.isEmpty()
                                 ? entry.display
                                 : entry.display + QStringLiteral("    ") + entry.detail;
        addItem(text);
    }
    setCurrentRow(0);
    // The list is placed before it is shown, so it never appears at a stale position.
    place();
    show();
    raise();
}

const CompletionEntry *CompletionList::currentEntry() const {
    const int row = currentRow();
    // The pointer leads into m_entries and lasts only until the next offer. An empty list has row
    // -1 and gives nullptr.
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

void CompletionList::step(int key) {
    const int last = count() - 1;
    int row = currentRow();
    switch (key) {
    case Qt::Key_Up:
        row = row <= 0 ? last : row - 1; // round from the top to the bottom, as lists do
        break;
    case Qt::Key_Down:
        row = row >= last ? 0 : row + 1;
        break;
    case Qt::Key_PageUp:
        // Page keys clamp instead of wrapping. With 25 entries, Page Down from row 20 gives
        // min(24, 30) = 24.
        row = std::max(0, row - RowsShown);
        break;
    case Qt::Key_PageDown:
        row = std::min(last, row + RowsShown);
        break;
    default:
        return;
    }
    setCurrentRow(row);
}

void CompletionList::place() {
    const int rows = std::min(count(), RowsShown);
    // The row height is kept at least 1.
    const int rowHeight = std::max(1, sizeHintForRow(0));
    // The width is the widest row plus both frames and 8 pixels. The scroll bar's width is added
    // only when more than RowsShown rows make the list scroll.
    int width = sizeHintForColumn(0) + 2 * frameWidth() + 8;
    if (count() > RowsShown)
        width += verticalScrollBar()->sizeHint().width();
    const QRect view = m_editor->viewport()->rect();
    width = std::min(width, view.width());
    const int height = std::min(rows * rowHeight + 2 * frameWidth(), view.height());
    const QRect caret = m_editor->cursorRect();
    QPoint at = caret.bottomLeft() + QPoint(0, 2);
    // The list moves above the caret only when it would pass the view's bottom and there is room
    // above. Otherwise it stays below, clipped by the height limit.
    if (at.y() + height > view.bottom() && caret.top() - height >= 0)
        at.setY(caret.top() - height - 2);
    // The upper bound is kept at no less than 0, so the clamp range stays valid when the list is
    // as wide as the view.
    at.setX(std::clamp(at.x(), 0, std::max(0, view.width() - width)));
    setGeometry(QRect(at, QSize(width, height)));
}
