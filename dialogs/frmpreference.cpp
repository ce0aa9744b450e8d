// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmpreference.h"

#include "core/dialogs/filters.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "dialogs/dialogframe.h"
#include "documents/documentarea.h"
#include "documents/workspace.h"
#include "shell/preferencepages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace {
// Any nonzero setting value counts as checked; for example, a setting of 2 gives a checked box.
QCheckBox *checkBox(const QString &name, const QString &text, int state) {
    auto *box = new QCheckBox(text);
    box->setObjectName(name);
    box->setChecked(state != 0);
    return box;
}

// The suffixes of every picture format that can be read here.
QStringList readableSuffixes() {
    // Each format name that the image reader supports is used as a file suffix, for example "png".
    QStringList suffixes;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format);
    return suffixes;
}
} // namespace

// The check boxes are created and set from the settings in the initializer list. pages may be
// null, and then only the Browser and Editor tabs exist.
frmPreference::frmPreference(AppContext &context, Workspace &workspace, QWidget *parent,
                             const PreferencePages *pages)
    : QDialog(parent), m_context(context), m_workspace(workspace), m_tabPreference(new QTabWidget),
      m_txtWebBrowser(new QLineEdit),
      m_chkAutoSave(checkBox(QStringLiteral("chkAutoSave"), tr("Auto save page when testing"),
                             context.settings.giAutoSave)),
      m_txtImage(new QLineEdit), m_txtColor(new QLineEdit),
      m_chkShowColorOnly(checkBox(QStringLiteral("chkShowColorOnly"), tr("&Editor color only"),
                                  context.settings.giShowColorOnly)),
      m_chkDefaultImage(checkBox(QStringLiteral("chkDefaultImage"), tr("&Default image"),
                                 context.settings.giDefaultImage)) {
    setObjectName(QStringLiteral("frmPreference"));
    setWindowTitle(tr("Preferences"));
    // The settings are only read here. Only SetGlobal writes them back, so No Way leaves them
    // unchanged.
    const SettingsRecord &s = context.settings;
    const int chars = fontMetrics().averageCharWidth();

    // Browser
    m_txtWebBrowser->setObjectName(QStringLiteral("txtWebBrowser"));
    m_txtWebBrowser->setText(s.gsBrowserPath);
    m_txtWebBrowser->setMinimumWidth(chars * 40);
    QToolBar *tooWebBrowser =
        pictureButton(QStringLiteral("tooWebBrowser"), QStringLiteral(":/icons/open.svg"),
                      tr("Browse for the web browser"));
    connect(tooWebBrowser, &QToolBar::actionTriggered, this, &frmPreference::SelectWebBrowser);
    auto *browser = new QFrame;
    // The object names give the tab pages their index, so tests can find them.
    browser->setObjectName(QStringLiteral("panPreference(0)"));
    auto *browserGrid = new QGridLayout(browser);
    browserGrid->addWidget(
        captionFor(QStringLiteral("webBrowserLabel"), tr("&Web Browser"), m_txtWebBrowser), 0, 0, 1,
        2);
    browserGrid->addWidget(m_txtWebBrowser, 1, 0);
    browserGrid->addWidget(tooWebBrowser, 1, 1);
    browserGrid->addWidget(m_chkAutoSave, 2, 0, 1, 2, Qt::AlignLeft);
    // A stretching empty row below the controls keeps them packed at the top of the tab.
    browserGrid->setRowStretch(3, 1);

    // Editor
    m_txtImage->setObjectName(QStringLiteral("txtImage"));
    m_txtImage->setText(s.gsImage);
    QToolBar *tooBackground =
        pictureButton(QStringLiteral("tooBackground"), QStringLiteral(":/icons/open.svg"),
                      tr("Browse for the background picture"));
    connect(tooBackground, &QToolBar::actionTriggered, this, &frmPreference::SelectBackground);
    // The colour box shows the colour and takes no typing; its button changes it.
    m_txtColor->setObjectName(QStringLiteral("txtColor"));
    // Disabled so that it takes no typing. setRoleColor sets every state, so the disabled box
    // still shows the colour.
    m_txtColor->setEnabled(false);
    m_txtColor->setFixedWidth(chars * 12);
    // The stored colour is signed. It is cast to quint32 here, and setBackColor masks it.
    setBackColor(quint32(s.glBackColor));
    QToolBar *tooColor =
        pictureButton(QStringLiteral("tooColor"), QStringLiteral(":/icons/palette.svg"),
                      tr("Choose the background colour"));
    connect(tooColor, &QToolBar::actionTriggered, this, &frmPreference::SelectColor);
    auto *editor = new QFrame;
    editor->setObjectName(QStringLiteral("panPreference(1)"));
    auto *editorGrid = new QGridLayout(editor);
    editorGrid->addWidget(
        captionFor(QStringLiteral("imageLabel"), tr("Editor Background &Image"), m_txtImage), 0, 0,
        1, 3);
    editorGrid->addWidget(m_txtImage, 1, 0, 1, 2);
    editorGrid->addWidget(tooBackground, 1, 2);
    // The caption's access key goes to the colour button, because the colour box cannot take
    // focus.
    editorGrid->addWidget(captionFor(QStringLiteral("colorLabel"), tr("Editor Background Co&lor"),
                                     buttonOf(tooColor)),
                          2, 0, 1, 3);
    editorGrid->addWidget(m_txtColor, 3, 0);
    editorGrid->addWidget(tooColor, 3, 1, Qt::AlignLeft);
    editorGrid->addWidget(m_chkShowColorOnly, 4, 0, 1, 3, Qt::AlignLeft);
    editorGrid->addWidget(m_chkDefaultImage, 5, 0, 1, 3, Qt::AlignLeft);
    editorGrid->setColumnStretch(1, 1);

    m_tabPreference->setObjectName(QStringLiteral("tabPreference"));
    m_tabPreference->addTab(browser, tr("Browser"));
    m_tabPreference->addTab(editor, tr("Editor"));
    // Each page is made once for each dialog. Its pointer is kept so that Cool can call apply on
    // it; the tab widget becomes its parent.
    if (pages) {
        for (const PreferencePages::Entry &entry : pages->entries()) {
            PreferencePage *page = entry.make();
            m_pages << page;
            m_tabPreference->addTab(page, entry.title);
        }
    }
    // The dialog always opens on the Browser tab.
    m_tabPreference->setCurrentIndex(0);

    QPushButton *cmdUseThese = commandButton(QStringLiteral("cmdUseThese"), tr("&Cool"));
    QPushButton *cmdCancel = commandButton(QStringLiteral("cmdCancel"), tr("&No Way"));
    cmdUseThese->setDefault(true);
    // The other pages apply their values first, then this dialog's own settings are copied and the
    // background is applied, then the dialog closes.
    connect(cmdUseThese, &QPushButton::clicked, this, [this] {
        for (PreferencePage *page : std::as_const(m_pages))
            page->apply();
        SetGlobal();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUseThese);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabPreference);
    layout->addLayout(buttons);

    // The tab bar comes first, followed by the controls of both tabs in the order they appear.
    tabChain({m_tabPreference, m_txtWebBrowser, buttonOf(tooWebBrowser), m_chkAutoSave, m_txtImage,
              buttonOf(tooBackground), buttonOf(tooColor), m_chkShowColorOnly, m_chkDefaultImage,
              cmdUseThese, cmdCancel});

    // With no close box, the dialog closes only through Cool or No Way.
    makeFixedDialog(this, context, CloseBox::None);
}

void frmPreference::setBackColor(quint32 color) {
    // Only the low 24 bits are kept; for example, 0xFF123456 becomes 0x00123456, which fits the
    // 0x00BBGGRR form.
    m_backColor = color & 0x00FFFFFFu;
    setRoleColor(m_txtColor, QPalette::Base, m_backColor);
}

void frmPreference::SelectWebBrowser() {
    // An empty string is passed to startFolder, so the start folder is whatever the common dialog
    // picks for that.
    chooseFileInto(m_context, QStringLiteral("SelectWebBrowser"),
                   {tr("Select your favorite browser [Netscape rules]"), browserFilter(),
                    m_context.dlgCommon.startFolder(QString())},
                   m_txtWebBrowser);
}

void frmPreference::SelectBackground() {
    chooseFileInto(m_context, QStringLiteral("SelectBackground"),
                   {tr("Select a cool background"), backgroundFilter(readableSuffixes()),
                    m_context.dlgCommon.startFolder(QString())},
                   m_txtImage);
}

void frmPreference::SelectColor() {
    runProcedure(m_context.services, QStringLiteral("SelectColor"), [&](Procedure &p) {
        p.step([&] {
            // If ShowColor throws, for example on Cancel, setBackColor is not reached in this
            // step, and the colour box keeps its colour.
            m_context.dlgCommon.ShowColor();
            setBackColor(m_context.dlgCommon.Color);
        });
    });
}

void frmPreference::SetGlobal() {
    runProcedure(m_context.services, QStringLiteral("SetGlobal"), [&](Procedure &p) {
        // Each setting is copied in its own step, and SetPreference comes last so the document
        // area reads the new values.
        SettingsRecord &s = m_context.settings;
        p.step([&] { s.gsBrowserPath = m_txtWebBrowser->text(); });
        // Check boxes are stored as 1 or 0.
        p.step([&] { s.giAutoSave = m_chkAutoSave->isChecked() ? 1 : 0; });
        p.step([&] { s.giDefaultImage = m_chkDefaultImage->isChecked() ? 1 : 0; });
        p.step([&] { s.giShowColorOnly = m_chkShowColorOnly->isChecked() ? 1 : 0; });
        // Converted back to the signed form the setting is stored in.
        p.step([&] { s.glBackColor = qint32(m_backColor); });
        p.step([&] { s.gsImage = m_txtImage->text(); });
        p.step([&] { SetPreference(); });
    });
}

void frmPreference::SetPreference() {
    // The document area reads what it shows from the settings held in the context.
    m_workspace.area()->SetPreference(m_context);
}
