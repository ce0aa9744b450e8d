// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;
class Services;

// The settings store's own file (~/.config/Tollivane/Tollivane.conf). It is read only when it
// is a regular file, and written only to a regular file or where there is none yet: a named
// pipe in its place would keep the program waiting for ever, and a store that renames its new
// file over a device or a folder would put a plain file there. Whatever else is found before
// the store is used sets the store aside for the rest of the run (it lives in a private
// temporary folder then, so that nothing waits and nothing is written where the user did not
// mean it), and the user is told once.
class SettingsFile {
public:
    explicit SettingsFile(Services &services);
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    // The store's file, learnt without reading it.
    static QString path();
    // What keeps path from being read and written as the store's file; empty when nothing
    // does (a regular file, a link to one, or nothing at all).
    static QString problem(const QString &path);

    // Looks at the file before the store is read or written. Anything but a usable file is
    // reported ("SettingsFile"; Retry looks again) and the store is set aside.
    void check();
    bool isSetAside() const { return m_aside != nullptr; }

private:
    void setAside();

    Services &m_services;
    QString m_path;     // the store's file, once known
    QString m_basePath; // the folder the store's files were kept in before it was set aside
    std::unique_ptr<QTemporaryDir> m_aside;
};
