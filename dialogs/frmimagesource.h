// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct AppContext;
class QLineEdit;
class QScrollBar;
class Workspace;

// The image source dialog: one image tag from an image file, a border of 0 to 10 and an
// optional alternative text, written at the caret of the active document.
class frmImageSource : public QDialog {
    Q_OBJECT
public:
    frmImageSource(AppContext &context, Workspace &workspace, QWidget *parent = nullptr);

    // Asks for the image file and puts its path into the image box.
    void SelectImage();
    // Writes "<IMG SRC=... ALT=... BORDER=...>" in place of the selection.
    void InsertImageSource();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkBorderText(const QString &text);

    AppContext &m_context;
    Workspace &m_workspace;
    QLineEdit *m_txtImage;
    QLineEdit *m_txtBorder;
    QScrollBar *m_scbBorder;
    QLineEdit *m_txtAltText;
};
