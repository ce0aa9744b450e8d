// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/html/completion.h"

#include <QListWidget>

class PageEditor;

// The completion list under the caret: a child of the editor's view, never a window of its
// own, so the keyboard stays with the page and the window manager has nothing to place.
// The typing aids move through it and take its entries; a click takes one too.
class CompletionList : public QListWidget {
    Q_OBJECT
public:
    explicit CompletionList(PageEditor *editor);

    // Shows entries under (or, near the bottom, above) the caret, the first one current.
    void offer(const QList<CompletionEntry> &entries);
    const CompletionEntry *currentEntry() const;
    // Up, Down, Page Up and Page Down move the current entry.
    void step(int key);

signals:
    void entryClicked();

private:
    void place();

    PageEditor *m_editor;
    QList<CompletionEntry> m_entries;
};
