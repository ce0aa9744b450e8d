// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/settingsfile.h"

#include "core/shell/procedure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {
// Names the kind of a non-regular file for the messages. Any mode not listed gets the generic
// text.
QString kindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SettingsFile", "a named pipe");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("SettingsFile", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("SettingsFile", "a block device");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SettingsFile", "a folder");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SettingsFile", "a socket");
    return QCoreApplication::translate("SettingsFile", "no regular file");
}

// Points both the native and the INI user-scope stores at folder, so QSettings objects made
// afterwards use it.
void setStorePath(const QString &folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
} // namespace

SettingsFile::SettingsFile(Services &services) : m_services(services) {}

// Restores the store path that setAside replaced. The temporary folder held in m_aside goes with
// this object.
SettingsFile::~SettingsFile() {
    if (m_aside)
        setStorePath(m_basePath);
}

// The probe's file name gives the folder of the organisation's user-scope files. The settings file
// is the application's name plus ".conf" in that folder.
QString SettingsFile::path() {
    // Named by a store that does not exist: the real one would be read to make it.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QCoreApplication::organizationName(), QStringLiteral(".tollivane-probe"));
    return QFileInfo(probe.fileName()).absolutePath() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

// Returns an empty string when the path is missing, a regular file or a link to one, and a
// translated sentence otherwise. lstat looks at the path itself, and stat follows it only for a
// symbolic link, so a dangling link or a link to a folder is named with its target.
QString SettingsFile::problem(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return {}; // none yet: the store makes it
    if (S_ISREG(info.st_mode))
        return {};
    if (!S_ISLNK(info.st_mode))
        return QCoreApplication::translate("SettingsFile", "%1 is %2, not a file")
            .arg(path, kindOf(info.st_mode));
    const QString target = QFileInfo(path).symLinkTarget();
    if (::stat(name.constData(), &info) != 0)
        return QCoreApplication::translate("SettingsFile",
                                           "%1 is a link to %2, which does not exist")
            .arg(path, target);
    if (S_ISREG(info.st_mode))
        return {};
    return QCoreApplication::translate("SettingsFile", "%1 is a link to %2, %3, not a file")
        .arg(path, target, kindOf(info.st_mode));
}

// The path is computed on the first call, and once the store is aside every call returns at once.
// The step re-checks, so Retry sees a file the user has since repaired. Ignore makes the step
// return false, which sets the store aside. A cancelled report leaves the store where it is.
void SettingsFile::check() {
    if (m_aside)
        return;
    if (m_path.isEmpty())
        m_path = path();
    if (problem(m_path).isEmpty())
        return;
    runProcedure(m_services, QStringLiteral("SettingsFile"), [&](Procedure &p) {
        const bool usable = p.step([&] {
            const QString why = problem(m_path);
            if (!why.isEmpty())
                throw Failure::make(
                    Err::PathFileAccess,
                    why + QCoreApplication::translate("SettingsFile",
                                                      ": the settings are neither read from "
                                                      "it nor written to it in this run"));
        });
        if (!usable)
            setAside();
    });
}

// Moves the store into a new temporary folder, so this run neither reads nor writes the problem
// file. The saved base is the folder above the organisation's folder when the organisation has a
// name. When no temporary folder could be made, "/nonexistent" is used. The QTemporaryDir lives in
// m_aside until this object is destroyed, and m_aside being set marks the store as aside.
void SettingsFile::setAside() {
    auto folder = std::make_unique<QTemporaryDir>();
    // The folder the store's files go in is the one that holds the organisation's folder.
    QString base = QFileInfo(m_path).absolutePath();
    if (!QCoreApplication::organizationName().isEmpty())
        base = QFileInfo(base).absolutePath();
    m_basePath = base;
    setStorePath(folder->isValid() ? folder->path() : QStringLiteral("/nonexistent"));
    m_aside = std::move(folder);
}
