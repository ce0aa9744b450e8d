// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/previewurl.h"

#include <QDir>
#include <QFileInfo>

// The path is made absolute against the working directory and its "." and ".." parts are removed.
// DecodedMode takes characters such as "%" or spaces in the name literally, and QUrl encodes them.
QUrl previewUrl(const QString &path) {
    QUrl url;
    url.setScheme(QLatin1String(PreviewScheme));
    url.setHost(QLatin1String(PreviewHost));
    url.setPath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), QUrl::DecodedMode);
    return url;
}

// Any other scheme or host, and any path that does not start with "/", gives an empty string.
QString previewPath(const QUrl &url) {
    if (url.scheme() != QLatin1String(PreviewScheme) || url.host() != QLatin1String(PreviewHost))
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(path);
}

QUrl outsideUrl(const QUrl &url) {
    const QString path = previewPath(url);
    if (path.isEmpty())
        return url;
    QUrl file = QUrl::fromLocalFile(path);
    // The query and fragment are copied in encoded form, so a link to "page.html#top" keeps its
    // "#top" in the browser.
    file.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    file.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}
