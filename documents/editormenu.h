// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class PageEditor;
class QAction;
class QMenu;
class QPoint;

// The editor's pop-up menu: the commands (the Edit menu's entries) below what add-ons offer for
// the place clicked, such as a misspelt word's suggestions. An add-on adds its section once and
// is asked again each time the menu opens, so what it offers is always for the text as it is.
class EditorMenu : public QObject {
    Q_OBJECT
public:
    // The editor's menu sections, made on first use.
    static EditorMenu &of(PageEditor *editor);

    // Adds the entries for a click at viewportPos (in the editor's viewport) to menu, or none.
    using Section = std::function<void(QMenu &menu, const QPoint &viewportPos)>;
    void addSection(Section section);

    // A new menu for a click at globalPos, which deletes itself once closed: each section's
    // entries, then, after a separator where sections gave any, the commands.
    QMenu *build(const QPoint &globalPos, const QList<QAction *> &commands) const;

private:
    explicit EditorMenu(PageEditor *editor);

    PageEditor *m_editor;
    QList<Section> m_sections;
};
