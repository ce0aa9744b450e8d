// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/taglist.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

// Shows a sorted, type-to-find list of tag keys in a small tool window, and reports the key of any
// entry that is double-clicked. The SimpleCombo constructor ties a line edit to a list that is
// always shown. Picking a list row copies that row's text into the edit. Typing in the edit
// selects the first row that starts with the typed text, and the m_typing flag stops that
// selection from writing back into the edit. frmTagList fills its SimpleCombo once from the tag
// box through gCopyComboBox, then passes each double-clicked key on as insertRequested.
SimpleCombo::SimpleCombo(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit), m_list(new QListWidget) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (!m_typing)
            m_edit->setText(text);
    });
    // Matching ignores case: with rows "a", "B", "bb", typing "b" selects row 1 ("B"). When no row
    // matches, the current row stays as it was.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        for (int i = 0; i < m_list->count(); ++i) {
            if (m_list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                m_typing = true;
                m_list->setCurrentRow(i);
                m_typing = false;
                return;
            }
        }
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit doubleClicked(item->text()); });
}

void SimpleCombo::addItem(const QString &text) {
    // Skips every row that sorts before or equal to text, ignoring case, so a duplicate lands
    // after its equals. For rows {"a", "C"}, adding "b" stops at row 1, giving {"a", "b", "C"}.
    int row = 0;
    while (row < m_list->count() &&
           m_list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    m_list->insertItem(row, text);
}

int SimpleCombo::count() const {
    return m_list->count();
}

// index must lie in 0 to count() - 1.
QString SimpleCombo::itemText(int index) const {
    return m_list->item(index)->text();
}

QString SimpleCombo::text() const {
    return m_edit->text();
}

void gCopyComboBox(AppContext &context, const QComboBox *source, SimpleCombo *target) {
    // Each entry is copied in its own step of the procedure that runProcedure runs under the name
    // gCopyComboBox.
    runProcedure(context.services, QStringLiteral("gCopyComboBox"), [&](Procedure &p) {
        for (int i = 0; i < source->count(); ++i)
            p.step([&] { target->addItem(source->itemText(i)); });
    });
}

frmTagList::frmTagList(AppContext &context, const QComboBox *cboTag, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_list(new SimpleCombo) {
    setObjectName(QStringLiteral("frmTagList"));
    // Closing the window deletes it and its list, so no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tags"));
    m_list->setObjectName(QStringLiteral("cboTagList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list); // the list fills the window, also after a resize
    resize(200, 360);
    // Copied once: later changes to the tag box do not reach an open list.
    gCopyComboBox(context, cboTag, m_list);
    connect(m_list, &SimpleCombo::doubleClicked, this, &frmTagList::insertRequested);
}
