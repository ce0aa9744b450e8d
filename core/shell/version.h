// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's version information.
namespace Version {
// Major and Minor are the defaults of label below, so label() with no arguments reads "Version:
// 3.0".
constexpr int Major = 3;
constexpr int Minor = 0;
inline QString product() {
    return QStringLiteral("Tollivane");
}
inline QString company() {
    return QStringLiteral("The Tollivane team");
}
inline QString copyright() {
    return QStringLiteral("Copyright \u00A9 2026 The Tollivane team");
}
inline QString license() {
    // The text is looked up under the "Version" context, so an installed translation replaces it;
    // without one the English text comes back unchanged.
    return QCoreApplication::translate(
        "Version", "Free software under the GNU General Public License, version 3 or "
                   "later.");
}
// "Version: 3.0"; a minor version of 12 reads 3.12.
inline QString label(int major = Major, int minor = Minor) {
    // Each arg fills the lowest-numbered placeholder still left, so a translation may move %1 and
    // %2 around; the numbers are written unpadded, so 3 and 12 give "Version: 3.12".
    return QCoreApplication::translate("Version", "Version: %1.%2").arg(major).arg(minor);
}
} // namespace Version
