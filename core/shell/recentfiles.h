// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The last files opened, newest first, as the File menu shows them: four entries whose empty
// captions are free. A path already on the list is not added again.
class RecentFilesList {
public:
    static constexpr int Size = 4;

    // Entry i, 1 to 4.
    QString caption(int i) const { return m_captions.at(i - 1); }
    void setCaption(int i, const QString &caption) { m_captions.at(i - 1) = caption; }

    bool bOnRecentFilesList(const QString &path) const;
    // Puts path at the top unless it is on the list already; returns whether it was added.
    bool add(const QString &path);
    bool anyShown() const;

private:
    std::array<QString, Size> m_captions;
};
