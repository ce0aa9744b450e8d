#include "documents/documents.h"

#include "app/appcontext.h"
#include "app/documentarea.h"
#include "app/mainwindow.h"
#include "app/procedure.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"

#include <QAction>
#include <QMenu>

Documents::Documents(AppContext &context, MainWindow *mainWindow)
    : QObject(mainWindow), m_context(context), m_main(mainWindow) {
    setObjectName(QStringLiteral("documents"));
    connectCommands();
}

void Documents::connectCommands() {
    auto on = [this](const QString &name, auto slot) {
        connect(m_main->action(name), &QAction::triggered, this, slot);
    };
    on(QStringLiteral("mnuFOpen"), [this] { FileOpen(); });
    on(QStringLiteral("mnuFSave"), [this] { FileSave(active()); });
    on(QStringLiteral("mnuFSaveAs"), [this] { FileSaveAs(active()); });
    for (int i = 1; i <= RecentFilesList::Size; ++i)
        on(QStringLiteral("mnuFRecentFile(%1)").arg(i),
           [this, i] { OpenFile(m_context.recent.caption(i)); });
    on(QStringLiteral("mnuECut"), [this] { EditCut(); });
    on(QStringLiteral("mnuECopy"), [this] { EditCopy(); });
    on(QStringLiteral("mnuEPaste"), [this] { EditPaste(); });
    on(QStringLiteral("mnuEDelete"), [this] { EditClear(); });
}

FrmEditor *Documents::FileNew() {
    return runProcedure<FrmEditor *>(
        m_context.services, QStringLiteral("FileNew"), nullptr, [&](Procedure &p) -> FrmEditor * {
            int n = 0;
            if (!p.step([&] { n = m_context.documents.giFindFreeIndex(); }))
                return nullptr;
            FrmEditor *window = createWindow(n);
            window->setCaption(QStringLiteral("Tollivane:") + QString::number(n));
            window->IsNew = true;
            window->IsDirty = false;
            show(window);
            return window;
        });
}

FrmEditor *Documents::createWindow(int number) {
    auto *window = new FrmEditor(number);
    window->setWindowIcon(m_main->windowIcon());
    m_context.documents.set(number, window);
    window->setCloseRequest([this](FrmEditor *closing) { return mayClose(closing); });
    TxtEditor *editor = window->txtEditor();
    editor->setMenuShortcutTest(
        [this](const QKeySequence &keys) { return m_main->isMenuShortcut(keys); });
    connect(editor, &TxtEditor::rightClicked, m_main,
            [this](const QPoint &at) { m_main->mnuEdit()->popup(at); });
    m_main->documentArea()->addSubWindow(window);
    return window;
}

void Documents::show(FrmEditor *window) {
    // A new window takes two thirds of the area, enough to work in, and leaves the others
    // in view.
    const QSize area = m_main->documentArea()->viewport()->size();
    if (area.width() > 300)
        window->resize(area * 2 / 3);
    window->show();
    m_main->documentArea()->setActiveSubWindow(window);
    window->txtEditor()->setFocus();
}

FrmEditor *Documents::active() const {
    return qobject_cast<FrmEditor *>(m_main->documentArea()->currentSubWindow());
}

QList<FrmEditor *> Documents::windows() const {
    QList<FrmEditor *> list;
    for (QMdiSubWindow *window : m_main->documentArea()->subWindowList())
        if (auto *document = qobject_cast<FrmEditor *>(window))
            list << document;
    return list;
}

bool Documents::closeAll() {
    for (FrmEditor *window : windows())
        if (!window->close())
            return false;
    return true;
}
