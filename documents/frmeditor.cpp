// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/frmeditor.h"

#include "documents/pageeditor.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextDocument>
#include <optional>
#include <utility>

frmEditor::frmEditor(int number, QWidget *parent)
    : QMdiSubWindow(parent), m_editor(new PageEditor), m_column(new QVBoxLayout), m_number(number) {
    setObjectName(QStringLiteral("frmEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget;
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_editor, 1);
    content->setLayout(m_column);
    setWidget(content);
    content->setFocusProxy(m_editor); // activating the window puts the focus in the editor
    // The window's own menu carries standard shortcuts (Ctrl+F4, Ctrl+W) that would make the
    // File menu's Close ambiguous while the editor has the focus; the File menu owns them.
    for (QAction *action : systemMenu()->actions())
        action->setShortcuts({});
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &frmEditor::followDocument);
}

void frmEditor::setCaption(const QString &caption) {
    m_caption = caption;
    showTitle();
}

void frmEditor::showTitle() {
    QString title = QString(m_caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (IsDirty)
        title += QLatin1Char('*');
    setWindowTitle(title);
}

void frmEditor::markWritten(bool changed) {
    QTextDocument *doc = m_editor->document();
    {
        // Heard by no one: the mark turns below, once. Made modified afresh, the document
        // forgets which step of its undo history the file holds.
        const QSignalBlocker quiet(doc);
        doc->setModified(false);
        if (changed)
            doc->setModified(true);
    }
    followDocument(changed);
}

void frmEditor::followDocument(bool changed) {
    if (changed == IsDirty.m_value)
        return;
    IsDirty.m_value = changed;
    showTitle();
    emit dirtyChanged(changed);
}

LineSource frmEditor::lines() const {
    return [this](const LineSink &sink) { m_editor->forEachLine(format.lineEnd, sink); };
}

LineSource frmEditor::fileLines() const {
    return [this](const LineSink &sink) {
        // An empty line waits until another comes: an empty last line after others stands for
        // the break the text ends with, which the line before has written already.
        int count = 0;
        std::optional<PageFormat::LineEnd> held;
        m_editor->forEachLine(format.lineEnd, [&](QStringView line, PageFormat::LineEnd end) {
            if (held)
                sink(QStringView(), *std::exchange(held, std::nullopt));
            ++count;
            if (line.isEmpty())
                held = end;
            else
                sink(line, end);
        });
        if (held && count == 1)
            sink(QStringView(), *held); // an empty page is one line break
    };
}

void frmEditor::addBar(QWidget *bar) {
    m_column->addWidget(bar);
}

void frmEditor::closeEvent(QCloseEvent *event) {
    if (m_closeRequest && !m_closeRequest(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
