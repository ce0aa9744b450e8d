// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testpage.h"

#include "core/dialogs/filters.h"
#include "core/documents/pagefile.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "shell/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

TestPage::TestPage(AppContext &context, Documents &documents, Commands &commands,
                   QPushButton *cmdTest, QObject *parent)
    : QObject(parent), m_context(context), m_documents(documents), m_commands(commands) {
    setObjectName(QStringLiteral("testPage"));
    connect(commands.action("mnuTTest"), &QAction::triggered, this, &TestPage::gTestPage);
    connect(cmdTest, &QPushButton::clicked, this, [this] {
        if (m_commands.documentActive())
            gTestPage();
    });
}

void TestPage::gTestPage() {
    runProcedure(m_context.services, QStringLiteral("gTestPage"), [&](Procedure &p) {
        frmEditor *page = m_documents.active();
        if (!page || (page->IsNew && !page->IsDirty))
            return; // nothing written yet: nothing to test
        if (page->IsDirty) {
            if (m_context.settings.giAutoSave != 0) {
                if (!m_documents.FileSave(page))
                    return;
            } else {
                const Documents::SaveChange answer =
                    m_documents.giSaveChangeMessage(page->caption());
                if (answer == Documents::SaveChange::Cancel ||
                    (answer == Documents::SaveChange::Yes && !m_documents.FileSave(page)))
                    return;
            }
        }
        QString file;
        if (!p.step([&] { file = pageFile(*page); }))
            return;
        if (!p.step([&] { chooseBrowser(); }))
            return;
        p.setVariables([&] {
            return QStringList{QStringLiteral("gsBrowserPath"), m_context.settings.gsBrowserPath,
                               QStringLiteral("sPage"), file};
        });
        p.step([&] {
            // The program itself, with the page as its one argument: no shell reads the path,
            // so blanks and quotes in it stay part of it.
            const QString &browser = m_context.settings.gsBrowserPath;
            if (!m_context.services.startProgram(browser, {file}))
                throw Failure::make(
                    QFileInfo::exists(browser) ? Err::PathFileAccess : Err::FileNotFound, browser);
        });
    });
}

QString TestPage::pageFile(const frmEditor &page) const {
    if (!page.IsNew)
        return QFileInfo(page.caption()).absoluteFilePath();
    // Never saved (the user said No): the caption names no file, so the browser reads a copy
    // of the text in the user's private runtime folder, one per document of this run.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        throw Failure::make(Err::PathFileAccess, tr("no runtime folder"));
    const QString copy = QStringLiteral("%1/Tollivane-%2-%3.html")
                             .arg(folder)
                             .arg(QCoreApplication::applicationPid())
                             .arg(page.tag());
    writePageFile(copy, page.format, page.fileLines());
    return copy;
}

void TestPage::chooseBrowser() {
    QString &browser = m_context.settings.gsBrowserPath;
    if (!browser.isEmpty() && QFileInfo(browser).isFile())
        return;
    CommonDialog &dialog = m_context.dlgCommon;
    // Programs here carry no ".exe": the caption stays, the pattern takes any file.
    dialog.prepare(tr("Select your favorite browser [Netscape rules]"), browserFilter(),
                   dialog.startFolder(QString()));
    dialog.ShowOpen(); // Cancel ends Test Page quietly, the setting unchanged
    browser = dialog.FileName;
}
