// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/recentfiles.h"

// Compares case-sensitively with each non-empty caption, so free entries never match.
bool RecentFilesList::bOnRecentFilesList(const QString &path) const {
    for (const QString &caption : m_captions)
        if (!caption.isEmpty() && caption == path) // Page.html and page.html are two files
            return true;
    return false;
}

// Each entry moves down one place and the fourth, oldest one drops off. Example: a, b, c, d plus e
// gives e, a, b, c. An empty path is never added.
bool RecentFilesList::add(const QString &path) {
    if (path.isEmpty() || bOnRecentFilesList(path))
        return false;
    for (int i = Size - 1; i > 0; --i)
        m_captions[i] = m_captions[i - 1];
    m_captions[0] = path;
    return true;
}

bool RecentFilesList::anyShown() const {
    for (const QString &caption : m_captions)
        if (!caption.isEmpty())
            return true;
    return false;
}
