// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/documenttable.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class DocumentArea;
class frmEditor;
class PageEditor;
class QAction;
class QMenu;

// The document windows over the document area: makes, shows, lists, arranges and closes
// them, numbers them through the document table, and says which one is active. Subsystems
// that work on documents take it by reference and hear of new windows through its signals.
class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    // The area the windows live in, for the main window to place.
    DocumentArea *area() const;
    DocumentTable &table() { return m_table; }

    // A new window for document number n, in the area but not shown yet, with every add-on.
    frmEditor *createWindow(int number);
    // Shows window and makes it the active one, with the focus in its editor.
    void show(frmEditor *window);

    // Makes window, already shown, the active one, with the focus in its editor; a minimised
    // window comes back as it was.
    void activate(frmEditor *window);

    frmEditor *active() const;
    // The active window's editor, or none.
    PageEditor *activeEditor() const;
    // Gives the keyboard back to the active window's editor (a toolbar, a box or a tool window
    // had it).
    void focusActive();
    QList<frmEditor *> windows() const;
    // Closes every window through its close handling; false when one of them refused.
    bool closeAll();

    void cascade();
    // Vertical stacking puts the windows one above the other at full width (Tile
    // Horizontally), horizontal stacking side by side (Tile Vertically).
    void tile(Qt::Orientation stacking);
    // Lists the windows in menu below after, the active one checked; choosing one activates it.
    void fillWindowMenu(QMenu *menu, QAction *after);

    // Something every document window gets when it is made (a margin, a highlighter, a find
    // bar): run now for the windows that exist and for each new one.
    using AddOn = std::function<void(frmEditor &)>;
    void addEditorAddOn(AddOn addOn);

    // Tells the user something worth a glance that needs no answer (in the status bar).
    void notify(const QString &text) { emit notice(text); }

signals:
    void notice(const QString &text);
    // The active window changed; none when the last one closed.
    void activeChanged(frmEditor *active);
    void windowCreated(frmEditor *window);

private:
    QPointer<DocumentArea> m_area;
    DocumentTable m_table;
    QPoint m_nextPlace; // where the next new window goes
    QList<AddOn> m_addOns;
};
