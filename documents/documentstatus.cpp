// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documentstatus.h"

#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

namespace {
// Long enough to read a sentence; the message then gives the panels back.
constexpr int NoticeTime = 15000;

// Makes one sunken panel for the bar and names it so it can be found by object name. Qt keeps a
// permanent widget at the right end of the bar and does not cover it with a temporary message.
QLabel *panel(QStatusBar *bar, const char *name) {
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(label);
    return label;
}
} // namespace

// Members are set up in the order they are declared, which is also the order of this list. The
// panels therefore stand left to right as problems, position, encoding and line ends.
DocumentStatus::DocumentStatus(Workspace &workspace, QStatusBar *bar, QObject *parent)
    : QObject(parent), m_problems(panel(bar, "problemsLabel")),
      m_position(panel(bar, "positionLabel")), m_encoding(panel(bar, "encodingLabel")),
      m_lineEnds(panel(bar, "lineEndsLabel")) {
    setObjectName(QStringLiteral("documentStatus"));
    // Only the encoding and line-end panels are clickable. The tool tip for each is picked by
    // which label is being set up.
    for (QLabel *label : {m_encoding, m_lineEnds}) {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(label == m_encoding ? tr("Reopen or save in another encoding")
                                              : tr("Save with other line ends"));
    }
    // Hidden until setProblemSummary gives it non-empty text. The event filter still turns a click
    // on it into problemsClicked.
    m_problems->setVisible(false);
    m_problems->installEventFilter(this);
    m_problems->setCursor(Qt::PointingHandCursor);
    connect(&workspace, &Workspace::activeChanged, this, &DocumentStatus::follow);
    // A workspace notice shows on the bar for NoticeTime milliseconds, then clears by itself.
    connect(&workspace, &Workspace::notice, bar,
            [bar](const QString &text) { bar->showMessage(text, NoticeTime); });
    // Makes the panels match whichever window is already active when the bar is built.
    follow(workspace.active());
}

void DocumentStatus::follow(frmEditor *active) {
    // Drops every connection from the previous editor to this object, so that page's caret and
    // edits stop moving the panels. m_active is a QPointer, so a window that has been closed reads
    // as null and is skipped here.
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
    // With no active page, only the problems panel can stay visible.
    for (QLabel *label : {m_position, m_encoding, m_lineEnds})
        label->setVisible(m_active != nullptr);
    if (!m_active)
        return;
    showPosition();
    m_encoding->setText(encodingName(m_active->format));
    // An editor that reports mixed line ends shows "mixed" rather than the line end in the page's
    // format.
    m_lineEnds->setText(m_active->txtEditor()->hasMixedLineEnds()
                            ? tr("mixed")
                            : lineEndName(m_active->format.lineEnd));
}

void DocumentStatus::setProblemSummary(const QString &text, const QString &toolTip) {
    m_problems->setText(text);
    m_problems->setToolTip(toolTip);
    m_problems->setVisible(!text.isEmpty());
}

void DocumentStatus::showPosition() {
    // Only reached with a page present: refresh returns first when there is none, and the caret
    // signal comes only from the active page's editor.
    const PageEditor *editor = m_active->txtEditor();
    const QTextCursor cursor = editor->textCursor();
    m_position->setText(tr("Line %1, Col %2")
                            .arg(editor->lineNumberOf(cursor.block()))
                            .arg(editor->columnOf(cursor.position())));
}

bool DocumentStatus::eventFilter(QObject *watched, QEvent *event) {
    // Only labels have this filter installed, so the cast holds. A panel's top-left corner, in
    // screen coordinates, is where the pop-up for that click opens.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *label = static_cast<QLabel *>(watched);
        const QPoint at = label->mapToGlobal(QPoint(0, 0));
        if (watched == m_encoding)
            emit encodingClicked(at);
        else if (watched == m_lineEnds)
            emit lineEndsClicked(at);
        else if (watched == m_problems)
            emit problemsClicked();
    }
    // The release is passed on, not swallowed, so the label still gets its own handling.
    return QObject::eventFilter(watched, event);
}
