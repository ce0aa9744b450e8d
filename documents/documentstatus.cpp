// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documentstatus.h"

#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "documents/workspace.h"

#include <QLabel>
#include <QStatusBar>

namespace {
QLabel *panel(QStatusBar *bar, const char *name) {
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(label);
    return label;
}
} // namespace

DocumentStatus::DocumentStatus(Workspace &workspace, QStatusBar *bar, QObject *parent)
    : QObject(parent), m_position(panel(bar, "stbPosition")), m_encoding(panel(bar, "stbEncoding")),
      m_lineEnds(panel(bar, "stbLineEnds")) {
    setObjectName(QStringLiteral("documentStatus"));
    connect(&workspace, &Workspace::activeChanged, this, &DocumentStatus::follow);
    follow(workspace.active());
}

void DocumentStatus::follow(FrmEditor *active) {
    if (m_active)
        m_active->txtEditor()->disconnect(this);
    m_active = active;
    if (active) {
        connect(active->txtEditor(), &QPlainTextEdit::cursorPositionChanged, this,
                &DocumentStatus::showPosition);
        // A page read into its window, or an edit that mixes its line ends.
        connect(active->txtEditor(), &QPlainTextEdit::textChanged, this, &DocumentStatus::refresh);
    }
    refresh();
}

void DocumentStatus::refresh() {
    for (QLabel *label : {m_position, m_encoding, m_lineEnds})
        label->setVisible(m_active != nullptr);
    if (!m_active)
        return;
    showPosition();
    m_encoding->setText(encodingName(m_active->format));
    m_lineEnds->setText(m_active->txtEditor()->hasMixedLineEnds()
                            ? QStringLiteral("mixed")
                            : lineEndName(m_active->format.lineEnd));
}

void DocumentStatus::showPosition() {
    const TxtEditor *editor = m_active->txtEditor();
    const QTextCursor cursor = editor->textCursor();
    m_position->setText(QStringLiteral("Line %1, Col %2")
                            .arg(editor->lineNumberOf(cursor.block()))
                            .arg(editor->columnOf(cursor.position())));
}
