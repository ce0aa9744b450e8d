// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct AppContext;
class PreferencePage;
class PreferencePages;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class Workspace;

// The preferences: the web browser and saving before a test on "Browser", the document
// area's background on "Editor", then the pages of other subsystems. Cool takes the values of
// every page and applies the background; No Way forgets every change.
class frmPreference : public QDialog {
    Q_OBJECT
public:
    // pages: the pages of other subsystems, shown after the two of its own.
    frmPreference(AppContext &context, Workspace &workspace, QWidget *parent = nullptr,
                  const PreferencePages *pages = nullptr);

    // Asks for the web browser program and puts its path into the browser box.
    void SelectWebBrowser();
    // Copies the controls into the settings, then applies the background (SetPreference).
    void SetGlobal();
    // Applies the background settings to the document area.
    void SetPreference();

    // The colour the colour box shows, 0x00BBGGRR.
    quint32 backColor() const { return m_backColor; }

private:
    void SelectBackground();
    void SelectColor();
    void setBackColor(quint32 color);

    AppContext &m_context;
    Workspace &m_workspace;
    QTabWidget *m_tabPreference;
    QLineEdit *m_txtWebBrowser;
    QCheckBox *m_chkAutoSave;
    QLineEdit *m_txtImage;
    QLineEdit *m_txtColor;
    QCheckBox *m_chkShowColorOnly;
    QCheckBox *m_chkDefaultImage;
    quint32 m_backColor = 0;
    QList<PreferencePage *> m_pages;
};
