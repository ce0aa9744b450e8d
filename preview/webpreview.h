// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the preview panel and the Qt WebEngine part that draws pages say to each other. That
// part is a plugin, loaded when the preview is first shown: linking Qt WebEngine into the
// program would load its libraries at every start, which takes longer than the rest of
// start-up. Plain C++ across the boundary (no signals), so the plugin needs nothing of the
// program's own libraries.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>
#include <functional>

class QIODevice;
class QWidget;

// The answer to a request for an address of the preview's own scheme.
struct WebReply {
    QByteArray contentType;
    // What is sent; the request owns it and reads it on another thread. None: not found.
    QIODevice *device = nullptr;
};

// What the drawing part asks of the program, always in the UI thread.
struct WebPreviewHost {
    // The bytes of an address of the preview's scheme (previewurl.h).
    std::function<WebReply(const QUrl &url)> reply;
    // A link the user followed: the page itself never goes anywhere else.
    std::function<void(const QUrl &url)> openLink;
    // The page asked for by show() is drawn (ok) or could not be loaded.
    std::function<void(bool ok)> loaded;
    // The process that draws the page ended: why, in words for the user.
    std::function<void(const QString &why)> stopped;
};

class WebPreview {
public:
    virtual ~WebPreview() = default;
    // The view, in the panel's layout; the WebPreview goes with it.
    virtual QWidget *widget() = 0;
    // Shows the page at url; the address shown already is read again where it was scrolled
    // to, with no blank between.
    virtual void show(const QUrl &url) = 0;
    // Runs script in the page's own world, and hands its result to done (when given).
    virtual void runScript(const QString &script,
                           const std::function<void(const QVariant &)> &done = {}) = 0;
};

class WebPreviewFactory {
public:
    virtual ~WebPreviewFactory() = default;
    // Readies the engine (once) and makes a view in parent.
    virtual WebPreview *create(const WebPreviewHost &host, QWidget *parent) = 0;
};

#define WebPreviewFactory_iid "org.example.Tollivane.WebPreviewFactory/1"
Q_DECLARE_INTERFACE(WebPreviewFactory, WebPreviewFactory_iid)
