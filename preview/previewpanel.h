// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QTextBlock>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

struct AppContext;
struct PageSnapshot;
class frmEditor;
class QLabel;
class QStackedWidget;
class WebPreview;
class WebPreviewFactory;
class Workspace;

// View > Preview: the active document's page as a browser draws it, beside the source. It
// follows typing (after a pause, keeping its scroll position), the caret (scrolling to the
// element of the caret's line) and the active window. The browser engine is loaded when the
// panel is first shown; where it cannot start, the panel says why.
class PreviewPanel : public QDockWidget {
    Q_OBJECT
public:
    // How long typing must pause before the preview reads the page again.
    static constexpr int PauseMs = 300;

    // Loads the drawing part, or says why it cannot (loadWebPreview, unless a test gives
    // another).
    using EngineLoader = std::function<WebPreviewFactory *(QString *why)>;
    PreviewPanel(AppContext &context, Workspace &workspace, QWidget *parent = nullptr,
                 EngineLoader loader = {});
    ~PreviewPanel() override;

    // Runs script in the page shown (nothing when no page is), handing its result to done.
    void runScript(const QString &script, const std::function<void(const QVariant &)> &done);
    // The local file the page shown stands for (a never-saved page's in the folder Save As
    // starts in), or empty.
    QString pagePath() const { return m_pagePath; }

signals:
    // The newest text of the active page is drawn, scrolled where it was.
    void pageShown();
    // The preview scrolled to the element of the caret's line (true), or found none (false).
    void caretFollowed(bool found);

private:
    void start();
    void showMessage(const QString &text);
    void follow(frmEditor *window);
    void textChanged();
    void readPage();
    void readSome();
    void stopReading();
    void snapshotReady(int revision, const QString &path,
                       const std::shared_ptr<const PageSnapshot> &snapshot);
    void loaded(bool ok);
    void followCaret();
    void openLink(const QUrl &url);
    QString pathOf(const frmEditor &window) const;

    AppContext &m_context;
    Workspace &m_workspace;
    EngineLoader m_loader;
    QStackedWidget *m_stack;
    QLabel *m_message;
    WebPreview *m_view = nullptr;
    bool m_started = false;
    bool m_ending = false; // being destroyed: what the view still answers goes nowhere

    QPointer<frmEditor> m_window;
    QList<QMetaObject::Connection> m_windowConnections;
    QTimer m_pause;      // typing paused: read the page again
    QTimer m_caretPause; // the caret rests: follow it
    bool m_stale = true; // the page changed while the panel was hidden

    // The page's text taken so far, and the block the next part starts at (invalid: none is
    // being taken).
    static constexpr int ReadSliceMs = 8;
    QString m_readText;
    QTextBlock m_readFrom;
    QTimer m_readNext;

    QThreadPool m_pool; // reads pages off the UI thread, one at a time
    int m_revision = 0;
    bool m_encoding = false;  // the newest text is on the worker
    bool m_loading = false;   // the view is loading the page
    bool m_loadAgain = false; // and a newer text came meanwhile
    std::shared_ptr<const PageSnapshot> m_snapshot;
    QString m_pagePath;
    bool m_freshPage = false; // the page shown is another than before: follow the caret at once
    int m_caretLine = -1;     // the line the preview last followed
};
