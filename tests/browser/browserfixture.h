// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole main window with its file panel, and what the browser tests do with it: show a
// folder, find a file in the list, press and double-click it, and drop files as the file list
// or a file manager would.
#include "browser/browsercommands.h"
#include "browser/filepanel.h"
#include "core/browser/droprules.h"
#include "documents/documentarea.h"
#include "mainwindowfixture.h"

#include <QDragEnterEvent>
#include <QFileSystemModel>
#include <QListView>
#include <QMimeData>
#include <QUrl>

class BrowserFixture : public MainWindowFixture {
protected:
    // The file system model reads folders on its own thread: wait for it generously, since a
    // loaded machine (sanitizers, tests side by side) is slow to list.
    static constexpr int FileSystemWait = 20000;

    void startBrowser() {
        startUp();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    FilePanel *panel() const { return m_window->panFileControl(); }
    BrowserCommands &browser() const { return m_window->browserCommands(); }
    QListView *fileList() const { return panel()->filFile(); }

    // Makes the file (and its folders) in the temporary folder; returns its full path.
    QString make(const QString &relative) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(full));
        return full;
    }

    // Shows folder in the panel and waits until the file list holds name.
    void showFolder(const QString &folder, const QString &name) {
        panel()->setDirectoryPath(folder);
        QTRY_VERIFY2_WITH_TIMEOUT(fileIndex(name).isValid(), qPrintable(name), FileSystemWait);
    }
    QModelIndex fileIndex(const QString &name) const {
        const auto *model = static_cast<QFileSystemModel *>(fileList()->model());
        const QModelIndex root = fileList()->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row)
            if (model->fileName(model->index(row, 0, root)) == name)
                return model->index(row, 0, root);
        return {};
    }
    QStringList listedFiles() const {
        QStringList names;
        const QModelIndex root = fileList()->rootIndex();
        for (int row = 0; row < fileList()->model()->rowCount(root); ++row)
            names << fileList()->model()->index(row, 0, root).data().toString();
        names.sort();
        return names;
    }
    QPoint centreOf(const QString &name) const {
        const QModelIndex index = fileIndex(name);
        fileList()->scrollTo(index);
        return fileList()->visualRect(index).center();
    }
    void pressFile(const QString &name) {
        const QPoint at = centreOf(name);
        QTest::mousePress(fileList()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fileList()->viewport(), Qt::LeftButton, {}, at);
    }
    // As the window system delivers it: a click, then the second press as a double-click.
    void doubleClickFile(const QString &name) {
        pressFile(name);
        const QPoint at = centreOf(name);
        QTest::mouseDClick(fileList()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fileList()->viewport(), Qt::LeftButton, {}, at);
    }

    // Drags data over target (a document's editor or the empty document area) and drops it
    // there, offering copy and move as file managers do; true when the target took it, as a
    // copy.
    static bool dropOn(QAbstractScrollArea *target, const QMimeData *data) {
        // The bottom right corner: the document windows, two thirds of the area, leave it free.
        QWidget *viewport = target->viewport();
        const QPoint at = viewport->rect().bottomRight() - QPoint(5, 5);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, offered, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
    // What a file manager hands over: the files as URLs.
    static std::unique_ptr<QMimeData> filesFromFileManager(const QStringList &paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data->setUrls(urls);
        return data;
    }
    // What a drag from the file list carries, after the press on name.
    std::unique_ptr<QMimeData> dragFromList(const QString &name) {
        pressFile(name);
        return std::unique_ptr<QMimeData>(browser().labelDragData());
    }

    // A document saved at path (made now), active, with its text.
    frmEditor *savedDocument(const QString &file, const QString &text = {}) {
        frmEditor *doc = documents().FileNew();
        doc->txtEditor()->setText(text);
        QDir().mkpath(QFileInfo(path(file)).path());
        documents().gSaveAsFile(doc, path(file));
        return doc;
    }
    QString text() const { return documents().active()->txtEditor()->Text(); }
};
