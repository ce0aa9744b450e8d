// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/editormenu.h"

#include "documents/pageeditor.h"

#include <QMenu>

EditorMenu::EditorMenu(PageEditor *editor) : QObject(editor), m_editor(editor) {
    setObjectName(QStringLiteral("editorMenu"));
}

EditorMenu &EditorMenu::of(PageEditor *editor) {
    auto *menu = editor->findChild<EditorMenu *>(QString(), Qt::FindDirectChildrenOnly);
    return menu ? *menu : *new EditorMenu(editor);
}

void EditorMenu::addSection(Section section) {
    m_sections << std::move(section);
}

QMenu *EditorMenu::build(const QPoint &globalPos, const QList<QAction *> &commands) const {
    auto *menu = new QMenu(m_editor);
    menu->setObjectName(QStringLiteral("editorPopupMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint at = m_editor->viewport()->mapFromGlobal(globalPos);
    for (const Section &section : m_sections)
        section(*menu, at);
    if (!menu->isEmpty())
        menu->addSeparator();
    // The commands are shared with the menu bar, never owned here: closing this menu leaves
    // them where they are.
    menu->addActions(commands);
    return menu;
}
