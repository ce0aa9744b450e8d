#include "core/shell/commandline.h"

#include "core/shell/version.h"

#include <QCoreApplication>

CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == QLatin1String("--help")) {
            line.action = CommandLine::Help;
            return line;
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            line.action = CommandLine::Version;
            return line;
        } else if (!optionsEnded && argument == QLatin1String("--check")) {
            line.action = CommandLine::Check;
        } else {
            line.files << argument;
        }
    }
    return line;
}

QString helpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: tollivane [--help | --version] [--] [FILE...]\n"
        "       tollivane --check [--] FILE...\n"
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
