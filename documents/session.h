// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class Documents;
class Options;
class Workspace;

// The last session: the pages open at a normal exit (those with a file), in their order, each
// with its caret's line, and which was active; opened again at the next start while the
// preference says so. A page whose file is gone is left out without a question.
namespace Session {
constexpr const char *ReopenKey = "Files/reopenSession"; // on unless switched off
struct Pages {
    QStringList pages, lines;
    int active = -1;
};
// Taken before the windows close, kept only once the exit goes ahead: a refused exit
// writes nothing.
Pages taken(const Workspace &workspace);
void keep(const Pages &session, Options &options);
void reopen(Documents &documents, const Options &options);
} // namespace Session
