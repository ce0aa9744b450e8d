// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/commandline.h"

#include "core/shell/version.h"

#include <QCoreApplication>

// Walks the arguments once, left to right. --help and --version return at once, so nothing after
// them is read, and the first mistake returns with only the files gathered before it. For example,
// {"a.html", "--check", "b.html"} gives Check with both files, because --check only sets the
// action.
CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine line;
    // Once "--" is seen, every later argument is a file, including "--", "--help" and a second
    // "--".
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // Any argument that does not start with '-' is a file, so "./-x" is one and so is an empty
        // argument.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            line.files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help")) {
            line.action = CommandLine::Help;
            return line;
        } else if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Version;
            return line;
        } else if (argument == QLatin1String("--check")) {
            // Unlike --help, this does not return: later files still gather, and a later unknown
            // option still turns the result into WrongUse.
            line.action = CommandLine::Check;
        } else if (argument == QLatin1String("-")) {
            // Elsewhere "-" reads standard input, which a page here cannot come from: opening
            // a file of that name instead would only surprise.
            line.action = CommandLine::WrongUse;
            line.mistake =
                QCoreApplication::translate("CommandLine", "cannot read a page from standard input "
                                                           "(\"./-\" names a file called -)");
            return line;
        } else {
            // Any other argument that starts with '-', "-x" or a misspelt "--chek" alike, ends the
            // parse here; the files seen so far stay in line.files but are not opened.
            line.action = CommandLine::WrongUse;
            line.mistake =
                QCoreApplication::translate("CommandLine", "unknown option %1").arg(argument);
            return line;
        }
    }
    return line;
}

QString usageText() {
    return QCoreApplication::translate("CommandLine",
                                       "Usage: tollivane [--help | --version] [--] [FILE...]\n"
                                       "       tollivane --check [--] FILE...\n");
}

QString helpText() {
    return usageText() +
           QCoreApplication::translate(
               "CommandLine",
               "An editor for hand-written HTML pages. Each FILE opens in a document window.\n"
               "\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
               "  --check    open no window: check each FILE (markup, as HTML Tidy reads it,\n"
               "             and local files it names that are missing) and print each problem\n"
               "             as FILE:LINE:COLUMN: error|warning: MESSAGE; exit 0 when no FILE\n"
               "             has an error, 1 when one has, 2 when a FILE cannot be read\n"
               "  --         take every argument after it as a file, also one that starts with -\n"
               "\n"
               "The preferences are kept in ~/.config/Tollivane/Tollivane.conf.\n");
}

QString versionText() {
    return QStringLiteral("Tollivane %1.%2\n").arg(Version::Major).arg(Version::Minor);
}

QString wrongUseText(const CommandLine &line) {
    // For the argument "--foo" this gives "tollivane: unknown option --foo", then both usage
    // lines, then the hint, each ending in a newline.
    return QStringLiteral("tollivane: %1\n").arg(line.mistake) + usageText() +
           QCoreApplication::translate("CommandLine", "Try \"tollivane --help\" for more.\n");
}
