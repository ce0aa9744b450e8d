// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/commondialog.h"

#include "core/shell/failure.h"
#include "core/shell/services.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// Reads the parts two at a time, as description then patterns. A trailing description with no
// pattern part after it is dropped, and so is a lone part with no '|'. For example, "Pages|*.htm;
// *.html|All|*.*" gives "Pages (*.htm *.html)" and "All (*)".
QStringList nameFiltersFromFilter(const QString &filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList globs;
        for (const QString &glob : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString g = glob.trimmed();
            if (!g.isEmpty())
                globs << (g == QLatin1String("*.*") ? QStringLiteral("*") : g);
        }
        // The dialog reads the patterns from the last parentheses, so the description keeps
        // its own text and the patterns follow it.
        result << parts[i].trimmed() + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

namespace {
// The first filter is always the one preselected, and the overwrite prompt follows the
// OverwritePrompt bit of Flags.
FileRequest request(const CommonDialog &d) {
    FileRequest r;
    r.title = d.DialogTitle;
    r.nameFilters = nameFiltersFromFilter(d.Filter);
    r.selectedFilter = 0;
    r.folder = d.InitDir;
    r.fileName = d.FileName;
    r.confirmOverwrite = d.Flags & CommonDialog::OverwritePrompt;
    return r;
}

Failure cancelled() {
    Failure f = Failure::cancelled();
    f.source = QStringLiteral("CommonDialog");
    return f;
}
} // namespace

// LastFolder and Color are left as they were, so the start folder and the last colour outlive the
// reset.
void CommonDialog::prepare(const QString &title, const QString &filter, const QString &folder) {
    DialogTitle = title;
    Filter = filter;
    InitDir = folder;
    FileName.clear();
    Flags = 0;
}

// The throw comes before any assignment, so a Cancel leaves FileName and LastFolder as they were.
void CommonDialog::ShowOpen() {
    const auto chosen = m_services.openFileName(request(*this));
    if (!chosen)
        throw cancelled();
    FileName = *chosen;
    LastFolder = QFileInfo(FileName).absolutePath();
}

void CommonDialog::ShowSave() {
    const auto chosen = m_services.saveFileName(request(*this));
    if (!chosen)
        throw cancelled();
    FileName = *chosen;
    LastFolder = QFileInfo(FileName).absolutePath();
}

// For "/home/u/site/a.html" this gives "/home/u/site". With no page file it gives the last chosen
// folder, and on the run's first use the home folder.
QString CommonDialog::startFolder(const QString &pageFile) const {
    if (!pageFile.isEmpty())
        return QFileInfo(pageFile).absolutePath();
    return LastFolder.isEmpty() ? QDir::homePath() : LastFolder;
}

void CommonDialog::ShowColor() {
    const auto chosen = m_services.color(Color);
    if (!chosen)
        throw cancelled();
    // Only the low 24 bits are kept, so the stored value fits the 0x00BBGGRR form whatever the
    // services return above them.
    Color = *chosen & 0x00FFFFFFu;
}
