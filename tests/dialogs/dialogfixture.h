// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page dialogs over a workspace of documents, opened the way the commands open them, with
// the user played on each dialog's real widgets.
#include "dialogs/pagedialogs.h"
#include "keyboard.h"
#include "workspacefixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QToolBar>

class DialogFixture : public WorkspaceFixture {
protected:
    void open() {
        startUp();
        m_dialogs = new PageDialogs(*m_context, workspace(), commands(), m_host);
    }
    void close() { tearDown(); } // the dialogs' opener goes with the host window

    // The user on the next dialog opened: it is shown and play runs on it; the dialog's result
    // is what the user left it with (play closes it, usually with a button).
    void user(const std::function<void(QDialog &)> &play) {
        m_ui->dialogs << [play](QDialog &dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("the dialog was not shown");
            play(dialog);
            return dialog.result();
        };
    }

    template <typename W> static W *widget(const QDialog &dialog, const QString &name) {
        W *found = dialog.findChild<W *>(name);
        if (!found)
            qFatal("%s has no %s", qPrintable(dialog.objectName()), qPrintable(name));
        return found;
    }
    static void click(const QDialog &dialog, const QString &button) {
        QTest::mouseClick(widget<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    // Clicks into box and types text there, each key to the widget with the focus.
    static void type(const QDialog &dialog, const QString &box, const QString &text) {
        if (!Keyboard::focusOn(widget<QWidget>(dialog, box)))
            QTest::qFail(qPrintable(box + QStringLiteral(" did not take the focus")), __FILE__,
                         __LINE__);
        Keyboard::type(text);
    }
    // The one button of a dialog's picture toolbar.
    static QWidget *pictureButton(const QDialog &dialog, const QString &toolbar) {
        auto *bar = widget<QToolBar>(dialog, toolbar);
        return bar->widgetForAction(bar->actions().first());
    }
    static void browse(const QDialog &dialog, const QString &toolbar) {
        QTest::mouseClick(pictureButton(dialog, toolbar), Qt::LeftButton);
    }

    // A new document holding text, with length characters selected from start.
    frmEditor *newDocument(const QString &text = {}, int start = 0, int length = 0) {
        frmEditor *doc = fileNew();
        select(doc, text, start, length);
        return doc;
    }
    // A saved page page.html in the temporary folder, holding text, with a selection.
    frmEditor *savedPage(const QString &text = {}, int start = 0, int length = 0) {
        frmEditor *doc = documents().OpenFile(write(QStringLiteral("page.html"), {}));
        select(doc, text, start, length);
        return doc;
    }
    static void select(frmEditor *doc, const QString &text, int start, int length) {
        PageEditor *editor = doc->txtEditor();
        if (!text.isEmpty()) // an untouched document stays unchanged
            editor->setText(text);
        QTextCursor c = editor->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
    }
    // What the last error report put on the clipboard names as its procedure.
    QString reportedProcedure() const {
        const QString marker = QStringLiteral("   Procedure:   ");
        const qsizetype at = m_ui->clipboard.indexOf(marker);
        if (at < 0)
            return {};
        const qsizetype from = at + marker.size();
        return m_ui->clipboard.mid(from, m_ui->clipboard.indexOf(QLatin1Char('\r'), from) - from);
    }

    PageDialogs *m_dialogs = nullptr;
};
