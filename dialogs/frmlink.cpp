// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmlink.h"

#include "core/dialogs/linkhistory.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "dialogs/dialogframe.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int KeyEnter = 13;
constexpr int KeyDelete = 46;

int keyCodeOf(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Delete:
        return KeyDelete;
    default:
        return 0; // no other key means anything to the list
    }
}
} // namespace

frmLink::frmLink(AppContext &context, Workspace &workspace, QWidget *parent)
    : QDialog(parent), m_context(context), m_workspace(workspace), m_cboLink(new QComboBox) {
    setObjectName(QStringLiteral("frmLink"));
    setWindowTitle(tr("Links"));

    m_cboLink->setObjectName(QStringLiteral("cboLink"));
    m_cboLink->setEditable(true);
    m_cboLink->setInsertPolicy(QComboBox::NoInsert); // entries are added by EditListBox alone
    m_cboLink->setDuplicatesEnabled(true);
    m_cboLink->setCompleter(nullptr); // what is added is what was typed, not a completion
    m_cboLink->setMinimumContentsLength(40);
    m_cboLink->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboLink->addItems(linkEntries(context.settings.gvLinks));
    m_cboLink->setCurrentIndex(-1); // an empty edit field, nothing picked
    // A key press reaches the box itself (its edit field has the box as focus proxy), which
    // hands it on to the field without passing any filter there: the box is where to listen.
    m_cboLink->installEventFilter(this);
    // Picking an entry (from the drop-down list, or with the arrow keys) selects it; editing
    // the text lets go of it. Leaving the field with a typed text that equals an entry
    // activates that entry too, but the address was typed, not picked.
    connect(m_cboLink, &QComboBox::activated, this, [this](int index) {
        if (m_typed && m_cboLink->itemText(index) == *m_typed)
            return;
        m_typed.reset();
        m_selected = index;
    });
    connect(m_cboLink->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_typed = text;
        m_selected = -1;
    });

    QPushButton *cmdCool = commandButton(QStringLiteral("cmdCool"), tr("&Cool"));
    QPushButton *cmdNoWay = commandButton(QStringLiteral("cmdNoWay"), tr("&No way"));
    connect(cmdCool, &QPushButton::clicked, this, [this] {
        InsertLink();
        EditListBox(KeyEnter); // as if Enter had been pressed: a typed address joins the list
        accept();
    });
    connect(cmdNoWay, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCool);
    buttons->addWidget(cmdNoWay);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_cboLink);
    layout->addLayout(buttons);

    makeFixedDialog(this, context);
}

bool frmLink::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_cboLink && event->type() == QEvent::KeyPress) {
        // Only Enter and Delete mean anything to the list; other keys are left alone, without
        // a busy pointer flickering at each keystroke.
        const int code = keyCodeOf(static_cast<QKeyEvent *>(event));
        if (code == KeyEnter || code == KeyDelete)
            EditListBox(code);
        // Enter means "add to the list" here; it must not press a button as well.
        return code == KeyEnter;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLink::EditListBox(int keyCode) {
    runProcedure(m_context.services, QStringLiteral("EditListBox"), [&](Procedure &p) {
        p.step([&] {
            if (m_selected >= 0) {
                if (keyCode != KeyDelete)
                    return;
                const QString entry = m_cboLink->itemText(m_selected);
                const int answer = m_context.services.messageBox(
                    {tr("Delete '") + entry + tr("'?"), QStringLiteral("Tollivane"), Buttons::YesNo,
                     BoxIcon::Question});
                if (answer != Answer::Yes)
                    return;
                // The edit field keeps what it shows; only the list loses the entry.
                const QString text = m_cboLink->currentText();
                m_cboLink->removeItem(m_selected);
                m_cboLink->setCurrentIndex(-1);
                m_cboLink->setEditText(text);
                m_selected = -1;
            } else if (keyCode == KeyEnter) {
                m_cboLink->addItem(m_cboLink->currentText());
                m_selected = m_cboLink->count() - 1;
                m_cboLink->setCurrentIndex(m_selected);
            }
        });
    });
}

void frmLink::InsertLink() {
    runProcedure(m_context.services, QStringLiteral("InsertLink"), [&](Procedure &p) {
        const QString address = m_cboLink->currentText();
        frmEditor *document = nullptr;
        if (!p.step([&] { document = &activeDocument(m_workspace); }))
            return;
        p.step([&] {
            // Start and end tag in one edit, so one Undo takes them out again.
            PageEditor *editor = document->txtEditor();
            const MarkupStyle style = markupStyle(m_context.options);
            const QString end = linkEndTag(style);
            editor->setSelText(linkStartTag(style, address) + end);
            editor->setSelStart(editor->SelStart() - int(end.size()));
        });
    });
}

void frmLink::done(int result) {
    QDialog::done(result);
    // Every way out keeps what was added and removed, Cancel and the close box included.
    gCopyComboToArray(m_context.services, m_cboLink, m_context.settings.gvLinks);
}

void gCopyComboToArray(Services &services, const QComboBox *list, QList<LinkRow> &table) {
    runProcedure(services, QStringLiteral("gCopyComboToArray"), [&](Procedure &p) {
        p.step([&] {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            table = linkRows(entries);
        });
    });
}
