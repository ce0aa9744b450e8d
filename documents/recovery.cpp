// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/recovery.h"

#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"

Recovery::Recovery(Documents &documents, RecoveryStore &store, QObject *parent)
    : QObject(parent), m_documents(documents), m_store(store) {
    setObjectName(QStringLiteral("recovery"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::writeChanged);
    documents.workspace().addEditorAddOn([this](frmEditor &window) { follow(window); });
}

void Recovery::follow(frmEditor &window) {
    frmEditor *w = &window;
    const int key = window.tag().toInt();
    connect(window.txtEditor(), &QPlainTextEdit::textChanged, this, [this, w] { changed(w); });
    connect(&window, &frmEditor::dirtyChanged, this, [this, w, key](bool dirty) {
        if (dirty) {
            changed(w); // also a page whose file went away
        } else {
            m_pending.remove(w);
            m_store.remove(key);
        }
    });
    connect(&window, &QObject::destroyed, this, [this, w, key] {
        m_pending.remove(w);
        m_store.remove(key);
    });
    if (window.IsDirty)
        changed(w);
}

void Recovery::changed(frmEditor *window) {
    m_pending.insert(window);
    if (!m_timer.isActive())
        m_timer.start();
}

bool Recovery::writeChanged() {
    bool all = true;
    const QSet<frmEditor *> pending = std::exchange(m_pending, {});
    for (frmEditor *window : pending) {
        if (!window->IsDirty)
            continue;
        RecoveredPage page;
        page.path = window->IsNew ? QString() : window->caption();
        page.format = window->format;
        page.stamp = m_documents.fileStampOf(window);
        if (!m_store.write(window->tag().toInt(), page, window->lines())) {
            all = false;
            changed(window); // tried again later (a full disk may have room by then)
        }
    }
    return all;
}

void Recovery::restore(const std::vector<RecoveredPage> &pages, const QList<int> &chosen) {
    for (const int i : chosen)
        if (i >= 0 && std::size_t(i) < pages.size())
            m_documents.RestorePage(pages[std::size_t(i)]);
    // This run's copies first: the old ones go only once the pages are safe again.
    if (writeChanged())
        m_store.discardLeftovers();
    else
        m_store.keepLeftovers();
}
