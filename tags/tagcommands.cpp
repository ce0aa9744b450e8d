#include "tags/tagcommands.h"

#include "app/appcontext.h"
#include "app/mainwindow.h"
#include "app/procedure.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "tags/colors.h"
#include "tags/snippets.h"
#include "tags/specialkeys.h"
#include "tags/taglist.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

TagCommands::TagCommands(AppContext &context, MainWindow *mainWindow)
    : QObject(mainWindow), m_context(context), m_main(mainWindow) {
    setObjectName(QStringLiteral("tagCommands"));
    for (int i = 0; i < 6; ++i)
        connect(m_main->tooTool(i), &QToolBar::actionTriggered, this, [this](QAction *button) {
            tooTool_ButtonClick(button->property("Key").toString());
        });
    connect(m_main->cboTag(), &QComboBox::activated, this, &TagCommands::cboTag_Click);
    for (int i = 0; i < 9; ++i)
        connect(m_main->action(QStringLiteral("mnuTATag(%1)").arg(i)), &QAction::triggered, this,
                [this, i] { mnuTATag_Click(i); });
    connect(m_main->action(QStringLiteral("mnuTTag")), &QAction::triggered, this,
            &TagCommands::mnuTTag_Click);
}

TxtEditor *TagCommands::activeEditor() const {
    FrmEditor *window = m_main->documents().active();
    return window ? window->txtEditor() : nullptr;
}

void TagCommands::focusActiveDocument() {
    if (FrmEditor *window = m_main->documents().active()) {
        window->setFocus();
        window->txtEditor()->setFocus();
    }
}

bool TagCommands::gbDealWithNonTag(const QString &key) {
    return runProcedure(m_context.services, QStringLiteral("gbDealWithNonTag"), false,
                        [&](Procedure &p) {
                            const SpecialKey special = specialKeyFor(key);
                            if (special.kind == SpecialKey::None)
                                return true;
                            TxtEditor *editor = activeEditor();
                            if (!editor)
                                return false; // a special key with no document: nothing to do
                            p.step([&] {
                                switch (special.kind) {
                                case SpecialKey::Color:
                                    gInsertColor(m_context, *editor);
                                    break;
                                case SpecialKey::Java:
                                    gInsertJava(m_context.services, *editor, special.number);
                                    break;
                                case SpecialKey::HotStuff:
                                    gInsertHotStuff(m_context.services, *editor, special.number);
                                    break;
                                case SpecialKey::QuickStart:
                                case SpecialKey::Image:
                                case SpecialKey::Href:
                                    // Their dialogs come with the page dialogs; until then these
                                    // keys do nothing.
                                    break;
                                case SpecialKey::None:
                                    break;
                                }
                            });
                            return false;
                        });
}

bool TagCommands::insertLibraryTag(const QString &key) {
    TxtEditor *editor = activeEditor();
    const clsHtmlTag *tag = m_main->ThisScript.find(key);
    if (!editor || !tag)
        return false;
    tag->InsertTag(*editor, m_context.services);
    return true;
}

void TagCommands::tooTool_ButtonClick(const QString &key) {
    runHandler(m_context.services, QStringLiteral("tooTool_ButtonClick"), [&] {
        if (!m_main->documentActive())
            return;
        if (gbDealWithNonTag(key)) {
            TxtEditor *editor = activeEditor();
            // A key the library lacks fails here and is shown in this handler's box.
            const clsHtmlTag &tag = m_main->ThisScript.HtmlTags(key);
            if (editor)
                tag.InsertTag(*editor, m_context.services);
        }
        focusActiveDocument();
    });
}

void TagCommands::cboTag_Click(int index) {
    if (!m_main->documentActive() || index < 0)
        return;
    // Every entry is a library key; one the library lacks inserts nothing.
    insertLibraryTag(m_main->cboTag()->itemText(index));
}

void TagCommands::mnuTATag_Click(int index) {
    // The menu's shortcuts stay live while it is hidden, so look for a document here too.
    if (!m_main->documentActive())
        return;
    const QString key =
        m_main->action(QStringLiteral("mnuTATag(%1)").arg(index))->data().toString();
    if (gbDealWithNonTag(key))
        insertLibraryTag(key);
    focusActiveDocument();
}

void TagCommands::mnuTTag_Click() {
    QAction *item = m_main->action(QStringLiteral("mnuTTag"));
    if (m_tagList) {
        m_tagList->close();
        return;
    }
    m_tagList = new frmTagList(m_context, m_main);
    connect(m_tagList, &frmTagList::insertRequested, this, [this](const QString &key) {
        if (m_main->documentActive())
            insertLibraryTag(key);
    });
    connect(m_tagList, &QObject::destroyed, this, [this, item] {
        m_tagList = nullptr;
        item->setChecked(false);
    });
    m_tagList->show();
    item->setChecked(true);
}
