// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/folderwalk.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

FileMasks::FileMasks(const QString &masks) {
    for (const QString &part : masks.split(u';', Qt::SkipEmptyParts)) {
        const QString mask = part.trimmed();
        if (mask.isEmpty())
            continue;
        m_masks << QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                                      QRegularExpression::CaseInsensitiveOption);
    }
}

bool FileMasks::matches(const QString &fileName) const {
    if (m_masks.isEmpty())
        return true;
    return std::any_of(m_masks.begin(), m_masks.end(), [&](const QRegularExpression &mask) {
        return mask.match(fileName).hasMatch();
    });
}

namespace {
using FolderId = std::pair<dev_t, ino_t>;

bool skippedAsHidden(const QString &name) {
    return name.startsWith(u'.') || name == QLatin1String("node_modules");
}

// Names sorted as a person reads a listing: case set aside first, then by case, so that the
// order is the same on every run whatever order the file system lists them in.
bool readsBefore(const QString &a, const QString &b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

struct Listing {
    QStringList files;
    QList<std::pair<QString, FolderId>> folders;
};

// The files and subfolders of one folder, each list in order; false when it cannot be read.
bool list(const QString &folder, const FileMasks &masks, const FolderWalkOptions &options,
          Listing &out) {
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        const QString name = QFile::decodeName(raw);
        bool isFolder = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (isFolder && (!options.subfolders || (!options.hiddenFolders && skippedAsHidden(name))))
            continue;
        if (isFile && !masks.matches(name))
            continue;
        // Links (and file systems that do not say what an entry is) are looked at through
        // the link: a link to a folder is a folder.
        struct stat info {};
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN || isFolder) {
            if (::fstatat(dirFd, raw, &info, 0) != 0)
                continue; // a link to nothing
            isFolder = S_ISDIR(info.st_mode);
            isFile = S_ISREG(info.st_mode);
            if (isFolder &&
                (!options.subfolders || (!options.hiddenFolders && skippedAsHidden(name))))
                continue;
            if (isFile && !masks.matches(name))
                continue;
        }
        const QString path = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
        if (isFile)
            out.files << path;
        else if (isFolder)
            out.folders.append({path, FolderId(info.st_dev, info.st_ino)});
    }
    ::closedir(dir);
    const auto nameOf = [](const QString &path) {
        return QStringView(path).sliced(path.lastIndexOf(u'/') + 1).toString();
    };
    std::sort(out.files.begin(), out.files.end(), [&](const QString &a, const QString &b) {
        return readsBefore(nameOf(a), nameOf(b));
    });
    std::sort(out.folders.begin(), out.folders.end(), [&](const auto &a, const auto &b) {
        return readsBefore(nameOf(a.first), nameOf(b.first));
    });
    return true;
}
} // namespace

bool walkFolder(const QString &folder, const FileMasks &masks, const FolderWalkOptions &options,
                const FolderVisitor &visitor) {
    struct stat rootInfo {};
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    if (::stat(QFile::encodeName(root).constData(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode)) {
        if (visitor.unreadableFolder)
            visitor.unreadableFolder(root);
        return true;
    }
    std::set<FolderId> walked;
    // Depth first without recursion: a deep tree cannot run the thread out of stack. The
    // subfolders of a folder go on the stack last first, so the first is walked next; a
    // folder is marked walked when its turn comes, so of two ways to one folder the first in
    // order is the one taken.
    QList<std::pair<QString, FolderId>> stack{{root, FolderId(rootInfo.st_dev, rootInfo.st_ino)}};
    while (!stack.isEmpty()) {
        if (visitor.stopped && visitor.stopped())
            return false;
        const auto [current, id] = stack.takeLast();
        if (!walked.insert(id).second)
            continue;
        Listing listing;
        if (!list(current, masks, options, listing)) {
            if (visitor.unreadableFolder)
                visitor.unreadableFolder(current);
            continue;
        }
        for (const QString &file : std::as_const(listing.files))
            if (!visitor.file(file))
                return false;
        for (auto it = listing.folders.crbegin(); it != listing.folders.crend(); ++it)
            if (!walked.contains(it->second))
                stack << *it;
    }
    return true;
}
