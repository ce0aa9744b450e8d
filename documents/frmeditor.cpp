#include "documents/frmeditor.h"

#include "documents/txteditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

FrmEditor::FrmEditor(int number, QWidget *parent)
    : QMdiSubWindow(parent), m_editor(new TxtEditor), m_number(number) {
    setObjectName(QStringLiteral("frmEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_editor);
    // The window's own menu carries standard shortcuts (Ctrl+F4, Ctrl+W) that would make the
    // File menu's Close ambiguous while the editor has the focus; the File menu owns them.
    for (QAction *action : systemMenu()->actions())
        action->setShortcuts({});
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { IsDirty = true; });
}

void FrmEditor::setCaption(const QString &caption) {
    m_caption = caption;
    setWindowTitle(QString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void FrmEditor::closeEvent(QCloseEvent *event) {
    if (m_closeRequest && !m_closeRequest(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
