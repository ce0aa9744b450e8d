// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <functional>

// Which files of a site a search in files reads: file name masks, and the walk through a
// folder and its subfolders in a fixed order.

// File name masks such as "*.html;*.htm", separated by semicolons, matched against a file's
// name (not its folder) without regard to case. No mask at all stands for every file.
class FileMasks {
public:
    static QString defaultMasks() { return QStringLiteral("*.html;*.htm;*.css;*.js"); }

    explicit FileMasks(const QString &masks = defaultMasks());
    bool matches(const QString &fileName) const;

private:
    QList<QRegularExpression> m_masks;
};

struct FolderWalkOptions {
    bool subfolders = true;
    // Folders whose name begins with a dot, and those named node_modules: tools' stores
    // (.git, .svn, packages) that hold no pages of the site but many files.
    bool hiddenFolders = false;
};

// Hands every file under folder that the masks take to found, in order: the files of a folder
// by name (ignoring case first), then each of its subfolders the same way. A link to a folder
// is followed, but no folder is walked twice (by its device and inode), so a link that points
// back up ends there. A link to a file is a file of the folder it stands in.
struct FolderVisitor {
    // Each file in turn; false ends the walk at once.
    std::function<bool(const QString &path)> file;
    // Each folder that cannot be listed (may be empty).
    std::function<void(const QString &path)> unreadableFolder;
    // Asked before each folder is listed, so that a walk through folders without a single
    // file the masks take can still be ended (may be empty).
    std::function<bool()> stopped;
};
// False when the walk was ended before it was through.
bool walkFolder(const QString &folder, const FileMasks &masks, const FolderWalkOptions &options,
                const FolderVisitor &visitor);
