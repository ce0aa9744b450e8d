// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/twipspanel.h"

#include <QRectF>

class Services;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QTreeView;
class RootOnlyModel;

// The file panel on the left of the main window: the drive box (the file system's roots),
// the folder tree, the file list through the file-type box, and the program's logo below
// them, placed in twips. The folders and files come from Qt's file system model, which reads
// them on a thread of its own, so a folder of many thousand files never stops the window.
// A press on the file list and a double-click on a file are reported by signals: what
// becomes of the file is not the panel's business.
class FilePanel : public TwipsPanel {
    Q_OBJECT
public:
    explicit FilePanel(Services &services, QWidget *parent = nullptr);

    QComboBox *drvDrive() const { return m_drvDrive; }
    QTreeView *dirDirectory() const { return m_dirDirectory; }
    QListView *filFile() const { return m_filFile; }
    QComboBox *cboFileMask() const { return m_cboFileMask; }
    QLabel *picTollivane() const { return m_picTollivane; }

    // The roots the drive box offers, "/" first; the drive box keeps its current root when
    // the new list holds it.
    void setRoots(const QStringList &roots);
    // The mounted volumes that can be listed, "/" first, then the user's home folder.
    static QStringList fileSystemRoots();

    // The drive box's root. Choosing another one (also from here) runs drvDrive_Change.
    QString drive() const;
    void setDrive(const QString &root);
    // The folder tree's folder. Setting it throws Device unavailable (68) for a folder that
    // cannot be listed; otherwise the tree shows it and dirDirectory_Change runs.
    QString directoryPath() const { return m_directoryPath; }
    void setDirectoryPath(const QString &path);
    // The file list's folder; setting it throws Path/File access error (75) for a folder
    // that cannot be listed, and leaves the list as it was.
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    // The file list's patterns, ";" between them ("*.htm;*.html").
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    // The selected file's name without folder; empty when none is selected.
    QString fileName() const;
    // The selected file's full path: one '/' between folder and name.
    QString filePathOfSelection() const;
    // Where the file list stands in the panel, in twips.
    QRectF fileListPlace() const;

    // The panel's width in twips; the lists follow it and the logo stands at logoLeft.
    int panelWidth() const { return m_width; }
    void setPanelWidth(int width, double logoLeft);

    QSize sizeHint() const override;
    void drvDrive_Change();
    void dirDirectory_Change();
    void cboFileMask_Click();

signals:
    // A mouse button went down over the file list, y twips below its top; the file under
    // the pointer is selected by then.
    void filFile_MouseDown(double y);
    void filFile_DblClick();
    // The press on a file became a drag: the pointer moved far enough with the button down.
    void fileDragStarted();

private:
    void showFolder(const QString &path);
    void folderChosen(const QModelIndex &current);

    Services &m_services;
    QComboBox *m_drvDrive;
    QTreeView *m_dirDirectory;
    QListView *m_filFile;
    QComboBox *m_cboFileMask;
    QLabel *m_picTollivane;
    QFileSystemModel *m_folders;
    RootOnlyModel *m_folderTree;
    QFileSystemModel *m_files;
    QString m_directoryPath;
    QString m_filePath;
    QString m_pattern = QStringLiteral("*.*");
    int m_width;
    bool m_showing = false;    // the tree is being moved to a folder, not by the user
    bool m_quietDrive = false; // the drive box follows a folder: no drive change to act on
};
