// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/commandline.h"

#include "core/shell/version.h"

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
        } else {
            line.files << argument;
        }
    }
    return line;
}

QString helpText() {
    return QStringLiteral(
        "Usage: tollivane [--help | --version] [--] [FILE...]\n"
        "An editor for hand-written HTML pages. Each FILE opens in a document window.\n"
        "\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n"
        "  --         take every argument after it as a file, also one that starts with -\n"
        "\n"
        "The preferences are kept in ~/.config/Tollivane/Tollivane.conf.\n");
}

QString versionText() {
    return QStringLiteral("Tollivane %1.%2\n").arg(Version::Major).arg(Version::Minor);
}
