// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/filestamp.h"
#include "core/documents/pagefile.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A changed page as a recovery file keeps it: enough to open it again as it was.
struct RecoveredPage {
    QString path; // the page's file; empty for a page never saved
    PageFormat format;
    FileStamp stamp; // the page's file when the page last read or wrote it
    QString text;    // line breaks as the page has them
    QDateTime kept;  // when the recovery file was written
};

// The recovery files of the program's runs, in a folder of the user's own (never beside the
// pages). Each run keeps its changed pages in a folder of its own, held by a lock file while
// it runs, and removes it when it ends normally (or the user chooses Abort, which discards the
// pages). A run's folder whose lock nobody holds any more was left by a crash or a kill: its
// pages are offered at the next start.
//
// Each file is written whole to a temporary file that replaces the old one only when
// complete, so a crash while writing leaves the previous version.
class RecoveryStore {
public:
    // finish() removes folder when it is left empty, and then each empty folder above it up to
    // root (itself kept), so that a normal end leaves nothing behind; with no root, only folder.
    explicit RecoveryStore(QString folder, QString root = QString());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // The user's state folder ($XDG_STATE_HOME, else ~/.local/state), and the recovery folder
    // in it.
    static QString stateFolder();
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // Takes this run's place; false (and nothing kept) when the folder cannot be made.
    bool start();
    bool started() const { return m_lock != nullptr; }
    // Keeps a page under key (any number unique in the run); false when it could not be
    // written (the previous version, if any, stays). With synced, the copy is on the disk,
    // and so is its name in the folder, before this returns.
    bool write(int key, const RecoveredPage &page, const LineSource &lines, bool synced = false);
    void remove(int key);
    // Why the last start() or write() failed.
    QString errorString() const { return m_error; }
    // Removes this run's files and its place, and the folders that are left empty.
    void finish();

    // The pages that ended runs left behind, oldest first. Those runs are held from now on, so
    // that a second program starting meanwhile does not offer them too.
    std::vector<RecoveredPage> leftovers();
    // Removes what the ended runs left (after their pages were restored or declined).
    void discardLeftovers();
    // Lets go of the ended runs, leaving their pages for the next start.
    void keepLeftovers();

    // A recovery file's bytes, and the page read back from them.
    static QByteArray encode(const RecoveredPage &page, const LineSource &lines);
    static std::optional<RecoveredPage> decode(const QByteArray &bytes);

private:
    QString runFolder() const;
    QString fileOf(int key) const;
    bool takePlace();
    void removeEmptyFolders();

    QString m_folder;
    QString m_root;
    QString m_run;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    struct Ended {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Ended> m_ended;
};
