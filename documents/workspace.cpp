// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/workspace.h"

#include "core/shell/layout.h"
#include "documents/documentarea.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStyle>

Workspace::Workspace(QObject *parent) : QObject(parent), m_area(new DocumentArea) {
    setObjectName(QStringLiteral("workspace"));
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        // A window that loses the focus to a dialog stays the current one; only when no
        // document is left (or none is current) is there no active document.
        emit activeChanged(active());
    });
}

Workspace::~Workspace() {
    // Placed in a window, the area goes with it; otherwise it is ours.
    if (m_area && !m_area->parent())
        delete m_area;
    else if (m_area)
        m_area->disconnect(this);
}

DocumentArea *Workspace::area() const {
    return m_area;
}

frmEditor *Workspace::createWindow(int number) {
    auto *window = new frmEditor(number);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/tollivane.svg")));
    m_table.set(number, window);
    m_area->addSubWindow(window);
    for (const AddOn &addOn : m_addOns)
        addOn(*window);
    emit windowCreated(window);
    return window;
}

void Workspace::show(frmEditor *window) {
    // A new window takes two thirds of the area, enough to work in, and leaves the others
    // in view. Each stands a title bar's height down and right of the one before, back at
    // the top left when the next step would leave the visible area.
    const QSize area = m_area->viewport()->size();
    if (area.width() > 300)
        window->resize(area * 2 / 3);
    const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    QPoint at = m_nextPlace;
    if (at.x() + window->width() > area.width() || at.y() + window->height() > area.height())
        at = QPoint(0, 0);
    window->move(at);
    m_nextPlace = at + QPoint(step, step);
    window->show();
    m_area->setActiveSubWindow(window);
    window->txtEditor()->setFocus();
}

void Workspace::activate(frmEditor *window) {
    if (window->isMinimized())
        window->showNormal();
    m_area->setActiveSubWindow(window);
    window->txtEditor()->setFocus();
}

frmEditor *Workspace::active() const {
    return qobject_cast<frmEditor *>(m_area->currentSubWindow());
}

PageEditor *Workspace::activeEditor() const {
    frmEditor *window = active();
    return window ? window->txtEditor() : nullptr;
}

void Workspace::focusActive() {
    if (frmEditor *window = active()) {
        window->setFocus();
        window->txtEditor()->setFocus();
    }
}

QList<frmEditor *> Workspace::windows() const {
    QList<frmEditor *> list;
    for (QMdiSubWindow *window : m_area->subWindowList())
        if (auto *document = qobject_cast<frmEditor *>(window))
            list << document;
    return list;
}

bool Workspace::closeAll() {
    for (frmEditor *window : windows())
        if (!window->close())
            return false;
    return true;
}

void Workspace::cascade() {
    m_area->cascadeSubWindows();
}

void Workspace::tile(Qt::Orientation stacking) {
    const QList<QMdiSubWindow *> list = m_area->subWindowList();
    const QRect area = m_area->viewport()->rect();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        list[i]->showNormal();
        list[i]->setGeometry(tileRect(area, n, i, stacking == Qt::Vertical));
    }
}

void Workspace::fillWindowMenu(QMenu *menu, QAction *after) {
    const QList<QAction *> entries = menu->actions();
    for (qsizetype i = entries.indexOf(after) + 1; i < entries.size(); ++i)
        delete entries[i];
    const QList<QMdiSubWindow *> list = m_area->subWindowList();
    after->setVisible(!list.isEmpty());
    auto *group = new QActionGroup(menu);
    for (qsizetype i = 0; i < list.size(); ++i) {
        QMdiSubWindow *window = list[i];
        auto *document = qobject_cast<frmEditor *>(window);
        QString caption = document ? document->caption() : window->windowTitle();
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = menu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption)
                                               : QStringLiteral("%1 %2").arg(i + 1).arg(caption));
        entry->setObjectName(QStringLiteral("windowListEntry"));
        entry->setCheckable(true);
        entry->setChecked(window == m_area->currentSubWindow());
        group->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, window] { m_area->setActiveSubWindow(window); });
    }
}

void Workspace::addEditorAddOn(AddOn addOn) {
    for (frmEditor *window : windows())
        addOn(*window);
    m_addOns << std::move(addOn);
}
