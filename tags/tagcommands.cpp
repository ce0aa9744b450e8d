// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/tagcommands.h"

#include "core/shell/appcontext.h"
#include "core/shell/buttontables.h"
#include "core/shell/procedure.h"
#include "core/tags/colors.h"
#include "core/tags/script.h"
#include "core/tags/snippets.h"
#include "core/tags/specialkeys.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"
#include "shell/toolbar.h"
#include "tags/taglist.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

// Wires the toolbar buttons, the tag combo box and the tag menu items to the handlers below;
// nothing is inserted here.
TagCommands::TagCommands(AppContext &context, Workspace &workspace, Commands &commands,
                         clsScript &library, QWidget *window)
    : QObject(window), m_context(context), m_workspace(workspace), m_commands(commands),
      m_library(library), m_window(window), m_cboTag(new QComboBox) {
    setObjectName(QStringLiteral("tagCommands"));
    const QList<TagPage> pages = tagPages();
    for (int i = 0; i < ToolbarCount; ++i) {
        // Toolbars past the last tag page take the QuickTab picture tag.
        const QString tag = i < pages.size() ? pages[i].toolbarTag : QStringLiteral("QuickTab");
        m_tooTool[i] =
            buildToolbar(QStringLiteral("tooTool(%1)").arg(i), tag, tagToolbarButtons(i));
        // Every toolbar reports its buttons through actionTriggered, and the key read from the
        // button's Key property picks the command.
        connect(m_tooTool[i], &QToolBar::actionTriggered, this, [this](QAction *button) {
            tooTool_ButtonClick(button->property("Key").toString());
        });
    }
    // Index 5 is set upright, so ToolbarCount must exceed 5.
    m_tooTool[5]->setOrientation(Qt::Vertical);
    m_cboTag->setObjectName(QStringLiteral("cboTag"));
    m_cboTag->setToolTip(tr("Tags"));
    // activated, unlike currentIndexChanged, also fires on choosing the entry already shown, so
    // the same tag can be inserted twice in a row.
    connect(m_cboTag, &QComboBox::activated, this, &TagCommands::cboTag_Click);
    // Each menu item reports its own index, which mnuTATag_Click turns into the key stored by
    // CreateTagMenu.
    for (int i = 0; i < TagMenuSize; ++i)
        connect(tagMenuItem(i), &QAction::triggered, this, [this, i] { mnuTATag_Click(i); });
    connect(commands.action("mnuTTag"), &QAction::triggered, this, &TagCommands::mnuTTag_Click);
}

QAction *TagCommands::tagMenuItem(int i) const {
    return m_commands.action(QStringLiteral("mnuTATag(%1)").arg(i));
}

void TagCommands::CreateTagMenu() {
    runProcedure(m_context.services, QStringLiteral("CreateTagMenu"), [&](Procedure &p) {
        // These strings are only marked for translation here; tr translates them when used, in
        // this class's context, which the marks name.
        const char *items[][2] = {{QT_TRANSLATE_NOOP("TagCommands", "Links"), "href"},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Images"), "image"},
                                  {"-", ""},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Paragraph"), "paragraph"},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Break"), "break"},
                                  {"-", ""},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Center"), "center"},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Bold"), "bold"},
                                  {QT_TRANSLATE_NOOP("TagCommands", "Italics"), "italics"}};
        // The table holds nine rows, so TagMenuSize must not exceed nine.
        for (int i = 0; i < TagMenuSize; ++i) {
            p.step([&] {
                QAction *item = tagMenuItem(i);
                // A row whose text starts with '-' is a separator with an empty key.
                const bool separator = items[i][0][0] == '-';
                // A separator keeps no text: some styles would draw it as a heading.
                item->setText(separator ? QString() : tr(items[i][0]));
                item->setSeparator(separator);
                // The key is what mnuTATag_Click hands to gbDealWithNonTag and then to the
                // library.
                item->setData(QLatin1String(items[i][1]));
            });
        }
    });
}

// True means an ordinary tag that the caller should insert from the library. False means the key
// was dealt with here, or was a special key with no editor open.
bool TagCommands::gbDealWithNonTag(const QString &key) {
    return runProcedure(m_context.services, QStringLiteral("gbDealWithNonTag"), false,
                        [&](Procedure &p) {
                            const SpecialKey special = specialKeyFor(key);
                            if (special.kind == SpecialKey::None)
                                return true;
                            PageEditor *editor = m_workspace.activeEditor();
                            if (!editor)
                                return false; // a special key with no document: nothing to do
                            // Color, Java and HotStuff insert into the active page directly, the
                            // last two with the key's number. QuickStart, Image and Href are only
                            // signalled, for other objects to handle.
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
                                    emit quickStartRequested();
                                    break;
                                case SpecialKey::Image:
                                    emit imageRequested();
                                    break;
                                case SpecialKey::Href:
                                    emit linkRequested();
                                    break;
                                case SpecialKey::None:
                                    break;
                                }
                            });
                            // Reached for every special key, so the caller inserts no tag for it.
                            return false;
                        });
}

// find gives no tag for an unknown key. Then the result is false and nothing is inserted, just as
// when no editor is active.
bool TagCommands::insertLibraryTag(const QString &key) {
    PageEditor *editor = m_workspace.activeEditor();
    const clsHtmlTag *tag = m_library.find(key);
    if (!editor || !tag)
        return false;
    tag->InsertTag(*editor, m_context.services);
    return true;
}

// Does nothing without an active document. Otherwise focus goes back to the page, including after
// a special key.
void TagCommands::tooTool_ButtonClick(const QString &key) {
    runHandler(m_context.services, QStringLiteral("tooTool_ButtonClick"), [&] {
        if (!m_commands.documentActive())
            return;
        if (gbDealWithNonTag(key)) {
            PageEditor *editor = m_workspace.activeEditor();
            // A key the library lacks fails here and is shown in this handler's box.
            const clsHtmlTag &tag = m_library.HtmlTags(key);
            if (editor)
                tag.InsertTag(*editor, m_context.services);
        }
        m_workspace.focusActive();
    });
}

void TagCommands::cboTag_Click(int index) {
    // A negative index means nothing is chosen.
    if (!m_commands.documentActive() || index < 0)
        return;
    // Every entry is a library key; one the library lacks inserts nothing.
    insertLibraryTag(m_cboTag->itemText(index));
}

void TagCommands::mnuTATag_Click(int index) {
    // The menu's shortcuts stay live while it is hidden, so look for a document here too.
    if (!m_commands.documentActive())
        return;
    // The item's data is the key CreateTagMenu stored; a separator's key is empty.
    const QString key = tagMenuItem(index)->data().toString();
    if (gbDealWithNonTag(key))
        insertLibraryTag(key);
    m_workspace.focusActive();
}

// Toggles the tag list window: a second trigger closes the open one, and mnuTTag's check mark
// follows the window.
void TagCommands::mnuTTag_Click() {
    QAction *item = m_commands.action("mnuTTag");
    if (m_tagList) {
        m_tagList->close();
        return;
    }
    m_tagList = new frmTagList(m_context, m_cboTag, m_window);
    connect(m_tagList, &frmTagList::insertRequested, this, [this](const QString &key) {
        if (!m_commands.documentActive())
            return;
        insertLibraryTag(key);
        // The next keystroke belongs to the page, not to the tool window.
        m_window->activateWindow();
        m_workspace.focusActive();
    });
    // Destruction, not closing, clears the pointer and the check mark, so the next trigger then
    // builds a new window.
    connect(m_tagList, &QObject::destroyed, this, [this, item] {
        m_tagList = nullptr;
        item->setChecked(false);
    });
    m_tagList->show();
    item->setChecked(true);
}
