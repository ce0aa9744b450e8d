#pragma once

#include "shell/twipspanel.h"

class QComboBox;
class QLabel;
class QListWidget;

// The file panel on the left of the main window: the drive box, the folder list, the file
// list, the file-type box and the program's logo below them, placed in twips.
class FilePanel : public TwipsPanel {
    Q_OBJECT
public:
    explicit FilePanel(QWidget *parent = nullptr);

    QComboBox *drvDrive() const { return m_drvDrive; }
    QListWidget *dirDirectory() const { return m_dirDirectory; }
    QListWidget *filFile() const { return m_filFile; }
    QComboBox *cboFileMask() const { return m_cboFileMask; }
    QLabel *picTollivane() const { return m_picTollivane; }

    // The panel's width in twips; the lists follow it and the logo stands at logoLeft.
    int panelWidth() const { return m_width; }
    void setPanelWidth(int width, double logoLeft);

    QSize sizeHint() const override;

private:
    QComboBox *m_drvDrive;
    QListWidget *m_dirDirectory;
    QListWidget *m_filFile;
    QComboBox *m_cboFileMask;
    QLabel *m_picTollivane;
    int m_width;
};
