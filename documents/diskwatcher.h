// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/filestamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

class frmEditor;

// Keeps an eye on the files of the open pages: each page's file is compared with what it was
// when the page read or wrote it. The file system tells of changes (the file and its folder
// are watched; a program that saves by writing a new file and renaming it over the old one
// leaves a new file, which is watched in its turn), and a window's file is also looked at
// whenever it is asked for (on activation) and when the program comes back to the front. A
// change is only looked at once the writing has settled and no procedure or dialog is under
// way.
class DiskWatcher : public QObject {
    Q_OBJECT
public:
    explicit DiskWatcher(QObject *parent = nullptr);

    // window shows the page of path as it was when stamp was taken.
    void track(frmEditor *window, const QString &path, const FileStamp &stamp);
    void untrack(frmEditor *window);
    // The file as window last read or wrote it; not there when it has no file.
    FileStamp stampOf(frmEditor *window) const;
    // Whether writing window's page to path would lose what another program wrote there
    // since: path is its file and holds other bytes than it read or wrote.
    bool holdsOutsideChanges(frmEditor *window, const QString &path) const;
    // How path now differs from the file window's page was read from or written to: another
    // file through a symbolic link, on another device or of another owner ("" when it does
    // not, or path is not window's file).
    QString leadsElsewhere(frmEditor *window, const QString &path) const;
    // The user has seen that the file changed and keeps the page's text: the file as it is
    // now is the one the page knows (though still not the one it was read from, if the path
    // leads elsewhere now).
    void acknowledge(frmEditor *window);

    // Looks at window's file now, or as soon as nothing is under way.
    void check(frmEditor *window);
    // Looks at every file, once the writing has settled.
    void checkAllLater();

signals:
    // window's file holds other bytes than the page read or wrote.
    void changedOnDisk(frmEditor *window);
    // window's path leads to another file than the page read or wrote (see leadsElsewhere);
    // told until acknowledged.
    void movedOnDisk(frmEditor *window);
    // window's file is gone (deleted or moved away); told once until it is back.
    void removedFromDisk(frmEditor *window);

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        FileStamp origin; // the file as the page last read or wrote it
        bool gone = false;
    };
    void checkAll();
    void look(frmEditor *window);
    void watchAgain();
    static bool busy();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QHash<frmEditor *, Entry> m_entries;
    // Files the system said were written: their bytes are looked at even when size and times
    // look the same (two writes within the clock's tick leave the same times).
    QSet<QString> m_written;
};
