// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/diskwatcher.h"

#include "core/shell/procedure.h"
#include "documents/frmeditor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Long enough for a program to finish writing a file in several pieces, short enough to seem
// at once.
constexpr int SettleMs = 300;
} // namespace

DiskWatcher::DiskWatcher(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("diskWatcher"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatcher::checkAll);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        m_written.insert(path);
        checkAllLater();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatcher::checkAllLater);
    // Back from another program, where the page may have been edited.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            checkAllLater();
    });
}

void DiskWatcher::track(frmEditor *window, const QString &path, const FileStamp &stamp) {
    if (!m_entries.contains(window))
        connect(window, &QObject::destroyed, this,
                [this, window] { untrack(window); }); // the pointer is only a key here
    m_entries.insert(window, {path, stamp, stamp, !stamp.exists});
    watchAgain();
}

void DiskWatcher::untrack(frmEditor *window) {
    if (m_entries.remove(window) > 0)
        watchAgain();
}

FileStamp DiskWatcher::stampOf(frmEditor *window) const {
    return m_entries.value(window).stamp;
}

bool DiskWatcher::holdsOutsideChanges(frmEditor *window, const QString &path) const {
    const auto entry = m_entries.constFind(window);
    if (entry == m_entries.constEnd() || entry->path != path)
        return false;
    const FileStamp now = FileStamp::of(path);
    if (!now.exists || now.sameRecord(entry->stamp))
        return false;
    return fileDigest(path) != entry->stamp.digest;
}

QString DiskWatcher::leadsElsewhere(frmEditor *window, const QString &path) const {
    const auto entry = m_entries.constFind(window);
    if (entry == m_entries.constEnd() || entry->path != path)
        return {};
    return FileStamp::of(path).howItDiffersFrom(entry->origin, path);
}

void DiskWatcher::acknowledge(frmEditor *window) {
    const auto entry = m_entries.find(window);
    if (entry == m_entries.end())
        return;
    entry->stamp = FileStamp::withDigestOf(entry->path);
    entry->gone = !entry->stamp.exists;
}

bool DiskWatcher::busy() {
    return procedureRunning() || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget();
}

void DiskWatcher::check(frmEditor *window) {
    if (busy())
        checkAllLater();
    else
        look(window);
}

void DiskWatcher::checkAllLater() {
    m_settle.start();
}

void DiskWatcher::checkAll() {
    if (busy()) {
        m_settle.start();
        return;
    }
    // Watched again first, so that nothing written from now on goes unheard.
    watchAgain();
    for (frmEditor *window : m_entries.keys())
        look(window);
    m_written.clear();
}

void DiskWatcher::look(frmEditor *window) {
    const auto entry = m_entries.find(window);
    if (entry == m_entries.end())
        return;
    const FileStamp now = FileStamp::of(entry->path);
    if (!now.exists) {
        if (!entry->gone) {
            entry->gone = true;
            emit removedFromDisk(window);
        }
        return;
    }
    entry->gone = false;
    if (now.sameRecord(entry->stamp) && !m_written.contains(entry->path))
        return;
    // Never followed quietly, whatever it holds: the page would be saved into it.
    if (now.isAnotherFileThan(entry->origin) && now.isAnotherFileThan(entry->stamp)) {
        emit movedOnDisk(window);
        return;
    }
    const std::optional<quint64> digest = fileDigest(entry->path);
    if (digest && digest == entry->stamp.digest) {
        // Touched, copied over with the same bytes: nothing to read again.
        entry->stamp = now;
        entry->stamp.digest = digest;
        return;
    }
    emit changedOnDisk(window);
}

void DiskWatcher::watchAgain() {
    QStringList files;
    QStringList folders;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QFileInfo file(entry.path);
        if (file.exists())
            files << entry.path;
        if (file.dir().exists())
            folders << file.absolutePath();
    }
    files.removeDuplicates();
    folders.removeDuplicates();
    // Each file is watched anew: a file replaced by renaming is another file, and the old
    // watch would go on watching the one that was replaced.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!files.isEmpty())
        m_watcher.addPaths(files);
    const QStringList watched = m_watcher.directories();
    for (const QString &folder : watched)
        if (!folders.contains(folder))
            m_watcher.removePath(folder);
    for (const QString &folder : std::as_const(folders))
        if (!watched.contains(folder))
            m_watcher.addPath(folder);
}
