// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing part of the live preview: Qt WebEngine behind the WebPreview interface, built as
// a plugin of its own so that the program loads Qt WebEngine only when the preview is shown.
#include "core/preview/previewurl.h"
#include "preview/webpreview.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    SchemeHandler(std::function<WebReply(const QUrl &)> reply, QObject *parent)
        : QWebEngineUrlSchemeHandler(parent), m_reply(std::move(reply)) {}

    void requestStarted(QWebEngineUrlRequestJob *job) override {
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const WebReply answer = m_reply(job->requestUrl());
        if (!answer.device) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job reads the device on its own thread until it ends; it goes with the job.
        answer.device->setParent(job);
        job->reply(answer.contentType, answer.device);
    }

private:
    std::function<WebReply(const QUrl &)> m_reply;
};

// Chromium reports a script's own navigation (location.href = ...) as a followed link. So a
// script of the program's own, in a world of its own that the page's scripts cannot see or
// change, notes each link the user really clicked (or pressed Enter on), and only such a link
// goes to the user's browser.
const char LinkWatch[] = R"(
document.addEventListener('click', function (event) {
    if (!event.isTrusted || !event.target || !event.target.closest)
        return;
    var link = event.target.closest('a[href], area[href]');
    if (link && typeof link.href === 'string')
        window.tollivaneClicked = {href: link.href, time: Date.now()};
}, true);
)";
const char TakeClick[] = R"((function () {
    var clicked = window.tollivaneClicked;
    window.tollivaneClicked = null;
    return clicked && Date.now() - clicked.time < 3000 ? clicked.href : '';
})())";

// A page that never leaves the address it was given: a link the user followed goes to the
// user's browser, a new window (a link with a target) too, through a page that catches its
// address; anything else that would take it elsewhere is refused.
class PreviewPage : public QWebEnginePage {
public:
    PreviewPage(QWebEngineProfile *profile, const WebPreviewHost &host, QObject *parent)
        : QWebEnginePage(profile, parent), m_host(host) {
        QWebEngineScript watch;
        watch.setName(QStringLiteral("tollivane-link-watch"));
        watch.setSourceCode(QString::fromLatin1(LinkWatch));
        watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
        watch.setWorldId(QWebEngineScript::ApplicationWorld);
        watch.setRunsOnSubFrames(false);
        scripts().insert(watch);
    }

    // The address show() asked for: the only place the main frame may go.
    QUrl expected;

    // Sends url to the user's browser when it is the link the user last clicked.
    void openIfClicked(const QUrl &url) {
        const WebPreviewHost &host = m_host;
        runJavaScript(QString::fromLatin1(TakeClick), QWebEngineScript::ApplicationWorld,
                      [&host, url, self = QPointer<PreviewPage>(this)](const QVariant &href) {
                          if (self && !href.toString().isEmpty() &&
                              QUrl(href.toString()).adjusted(QUrl::NormalizePathSegments) ==
                                  url.adjusted(QUrl::NormalizePathSegments))
                              host.openLink(url);
                      });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame)
            return true; // a frame of the page is part of the page
        const auto bare = QUrl::RemoveFragment;
        if (url.adjusted(bare) == expected.adjusted(bare))
            return true; // the page itself: shown, read again, or a place in it
        if (type == NavigationTypeLinkClicked)
            openIfClicked(url);
        return false;
    }

    QWebEnginePage *createWindow(WebWindowType) override;

private:
    const WebPreviewHost &m_host;
};

// Stands for the new window a link with a target asks for: its first address goes to the
// user's browser when the user clicked that link, and it is gone.
class LinkCatcher : public QWebEnginePage {
public:
    LinkCatcher(PreviewPage *opener)
        : QWebEnginePage(opener->profile(), opener), m_opener(opener) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && !m_done) {
            m_done = true;
            m_opener->openIfClicked(url);
            deleteLater();
        }
        return false;
    }

private:
    PreviewPage *m_opener;
    bool m_done = false;
};

QWebEnginePage *PreviewPage::createWindow(WebWindowType) {
    return new LinkCatcher(this);
}

QString endedBecause(QWebEnginePage::RenderProcessTerminationStatus status, int code) {
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        break;
    case QWebEnginePage::AbnormalTerminationStatus:
        return QCoreApplication::translate("PreviewEngine", "it ended with code %1").arg(code);
    case QWebEnginePage::CrashedTerminationStatus:
        return QCoreApplication::translate("PreviewEngine", "it crashed");
    case QWebEnginePage::KilledTerminationStatus:
        return QCoreApplication::translate("PreviewEngine", "it was killed");
    }
    return QCoreApplication::translate("PreviewEngine", "it ended");
}

class EnginePreview : public QWidget, public WebPreview {
public:
    EnginePreview(const WebPreviewHost &host, QWidget *parent)
        : QWidget(parent), m_host(host),
          // Off the record: the preview keeps no cookies, cache or storage on disk.
          m_profile(new QWebEngineProfile(this)), m_handler(new SchemeHandler(m_host.reply, this)) {
        setObjectName(QStringLiteral("previewViewFrame"));
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_profile->installUrlSchemeHandler(PreviewScheme, m_handler);
        connect(m_profile, &QWebEngineProfile::downloadRequested, this,
                [](QWebEngineDownloadRequest *download) { download->cancel(); });

        m_view = new QWebEngineView(this);
        m_view->setObjectName(QStringLiteral("previewView"));
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_page = new PreviewPage(m_profile, m_host, m_view);
        QWebEngineSettings *settings = m_page->settings();
        // Scripts open no windows of their own; a link with a target still reaches the
        // user's browser.
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        m_view->setPage(m_page);
        m_view->setFocusPolicy(Qt::ClickFocus);
        connect(m_page, &QWebEnginePage::loadFinished, this, &EnginePreview::loadFinished);
        connect(m_page, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                    m_page->setFeaturePermission(origin, feature,
                                                 QWebEnginePage::PermissionDeniedByUser);
                });
        connect(m_page, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                    m_loading = false;
                    m_drawn = false;
                    m_host.stopped(endedBecause(status, code));
                });
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
    }

    ~EnginePreview() override {
        // The page before its profile, as Qt WebEngine requires.
        delete m_view;
    }

    QWidget *widget() override { return this; }

    void show(const QUrl &url) override {
        const auto bare = QUrl::RemoveFragment;
        const bool again = m_drawn && url.adjusted(bare) == m_page->url().adjusted(bare);
        m_page->expected = url;
        m_loading = true;
        if (again) {
            // Chromium keeps the old drawing up until the new one is ready and restores the
            // scroll position itself; where the page's own script moved it, it is put back.
            m_keep = m_page->scrollPosition();
            m_restore = true;
            m_page->triggerAction(QWebEnginePage::Reload);
        } else {
            m_restore = false;
            m_page->load(url);
        }
    }

    void runScript(const QString &script,
                   const std::function<void(const QVariant &)> &done) override {
        if (done)
            m_page->runJavaScript(script, done);
        else
            m_page->runJavaScript(script);
    }

private:
    void loadFinished(bool ok) {
        if (!m_loading)
            return; // a refused navigation, not the page
        m_loading = false;
        m_drawn = ok;
        if (!ok || !m_restore || m_page->scrollPosition() == m_keep) {
            m_host.loaded(ok);
            return;
        }
        const QString script =
            QStringLiteral("window.scrollTo(%1, %2)").arg(m_keep.x()).arg(m_keep.y());
        QPointer<EnginePreview> self(this);
        m_page->runJavaScript(script, [self](const QVariant &) {
            if (self)
                self->m_host.loaded(true);
        });
    }

    WebPreviewHost m_host;
    QWebEngineProfile *m_profile;
    SchemeHandler *m_handler;
    QWebEngineView *m_view = nullptr;
    PreviewPage *m_page = nullptr;
    QPointF m_keep;
    bool m_restore = false;
    bool m_loading = false;
    bool m_drawn = false;
};

class WebEnginePreviewPlugin : public QObject, public WebPreviewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebPreviewFactory_iid FILE "webpreview.json")
    Q_INTERFACES(WebPreviewFactory)
public:
    WebPreview *create(const WebPreviewHost &host, QWidget *parent) override {
        static const bool registered = [] {
            // Before the first profile: Qt WebEngine reads the schemes once, when it starts.
            QWebEngineUrlScheme scheme(PreviewScheme);
            scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
            scheme.setFlags(QWebEngineUrlScheme::SecureScheme |
                            QWebEngineUrlScheme::LocalAccessAllowed |
                            QWebEngineUrlScheme::CorsEnabled);
            QWebEngineUrlScheme::registerScheme(scheme);
            return true;
        }();
        Q_UNUSED(registered);
        return new EnginePreview(host, parent);
    }
};

} // namespace

#include "webenginepreview.moc"
