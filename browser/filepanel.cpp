#include "browser/filepanel.h"

#include "core/shell/layout.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>

namespace {
template <typename Control> Control *named(const char *name) {
    auto *control = new Control;
    control->setObjectName(QLatin1String(name));
    return control;
}
} // namespace

FilePanel::FilePanel(QWidget *parent)
    : TwipsPanel(QStringLiteral("panFileControl"), parent),
      m_drvDrive(named<QComboBox>("drvDrive")), m_dirDirectory(named<QListWidget>("dirDirectory")),
      m_filFile(named<QListWidget>("filFile")), m_cboFileMask(named<QComboBox>("cboFileMask")),
      m_picTollivane(named<QLabel>("picTollivane")), m_width(MainLayout::FilePanelWidth) {
    setMaximumWidth(toPixels(m_width));
    place(m_drvDrive, 0, 0, m_width, 315);
    place(m_dirDirectory, 0, 360, m_width, 1155);
    place(m_filFile, 0, 1560, m_width, 1995);
    place(m_cboFileMask, 0, 3600, m_width, 315);
    const char *masks[] = {"All Files: (*.*)", "HTML Files: (*.htm;  *.html)",
                           "Images: (*.gif; *jpg)", "Sounds: (*.wav; *.mid; *.au)",
                           "Video: (*.avi; *.mov; *.mpg)"};
    for (int i = 0; i < 5; ++i)
        m_cboFileMask->addItem(QLatin1String(masks[i]), i);
    const int logo = toPixels(MainLayout::LogoSize);
    m_picTollivane->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(logo, logo));
    place(m_picTollivane, (m_width - MainLayout::LogoSize) / 2.0, MainLayout::LogoTop,
          MainLayout::LogoSize, MainLayout::LogoSize);
}

void FilePanel::setPanelWidth(int width, double logoLeft) {
    m_width = width;
    // The width the panel asks for, not one it insists on: a fixed width would become part of
    // the main window's minimum and could push the window past the screen.
    setMaximumWidth(toPixels(width));
    updateGeometry();
    for (QWidget *control :
         {static_cast<QWidget *>(m_drvDrive), static_cast<QWidget *>(m_dirDirectory),
          static_cast<QWidget *>(m_filFile), static_cast<QWidget *>(m_cboFileMask)})
        setWidth(control, width);
    setLeft(m_picTollivane, logoLeft);
}

QSize FilePanel::sizeHint() const {
    return {toPixels(m_width), TwipsPanel::sizeHint().height()};
}
