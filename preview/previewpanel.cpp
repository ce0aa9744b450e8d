// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/previewpanel.h"

#include "core/preview/pagesnapshot.h"
#include "core/preview/previewurl.h"
#include "core/shell/appcontext.h"
#include "core/shell/services.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "preview/previewengine.h"
#include "preview/webpreview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeDatabase>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <utility>

namespace {

QStringView breakText(PageFormat::LineEnd end) {
    switch (end) {
    case PageFormat::LineEnd::CrLf:
        return u"\r\n";
    case PageFormat::LineEnd::Lf:
        return u"\n";
    case PageFormat::LineEnd::Cr:
        break;
    }
    return u"\r";
}

// Scrolls the element into view where it is out of it, putting it a quarter down the view;
// true when the element exists and has a box. Reads the page, never writes into it.
QString followScript(const QString &name, int ordinal) {
    return QStringLiteral("(function(name, n) {"
                          " var e = document.getElementsByTagName(name)[n];"
                          " if (!e || e.getClientRects().length === 0) return false;"
                          " var top = e.getBoundingClientRect().top;"
                          " if (top < 0 || top > window.innerHeight - 16)"
                          "  window.scrollBy(0, top - window.innerHeight / 4);"
                          " return true;"
                          "})('%1', %2)")
        .arg(name, QString::number(ordinal));
}

WebReply fileReply(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    auto *file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return {};
    }
    // By name alone: style sheets must be text/css for the browser to take them.
    static const QMimeDatabase mimeTypes;
    QByteArray type =
        mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1();
    return {type, file};
}

// The first time it is docked, wide enough to read a page beside the documents; after that the
// size the user gave it is remembered with the window's layout.
class PreviewStack : public QStackedWidget {
public:
    QSize sizeHint() const override { return {440, 360}; }
};

} // namespace

PreviewPanel::PreviewPanel(AppContext &context, Workspace &workspace, QWidget *parent,
                           EngineLoader loader)
    : QDockWidget(tr("Preview"), parent), m_context(context), m_workspace(workspace),
      m_loader(loader ? std::move(loader) : EngineLoader(loadWebPreview)),
      m_stack(new PreviewStack), m_message(new QLabel) {
    setObjectName(QStringLiteral("previewPanel"));
    m_message->setObjectName(QStringLiteral("previewMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(12);
    m_stack->addWidget(m_message);
    setWidget(m_stack);
    m_pool.setMaxThreadCount(1);

    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &PreviewPanel::readPage);
    m_readNext.setSingleShot(true);
    m_readNext.setInterval(0);
    connect(&m_readNext, &QTimer::timeout, this, &PreviewPanel::readSome);
    m_caretPause.setSingleShot(true);
    m_caretPause.setInterval(50);
    connect(&m_caretPause, &QTimer::timeout, this, &PreviewPanel::followCaret);

    connect(&workspace, &Workspace::activeChanged, this, &PreviewPanel::follow);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            return;
        // After the window has been drawn: a preview remembered as shown does not hold up
        // start-up.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                start();
        });
    });
    follow(workspace.active());
}

PreviewPanel::~PreviewPanel() {
    // The view answers the scripts still under way as it goes, while this is whole.
    m_ending = true;
    if (m_view)
        delete m_view->widget();
    m_pool.waitForDone();
}

void PreviewPanel::start() {
    if (!m_started) {
        m_started = true;
        QString why = readyChromium();
        WebPreviewFactory *factory = why.isEmpty() ? m_loader(&why) : nullptr;
        if (factory) {
            WebPreviewHost host;
            host.reply = [this](const QUrl &url) {
                const QString path = previewPath(url);
                if (path.isEmpty())
                    return WebReply{};
                if (path == m_pagePath && m_snapshot) {
                    auto *buffer = new QBuffer;
                    buffer->setData(m_snapshot->bytes);
                    buffer->open(QIODevice::ReadOnly);
                    return WebReply{m_snapshot->contentType, buffer};
                }
                return fileReply(path);
            };
            host.openLink = [this](const QUrl &url) { openLink(url); };
            host.loaded = [this](bool ok) { loaded(ok); };
            host.stopped = [this](const QString &reason) {
                if (m_ending)
                    return;
                m_loading = m_loadAgain = false;
                showMessage(tr("The preview's drawing process stopped: %1. It "
                               "starts again at the next change.")
                                .arg(reason));
                m_stale = true;
            };
            m_view = factory->create(host, m_stack);
            m_stack->addWidget(m_view->widget());
        } else {
            showMessage(tr("The preview cannot show pages. ") + why);
            qCWarning(lcPreview).noquote() << "no preview:" << why;
        }
    }
    if (m_view && m_stale && m_window)
        readPage();
}

void PreviewPanel::showMessage(const QString &text) {
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
}

void PreviewPanel::follow(frmEditor *window) {
    if (window == m_window)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_windowConnections))
        disconnect(connection);
    m_windowConnections.clear();
    m_window = window;
    m_pause.stop();
    stopReading();
    m_encoding = false;
    m_caretLine = -1;
    m_stale = true;
    ++m_revision; // what was on its way belongs to the other page
    if (!window) {
        m_loadAgain = false;
        m_snapshot.reset();
        m_pagePath.clear();
        if (m_view || !m_started)
            showMessage(tr("No page is open."));
        return;
    }
    PageEditor *editor = window->txtEditor();
    m_windowConnections
        << connect(editor, &QPlainTextEdit::textChanged, this, &PreviewPanel::textChanged)
        // A page being taken a part at a time is taken again from its start after the pause.
        << connect(editor->document(), &QTextDocument::contentsChange, this,
                   [this](int, int removed, int added) {
                       if (removed > 0 || added > 0)
                           stopReading();
                   })
        << connect(editor, &QPlainTextEdit::cursorPositionChanged, this,
                   [this] {
                       if (m_view && isVisible())
                           m_caretPause.start();
                   })
        // Saved under another name: the page's folder, and so its pictures, changed.
        << connect(window, &QWidget::windowTitleChanged, this, &PreviewPanel::textChanged);
    if (m_view && isVisible())
        readPage();
}

void PreviewPanel::textChanged() {
    m_stale = true;
    if (m_view && isVisible())
        m_pause.start();
}

void PreviewPanel::readPage() {
    m_pause.stop();
    stopReading();
    if (!m_view || !m_window)
        return;
    m_stale = false;
    // Room for every character and a CR LF a line: growing a long page's text as it is taken
    // would copy it all again.
    const QTextDocument *document = m_window->txtEditor()->document();
    m_readText.reserve(document->characterCount() + document->blockCount() + 16);
    m_readFrom = m_window->txtEditor()->document()->begin();
    readSome();
}

void PreviewPanel::readSome() {
    if (!m_window || !m_readFrom.isValid())
        return;
    // The text as saving would write it, taken in this thread (the editor's) a few
    // milliseconds at a time, so that taking a long page never holds up typing; it is encoded
    // and read for its elements on the worker.
    PageEditor *editor = m_window->txtEditor();
    const PageFormat::LineEnd mainEnd = m_window->format.lineEnd;
    const auto take = [this](QStringView line, PageFormat::LineEnd end) {
        m_readText += line;
        m_readText += breakText(end);
    };
    QElapsedTimer spent;
    spent.start();
    do
        m_readFrom = editor->forEachLineFrom(m_readFrom, 1000, mainEnd, take);
    while (m_readFrom.isValid() && spent.elapsed() < ReadSliceMs);
    if (m_readFrom.isValid()) {
        m_readNext.start();
        return;
    }
    const int revision = ++m_revision;
    const PageFormat format = m_window->format;
    const QString path = pathOf(*m_window);
    m_encoding = true;
    m_pool.start([this, revision, path, format, text = std::exchange(m_readText, QString())] {
        auto snapshot = std::make_shared<const PageSnapshot>(makePageSnapshot(text, format));
        QMetaObject::invokeMethod(
            this, [this, revision, path, snapshot] { snapshotReady(revision, path, snapshot); },
            Qt::QueuedConnection);
    });
}

void PreviewPanel::stopReading() {
    m_readNext.stop();
    m_readFrom = QTextBlock();
    m_readText = QString();
}

void PreviewPanel::snapshotReady(int revision, const QString &path,
                                 const std::shared_ptr<const PageSnapshot> &snapshot) {
    if (revision != m_revision || !m_view)
        return; // a newer text is on its way, or the page is another
    m_encoding = false;
    m_freshPage = m_freshPage || path != m_pagePath;
    m_snapshot = snapshot;
    m_pagePath = path;
    qCDebug(lcPreview).noquote() << "text" << revision << "ready for" << path
                                 << (m_loading ? "(after the load under way)" : "");
    // One load at a time: a load cut short by the next would leave its end unreported. The
    // one under way may already have read the older text, so it is followed by another.
    if (m_loading) {
        m_loadAgain = true;
        return;
    }
    m_loading = true;
    m_view->show(previewUrl(path));
}

void PreviewPanel::loaded(bool ok) {
    if (m_ending)
        return;
    qCDebug(lcPreview) << "loaded" << ok << (m_loadAgain ? "(again)" : "");
    m_loading = false;
    if (m_loadAgain && m_view) {
        m_loadAgain = false;
        m_loading = true;
        m_view->show(previewUrl(m_pagePath));
        return;
    }
    if (!ok) {
        // What could not be drawn stays as it was; the next change tries again.
        m_stale = true;
        return;
    }
    m_stack->setCurrentWidget(m_view->widget());
    // Only of the newest text: one that changed meanwhile is drawn by a load of its own.
    if (!m_stale && !m_readFrom.isValid() && !m_encoding)
        emit pageShown();
    if (m_freshPage) {
        m_freshPage = false;
        m_caretLine = -1;
        followCaret();
    }
}

void PreviewPanel::followCaret() {
    if (!m_view || !m_window || !m_snapshot || !isVisible())
        return;
    PageEditor *editor = m_window->txtEditor();
    const int line = editor->lineNumberOf(editor->textCursor().block());
    if (line == m_caretLine)
        return;
    m_caretLine = line;
    const ElementPlace place = m_snapshot->elements.at(line);
    if (!place.valid()) {
        emit caretFollowed(false);
        return;
    }
    QPointer<PreviewPanel> self(this);
    m_view->runScript(followScript(place.name, place.ordinal), [self](const QVariant &found) {
        if (self && !self->m_ending)
            emit self->caretFollowed(found.toBool());
    });
}

void PreviewPanel::runScript(const QString &script,
                             const std::function<void(const QVariant &)> &done) {
    if (m_view && !m_ending)
        m_view->runScript(script, done);
}

void PreviewPanel::openLink(const QUrl &link) {
    const QUrl url = outsideUrl(link);
    // The browser Test Page starts, where the user chose one, for what a browser opens; the
    // desktop's choice otherwise, and for mail and other addresses.
    const QString &browser = m_context.settings.gsBrowserPath;
    const bool webAddress = url.isLocalFile() || url.scheme() == QLatin1String("http") ||
                            url.scheme() == QLatin1String("https");
    if (webAddress && !browser.isEmpty() && QFileInfo(browser).isFile() &&
        m_context.services.startProgram(browser, {url.toString(QUrl::FullyEncoded)}))
        return;
    m_context.services.openUrl(url);
}

QString PreviewPanel::pathOf(const frmEditor &window) const {
    if (!window.IsNew)
        return QFileInfo(window.caption()).absoluteFilePath();
    // Never saved: its relative names are read where Save As would put it.
    return m_context.dlgCommon.startFolder(QString()) +
           QStringLiteral("/Tollivane-%1.html").arg(window.tag());
}
