// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmimagesource.h"

#include "core/dialogs/filters.h"
#include "core/dialogs/imagesource.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "dialogs/dialogframe.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

// Builds the controls, then ties the border box and its scroll bar both ways: a spinner move
// rewrites the box, and a change to the box is checked and may reset the spinner.
frmImageSource::frmImageSource(AppContext &context, Workspace &workspace, QWidget *parent)
    : QDialog(parent), m_context(context), m_workspace(workspace), m_txtImage(new QLineEdit),
      m_txtBorder(new QLineEdit(QStringLiteral("0"))), m_scbBorder(new QScrollBar(Qt::Vertical)),
      m_txtAltText(new QLineEdit) {
    setObjectName(QStringLiteral("frmImageSource"));
    setWindowTitle(tr("Image Source"));

    // Widths are in average characters so they follow the font, for example 44 for the path box
    // and 7 for the border box.
    const int chars = fontMetrics().averageCharWidth();
    m_txtImage->setObjectName(QStringLiteral("txtImage"));
    m_txtImage->setMinimumWidth(chars * 44);
    QToolBar *tooImage = pictureButton(
        QStringLiteral("tooImage"), QStringLiteral(":/icons/open.svg"), tr("Browse for the image"));
    // The picture toolbar holds one action, so any triggered action is the browse button.
    connect(tooImage, &QToolBar::actionTriggered, this, &frmImageSource::SelectImage);
    m_txtBorder->setObjectName(QStringLiteral("txtBorder"));
    m_txtBorder->setFixedWidth(chars * 7);
    // A spinner: its up arrow lowers the value and so raises the border shown.
    m_scbBorder->setObjectName(QStringLiteral("scbBorder"));
    // The spinner starts at Bottom, alongside the box's starting text "0".
    m_scbBorder->setRange(BorderSpinner::Top, BorderSpinner::Bottom);
    m_scbBorder->setSingleStep(1);
    // A page step of 1 makes a click on the track move the value by one, the same as an arrow.
    m_scbBorder->setPageStep(1);
    m_scbBorder->setValue(BorderSpinner::Bottom);
    // Tab reaches the spinner, but clicking its arrows leaves the focus in the box.
    m_scbBorder->setFocusPolicy(Qt::TabFocus);
    m_scbBorder->setAccessibleName(tr("Border Thickness"));
    // Same height as the box, so the two read as one spinner.
    m_scbBorder->setFixedHeight(m_txtBorder->sizeHint().height());
    // setText emits textChanged, so every spinner move also passes through checkBorderText.
    connect(m_scbBorder, &QScrollBar::valueChanged, this,
            [this](int value) { m_txtBorder->setText(BorderSpinner::borderText(value)); });
    connect(m_txtBorder, &QLineEdit::textChanged, this, &frmImageSource::checkBorderText);
    m_txtBorder->installEventFilter(this); // Up and Down work the spinner from the box
    m_txtAltText->setObjectName(QStringLiteral("txtAltText"));

    auto *SSPanel1 = new QFrame;
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *inputs = new QGridLayout(SSPanel1);
    inputs->addWidget(captionFor(QStringLiteral("Label1"), tr("&Image"), m_txtImage), 0, 0);
    inputs->addWidget(m_txtImage, 0, 1);
    inputs->addWidget(tooImage, 0, 2);
    auto *border = new QHBoxLayout;
    border->setSpacing(0);
    border->addWidget(m_txtBorder);
    border->addWidget(m_scbBorder);
    border->addStretch();
    inputs->addWidget(captionFor(QStringLiteral("Label3"), tr("&Border Thickness"), m_txtBorder), 1,
                      0);
    inputs->addLayout(border, 1, 1, 1, 2);
    inputs->addWidget(captionFor(QStringLiteral("Label2"), tr("&Alternative Text"), m_txtAltText),
                      2, 0);
    inputs->addWidget(m_txtAltText, 2, 1, 1, 2);
    // Only the middle column grows, so the extra width goes to the boxes and not to the captions
    // or the picture button.
    inputs->setColumnStretch(1, 1);

    QPushButton *cmdOk = commandButton(QStringLiteral("cmdOk"), tr("&Cool"));
    QPushButton *cmdCancel = commandButton(QStringLiteral("cmdCancel"), tr("&No Way"));
    // As the default button, Cool is pressed by Enter in any of the line edits.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        InsertImageSource();
        accept(); // also after a reported failure
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSPanel1);
    layout->addLayout(buttons);

    tabChain(
        {m_txtImage, buttonOf(tooImage), m_txtBorder, m_scbBorder, m_txtAltText, cmdOk, cmdCancel});

    // Comes after the layout is complete, because the fixed size is taken from what the finished
    // contents ask for.
    makeFixedDialog(this, context);
}

bool frmImageSource::eventFilter(QObject *watched, QEvent *event) {
    // Only key presses in the border box are handled here; every other event goes to the base
    // class.
    if (watched == m_txtBorder && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            // SliderSingleStepSub lowers the value, which raises the border shown. Returning true
            // keeps the key from the box.
            m_scbBorder->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Down:
            m_scbBorder->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmImageSource::checkBorderText(const QString &text) {
    // Runs on every change, the program's own included; a corrected text is checked again and
    // then stays.
    const BorderCheck check = checkBorder(text);
    if (check.text)
        m_txtBorder->setText(*check.text);
    // setValue emits valueChanged only when the value actually changes, and only then is the box
    // rewritten from the spinner.
    if (check.spinnerToBottom)
        m_scbBorder->setValue(BorderSpinner::Bottom);
}

// The file dialog starts in the folder of the active page when it has a file, and offers image
// files.
void frmImageSource::SelectImage() {
    chooseFileInto(m_context, QStringLiteral("SelectImage"),
                   {tr("Select Image"), imageFilter(), pageDialogFolder(m_context, m_workspace)},
                   m_txtImage);
}

void frmImageSource::InsertImageSource() {
    // If the first step fails because there is no active document, the procedure returns before
    // the write step, so nothing is written.
    runProcedure(m_context.services, QStringLiteral("InsertImageSource"), [&](Procedure &p) {
        frmEditor *document = nullptr;
        if (!p.step([&] { document = &activeDocument(m_workspace); }))
            return;
        p.step([&] {
            // On a page that was never saved, chosenImage turns a full path into its bare file
            // name.
            const QString src = chosenImage(m_workspace, *document, m_txtImage->text());
            // Replaces the current selection, or inserts at the caret when nothing is selected.
            // Alt text and border go in as typed.
            document->txtEditor()->setSelText(imageSourceTag(
                markupStyle(m_context.options), src, m_txtAltText->text(), m_txtBorder->text()));
        });
    });
}
