// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

struct AppContext;
class ColorPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class Workspace;

// Quick Start: a page skeleton (HTML, HEAD, TITLE and BODY with the chosen colours and
// background) written into the active document when Cool is pressed.
class frmQuickStart : public QDialog {
    Q_OBJECT
public:
    frmQuickStart(AppContext &context, Workspace &workspace, QWidget *parent = nullptr);

    // Asks for the background image and puts its path into the image box.
    void DialogOpen();
    // Writes the skeleton in place of the active document's selection, the caret on the
    // empty line in the middle of the body.
    void QuickStart();
    // One step of the sample link's cycle: four ticks in the Link colour, one in the Visited
    // Link colour.
    void Timer1_Timer();

    ColorPanel *cmdColor(int index) const { return m_cmdColor.at(index); }

private:
    void cmdColor_Click(int index);

    AppContext &m_context;
    Workspace &m_workspace;
    QLineEdit *m_txtTitle;
    QLineEdit *m_txtBackgroundImage;
    QCheckBox *m_chkShowBoth;
    std::array<ColorPanel *, 4> m_cmdColor{};
    QLabel *m_lblBackground;
    QLabel *m_lblText;
    QLabel *m_lblLink;
    QTimer *m_timer1;
};
