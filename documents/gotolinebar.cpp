// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/gotolinebar.h"

#include "core/documents/lineplace.h"
#include "documents/pageeditor.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Builds the field, a "Go to line:" caption and a note label in one row, then hides the bar until
// open() is called.
GoToLineBar::GoToLineBar(PageEditor *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_lineEdit(new QLineEdit), m_noteLabel(new QLabel) {
    setObjectName(QStringLiteral("goToLineBar"));
    m_lineEdit->setObjectName(QStringLiteral("goToLineEdit"));
    m_lineEdit->setPlaceholderText(tr("line or line:column"));
    m_lineEdit->setMaximumWidth(fontMetrics().averageCharWidth() * 20);
    m_noteLabel->setObjectName(QStringLiteral("goToLineNoteLabel"));
    auto *caption = new QLabel(tr("&Go to line:"));
    // The caption's "&Go" mnemonic moves the keyboard to the field through this buddy.
    caption->setBuddy(m_lineEdit);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(caption);
    row->addWidget(m_lineEdit);
    row->addWidget(m_noteLabel, 1);
    // Enter and Escape in the field are caught here before the line edit acts on them.
    m_lineEdit->installEventFilter(this);
    setFocusProxy(m_lineEdit);
    hide();
}

void GoToLineBar::open() {
    m_noteLabel->clear();
    // The field is filled with the caret's line and selected, so typing a new number replaces it.
    m_lineEdit->setText(QString::number(m_editor->lineNumberOf(m_editor->textCursor().block())));
    m_lineEdit->selectAll();
    show();
    m_lineEdit->setFocus(Qt::OtherFocusReason);
}

bool GoToLineBar::go() {
    const auto place = parseLinePlace(m_lineEdit->text());
    // The note shows until the next open() clears it, and the bar stays up.
    if (!place) {
        m_noteLabel->setText(tr("Type a line number, or line:column."));
        return false;
    }
    QTextCursor cursor = m_editor->textCursor();
    // setPosition moves the anchor too, so any selection in the editor is dropped.
    cursor.setPosition(m_editor->positionOfLine(place->line, place->column));
    m_editor->setTextCursor(cursor);
    m_editor->centerCursor();
    closeBar();
    return true;
}

void GoToLineBar::closeBar() {
    hide();
    m_editor->setFocus(Qt::OtherFocusReason);
}

bool GoToLineBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_lineEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A false result leaves the bar open with its note; the key is consumed either way.
            go();
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeBar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
