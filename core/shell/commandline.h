// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What the program was asked on its command line. Every argument names a page to open (or,
// after --check anywhere, to check), but for the options --help and --version; after "--"
// every argument is a page, one that starts with "-" included (as is "./-name" anywhere). Any other argument that starts with "-" is a
// mistake rather than a page, so that a mistyped option does not open a page of that name.
struct CommandLine {
    enum Action { Run, Help, Version, Check, WrongUse };
    Action action = Run;
    QStringList files;
    QString mistake; // for WrongUse: one line that says what was wrong
};

// arguments without the program's own name.
CommandLine parseCommandLine(const QStringList &arguments);

QString usageText();
QString helpText();
QString versionText();
// What goes to standard error for WrongUse: the mistake and the usage.
QString wrongUseText(const CommandLine &line);
