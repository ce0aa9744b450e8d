// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Services;

// Turns a "description|pattern;pattern|..." filter into the platform dialog's name filters.
// Patterns may be separated by ";" or "; "; "*.*" means every file, with or without a dot.
QStringList nameFiltersFromFilter(const QString &filter);

// The one shared file and colour dialog. What a caller does not set keeps what the previous
// use left, so callers set only what they need.
class CommonDialog {
public:
    static constexpr int OverwritePrompt = 2;

    QString DialogTitle;
    QString Filter;
    QString InitDir;
    QString FileName;
    int Flags = 0;
    quint32 Color = 0; // 0x00BBGGRR
    // The folder of the last file chosen in an open or save dialog during this run.
    QString LastFolder;

    explicit CommonDialog(Services &services) : m_services(services) {}

    // Starts a use of the file dialog afresh: its own title, filter and folder, no file name
    // and no flags, so nothing of the last use (its title, say) shows in this one.
    void prepare(const QString &title, const QString &filter, const QString &folder);

    // Each shows its dialog and stores the choice; Cancel throws failure 32755.
    void ShowOpen();
    void ShowSave();
    void ShowColor();

    // Where the page dialogs start: the folder of pageFile (the active page's file, empty for
    // a page that has none), else the last folder chosen, else the user's home. The program's
    // own folder is no place for pages: users cannot write there once it is installed.
    QString startFolder(const QString &pageFile) const;

private:
    Services &m_services;
};
