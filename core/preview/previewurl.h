// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The addresses the live preview shows pages and their files under: a scheme of the program's
// own, so that a page of any size is served from the editor's text (not from its file, which
// may be older or not exist), and so that the relative names in it (pictures, style sheets,
// scripts) resolve against the page's folder as they do in a browser that opens the file.
// The whole local file system is one origin under it, as file: pages are in a browser.
inline constexpr char PreviewScheme[] = "tollivane";
inline constexpr char PreviewHost[] = "page";

// The address of the local file at path (made absolute and clean).
QUrl previewUrl(const QString &path);
// The local file an address of the preview's own stands for; empty for any other address.
QString previewPath(const QUrl &url);
// Where a link followed in the preview goes in the user's browser: a local file as a file:
// address, any other address as it is.
QUrl outsideUrl(const QUrl &url);
