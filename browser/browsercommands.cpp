#include "browser/browsercommands.h"

#include "browser/filepanel.h"
#include "browser/sortedbox.h"
#include "core/browser/dirfill.h"
#include "core/browser/droprules.h"
#include "core/documents/pathhelpers.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"
#include "shell/twipspanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
const QString LabelFormat = QStringLiteral("application/x-tollivane-drag-label");

// The drag picture: the file's icon and name on a pale plate.
QPixmap dragPicture(const QListView *list, const QString &name) {
    const QFontMetrics metrics = list->fontMetrics();
    const int icon = metrics.height();
    const qreal ratio = list->devicePixelRatioF();
    const QSize size(icon + metrics.horizontalAdvance(name) + 12, icon + 6);
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QColor plate = list->palette().color(QPalette::Base);
    plate.setAlpha(200);
    painter.setBrush(plate);
    painter.setPen(list->palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    list->currentIndex().data(Qt::DecorationRole).value<QIcon>().paint(&painter, 3, 3, icon, icon);
    painter.setPen(list->palette().color(QPalette::Text));
    painter.drawText(QRect(icon + 8, 0, size.width() - icon - 8, size.height()),
                     Qt::AlignVCenter | Qt::TextSingleLine, name);
    return picture;
}
} // namespace

BrowserCommands::BrowserCommands(AppContext &context, Workspace &workspace, Documents &documents,
                                 Commands &commands, QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_documents(documents),
      m_commands(commands), m_filePanel(new FilePanel(context.services)), m_cboIcon(new QComboBox),
      m_lblDrag(new QLabel) {
    setObjectName(QStringLiteral("browserCommands"));
    m_cboIcon->setObjectName(QStringLiteral("cboIcon"));
    m_cboIcon->setToolTip(tr("Animated Icons"));
    m_lblDrag->setObjectName(QStringLiteral("lblDrag"));
    m_lblDrag->setTextFormat(Qt::PlainText); // a file name is never markup
    m_lblDrag->setVisible(false);

    connect(m_cboIcon, &QComboBox::activated, this, &BrowserCommands::cboIcon_Click);
    connect(m_filePanel, &FilePanel::filFile_MouseDown, this, &BrowserCommands::filFile_MouseDown);
    connect(m_filePanel, &FilePanel::filFile_DblClick, this, &BrowserCommands::filFile_DblClick);
    connect(m_filePanel, &FilePanel::fileDragStarted, this, &BrowserCommands::startLabelDrag);

    // The area and the editors may outlive this object while their window is taken down.
    auto test = [self = QPointer(this)](const QMimeData *data) {
        return self && self->takesDrop(data);
    };
    workspace.area()->setDropTest(test);
    connect(workspace.area(), &DocumentArea::itemDropped, this, &BrowserCommands::MDIForm_DragDrop);
    connect(&workspace, &Workspace::windowCreated, this, [this, test](frmEditor *window) {
        window->txtEditor()->setDropTest(test);
        connect(window->txtEditor(), &PageEditor::itemDropped, this,
                &BrowserCommands::txtEditor_DragDrop);
    });
}

BrowserCommands::~BrowserCommands() {
    // Placed in a window, the widgets go with it; otherwise they are ours.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_filePanel, m_cboIcon, m_lblDrag})
        if (widget && !widget->parent())
            delete widget;
}

void BrowserCommands::FillIconBox() {
    gDirFill(
        m_context.services, [this](const QString &name) { addSorted(m_cboIcon, name); },
        m_context.settings.gsAppPath + QStringLiteral("AniGifs/*.gif"));
}

void BrowserCommands::gDetermineFileType(const QString &file) {
    runProcedure(m_context.services, QStringLiteral("gDetermineFileType"), [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psFile"), file}; });
        p.step([&] {
            const QString fullPath = m_lblDrag->property("Tag").toString();
            const bool active = m_commands.documentActive();
            switch (dropKindOf(file)) {
            case DropKind::Page:
                gDropHTMLFile();
                break;
            case DropKind::Image:
                if (active)
                    gDropGIFFile(fullPath);
                break;
            case DropKind::Embed:
                if (active)
                    gDropEmbedFile(fullPath);
                break;
            case DropKind::Name:
                if (PageEditor *editor = m_workspace.activeEditor(); active && editor)
                    editor->setSelText(file);
                break;
            }
        });
    });
}

void BrowserCommands::gDropHTMLFile() {
    runProcedure(
        m_context.services, QStringLiteral("gDropHTMLFile"),
        [&](Procedure &p) {
            p.step([&] { m_documents.OpenFile(m_lblDrag->property("Tag").toString()); });
        },
        Report::LocalBox);
}

void BrowserCommands::gDropGIFFile(const QString &path) {
    dropTag(QStringLiteral("gDropGIFFile"), path, imageTag);
}

void BrowserCommands::gDropEmbedFile(const QString &path) {
    dropTag(QStringLiteral("gDropEmbedFile"), path, embedTag);
}

void BrowserCommands::dropTag(const QString &procedure, const QString &path,
                              QString (*tagFor)(const QString &)) {
    runProcedure(m_context.services, procedure, [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psPath"), path}; });
        p.step([&] {
            if (frmEditor *window = m_workspace.active())
                window->txtEditor()->setSelText(tagFor(gsStripImagePath(path, window->caption())));
        });
    });
}

void BrowserCommands::filFile_DblClick() {
    if (!m_commands.documentActive())
        return;
    gDetermineFileType(m_filePanel->fileName());
    m_workspace.focusActive();
}

void BrowserCommands::filFile_MouseDown(double y) {
    runHandler(m_context.services, QStringLiteral("filFile_MouseDown"), [&] {
        // Below the top panel the label is out of sight, as a carrier should be.
        const QRectF place = dragLabelRect(m_filePanel->fileListPlace(), y);
        if (auto *panel = qobject_cast<TwipsPanel *>(m_lblDrag->parentWidget()))
            panel->place(m_lblDrag, place.left(), place.top(), place.width(), place.height());
        m_lblDrag->setProperty("Tag", m_filePanel->filePathOfSelection());
        m_lblDrag->setText(m_filePanel->fileName());
        m_lblDrag->setVisible(true);
    });
}

QByteArray BrowserCommands::labelMark() const {
    // Names this program and this drag label: another program, or another copy of this one,
    // takes the drag by its URL instead.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(quintptr(this));
}

QMimeData *BrowserCommands::labelDragData() const {
    auto *data = new QMimeData;
    data->setData(LabelFormat, labelMark());
    data->setUrls({QUrl::fromLocalFile(m_lblDrag->property("Tag").toString())});
    return data;
}

void BrowserCommands::startLabelDrag() {
    auto *drag = new QDrag(m_filePanel->filFile());
    drag->setMimeData(labelDragData());
    drag->setPixmap(dragPicture(m_filePanel->filFile(), m_lblDrag->text()));
    // Copy only: a file manager that took a move would take the file away.
    drag->exec(Qt::CopyAction);
}

QList<BrowserCommands::DroppedFile> BrowserCommands::droppedFiles(const QMimeData *data) const {
    if (data->data(LabelFormat) == labelMark())
        return {{m_lblDrag->text(), m_lblDrag->property("Tag").toString()}};
    QList<DroppedFile> files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::cleanPath(url.toLocalFile());
        files.append({QFileInfo(path).fileName(), path});
    }
    return files;
}

bool BrowserCommands::takesDrop(const QMimeData *data) const {
    return data && !droppedFiles(data).isEmpty();
}

void BrowserCommands::drop(const QMimeData *data, bool onEditor) {
    // Each file in turn through the drag label, as a drag from the file list comes.
    for (const DroppedFile &file : droppedFiles(data)) {
        m_lblDrag->setText(file.name);
        m_lblDrag->setProperty("Tag", file.path);
        gDetermineFileType(onEditor ? file.path : file.name);
        m_lblDrag->setVisible(false);
    }
    m_workspace.focusActive();
}

void BrowserCommands::txtEditor_DragDrop(const QMimeData *data) {
    drop(data, true);
}

void BrowserCommands::MDIForm_DragDrop(const QMimeData *data) {
    drop(data, false);
}

void BrowserCommands::cboIcon_Click(int index) {
    if (!m_commands.documentActive() || index < 0)
        return;
    gDropGIFFile(QStringLiteral("anigifs/") + m_cboIcon->itemText(index));
}
