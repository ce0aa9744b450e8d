// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class frmEditor;
class QLabel;
class QStatusBar;
class Workspace;

// The status bar's account of the active page: where the caret stands (line and column as
// the user counts them), the page's encoding and its line ends. Read from the editor's own
// bookkeeping, never by scanning the page.
class DocumentStatus : public QObject {
    Q_OBJECT
public:
    DocumentStatus(Workspace &workspace, QStatusBar *bar, QObject *parent = nullptr);

    // Reads the active page again (after a save changed its format, say).
    void refresh();
    // What a check of the active page found ("2 errors, 1 warning"), worded by whoever checks
    // pages, with a tool tip; empty hides it.
    void setProblemSummary(const QString &text, const QString &toolTip);

signals:
    // The encoding or the line ends were clicked, at a place on the screen.
    void encodingClicked(const QPoint &at);
    void lineEndsClicked(const QPoint &at);
    void problemsClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(frmEditor *active);
    void showPosition();

    QPointer<frmEditor> m_active;
    QLabel *m_problems;
    QLabel *m_position;
    QLabel *m_encoding;
    QLabel *m_lineEnds;
};
