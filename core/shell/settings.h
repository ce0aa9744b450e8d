// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QSettings;
class Services;
class RecentFilesList;

// One row of the link history; the dialog reads only the text.
struct LinkRow {
    int data = 0;
    QString text;
    bool operator==(const LinkRow &) const = default;
};

// The program-wide settings. The first three are taken at start-up and never stored.
struct SettingsRecord {
    QString gsAppPath;         // the folder of the program's data, with a trailing '/'
    qint32 glScreenWidth = 0;  // twips
    qint32 glScreenHeight = 0; // twips
    QString gsBrowserPath;
    qint16 giAutoSave = 0;
    qint16 giShowColorOnly = 0;
    qint16 giDefaultImage = 0; // the store's default is 1; 0 until read
    QString gsImage;
    qint32 glBackColor = 0; // 0x00BBGGRR
    QList<LinkRow> gvLinks{LinkRow{}};
};

// Reads and writes the settings store (sections "Browser", "Background", "Link" and
// "Recent Files"), each value in its own step of the error-report convention.
void GetRegistry(Services &services, QSettings &store, SettingsRecord &settings,
                 RecentFilesList &recent);
void SaveRegistry(Services &services, QSettings &store, const SettingsRecord &settings,
                  const RecentFilesList &recent);

// The values of a section whose keys are prefix + number in plain decimal, in the order of
// the numbers (Link0, Link1, ... Link10); other keys of the section are not read.
QStringList numberedValues(QSettings &store, const QString &section, const QString &prefix);
