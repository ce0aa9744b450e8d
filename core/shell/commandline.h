// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What the program was asked on its command line. Every argument names a page to open, but
// for --help and --version; after "--" every argument is a page, one that starts with "-"
// included (as is "./-name" anywhere).
struct CommandLine {
    enum Action { Run, Help, Version };
    Action action = Run;
    QStringList files;
};

// arguments without the program's own name.
CommandLine parseCommandLine(const QStringList &arguments);

QString helpText();
QString versionText();
