// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys as the keyboard sends them: to the widget that has the keyboard focus, the way a real
// key press arrives. A key sent straight to a chosen inner widget (an editable box's edit
// field, say) skips the widget that really receives it and hides the faults that lie there.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace Keyboard {

// The widget a key press goes to now; a test without one fails.
inline QWidget *focus() {
    QWidget *widget = QApplication::focusWidget();
    if (!widget)
        QTest::qFail("no widget has the keyboard focus", __FILE__, __LINE__);
    return widget;
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget *widget = focus())
        QTest::keyClick(widget, key, modifiers);
}

inline void press(char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget *widget = focus())
        QTest::keyClick(widget, key, modifiers);
}

inline void type(const QString &text) {
    if (QWidget *widget = focus())
        QTest::keyClicks(widget, text);
}

// Gives widget the keyboard focus as a click on it would (its window made active first) and
// waits until the focus is there: on the widget, or on the widget it hands the focus to.
inline bool focusOn(QWidget *widget) {
    QWidget *window = widget->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    widget->setFocus(Qt::MouseFocusReason);
    QWidget *target = widget;
    while (target->focusProxy())
        target = target->focusProxy();
    return QTest::qWaitFor([target] { return QApplication::focusWidget() == target; });
}

// Makes window the active one, as a click on its title would, and waits until the widget it
// gives the focus to has it: the keys that follow go where the window itself sends them.
inline bool focusIn(QWidget *window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    return QTest::qWaitFor([window] {
        const QWidget *widget = QApplication::focusWidget();
        return widget && widget->window() == window;
    });
}

} // namespace Keyboard
