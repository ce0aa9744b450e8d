// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmquickstart.h"

#include "core/dialogs/filters.h"
#include "core/dialogs/quickstart.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "core/tags/colors.h"
#include "dialogs/colorpanel.h"
#include "dialogs/dialogframe.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace {
// The sample link's place in its cycle, kept from one opening to the next.
int g_linkPhase = 0;

// A raised, styled panel with a name that tests can find.
QFrame *frame(const QString &name) {
    auto *f = new QFrame;
    f->setObjectName(name);
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return f;
}
} // namespace

// The timer has the dialog as its parent, so it is destroyed with the dialog and its ticks stop
// then.
frmQuickStart::frmQuickStart(AppContext &context, Workspace &workspace, QWidget *parent)
    : QDialog(parent), m_context(context), m_workspace(workspace), m_txtTitle(new QLineEdit),
      m_txtBackgroundImage(new QLineEdit),
      m_chkShowBoth(new QCheckBox(tr("Use both background image and background color"))),
      m_lblBackground(new QLabel), m_lblText(new QLabel), m_lblLink(new QLabel),
      m_timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("frmQuickStart"));
    setWindowTitle(tr("Quick Start"));

    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    m_txtBackgroundImage->setObjectName(QStringLiteral("txtBackgroundImage"));
    const int chars = fontMetrics().averageCharWidth();
    m_txtTitle->setMinimumWidth(chars * 44);
    QToolBar *tooOpen = pictureButton(QStringLiteral("tooOpen"), QStringLiteral(":/icons/open.svg"),
                                      tr("Browse for the background image"));
    connect(tooOpen, &QToolBar::actionTriggered, this, &frmQuickStart::DialogOpen);
    m_chkShowBoth->setObjectName(QStringLiteral("chkShowBoth"));
    // Right-to-left direction puts the caption on the left of the box.
    m_chkShowBoth->setLayoutDirection(Qt::RightToLeft); // the caption left of the box

    // QT_TR_NOOP only marks the captions for translation; tr() translates them where they are used
    // below.
    const char *captions[] = {QT_TR_NOOP("Background"), QT_TR_NOOP("Text"), QT_TR_NOOP("Link"),
                              QT_TR_NOOP("Visited Link")};
    // Four starting panels in caption order: background, text, link, visited link. Each has the
    // colour shown and the tag written.
    const std::array<PanelColor, 4> starts = quickStartPanels();
    auto *colours = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // The panels are named cmdColor(0) to cmdColor(3), matching their index in m_cmdColor.
        auto *panel = new ColorPanel(QStringLiteral("cmdColor(%1)").arg(i));
        panel->setShownColor(starts[i].shown);
        panel->setTag(starts[i].tag);
        panel->setAccessibleName(tr(captions[i]));
        // i is captured by value, so each panel reports its own index.
        connect(panel, &ColorPanel::clicked, this, [this, i] { cmdColor_Click(i); });
        m_cmdColor[i] = panel;
        auto *label = new QLabel(tr(captions[i]));
        // The labels are named Label2 to Label5, next to the Label1 and Label6 captions below.
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        colours->addWidget(label, i, 0);
        colours->addWidget(panel, i, 1);
    }

    // The preview: the page's background with sample text and a sample link on it.
    m_lblBackground->setObjectName(QStringLiteral("lblBackground"));
    // The preview is a disabled label that fills its Window role. setRoleColor covers the disabled
    // state, so it still shows the chosen colours.
    m_lblBackground->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblBackground->setAutoFillBackground(true);
    m_lblBackground->setEnabled(false);
    setRoleColor(m_lblBackground, QPalette::Window, starts[0].shown);
    m_lblText->setObjectName(QStringLiteral("lblText"));
    m_lblText->setText(tr("This is what your text will look like!"));
    setRoleColor(m_lblText, QPalette::WindowText, starts[1].shown);
    m_lblLink->setObjectName(QStringLiteral("lblLink"));
    m_lblLink->setText(
        tr("http://This what your links and          visited links will look like!"));
    m_lblLink->setWordWrap(true);
    // Word wrap with room for two lines lets the long sample link break inside the preview.
    m_lblLink->setMinimumHeight(m_lblLink->fontMetrics().lineSpacing() * 2);
    QFont underlined = m_lblLink->font();
    underlined.setUnderline(true);
    m_lblLink->setFont(underlined);
    // A starting colour with only the blue byte set, in the 0x00BBGGRR form. The first timer tick
    // replaces it with a panel's colour.
    setRoleColor(m_lblLink, QPalette::WindowText, 0x00FF0000u);
    // A layout on the label itself puts the sample text and link inside the preview box.
    auto *preview = new QVBoxLayout(m_lblBackground);
    preview->addWidget(m_lblText);
    preview->addWidget(m_lblLink);
    m_lblBackground->setMinimumWidth(chars * 30);

    auto *SSFrame2 = frame(QStringLiteral("SSFrame2"));
    auto *inputs = new QGridLayout(SSFrame2);
    inputs->addWidget(captionFor(QStringLiteral("Label1"), tr("&Title:"), m_txtTitle), 0, 0);
    inputs->addWidget(m_txtTitle, 0, 1, 1, 2);
    inputs->addWidget(
        captionFor(QStringLiteral("Label6"), tr("&Background Image"), m_txtBackgroundImage), 1, 0);
    inputs->addWidget(m_txtBackgroundImage, 1, 1);
    inputs->addWidget(tooOpen, 1, 2);
    // AlignAbsolute keeps the left alignment from being mirrored by the box's right-to-left
    // direction.
    inputs->addWidget(m_chkShowBoth, 2, 0, 1, 3, Qt::AlignLeft | Qt::AlignAbsolute);
    auto *colourRow = new QHBoxLayout;
    colourRow->addLayout(colours);
    colourRow->addSpacing(chars * 2);
    // Only the preview stretches, so it takes the width that the colour column does not need.
    colourRow->addWidget(m_lblBackground, 1);
    inputs->addLayout(colourRow, 3, 0, 1, 3);
    inputs->setColumnStretch(1, 1);

    QPushButton *cmdOk = commandButton(QStringLiteral("cmdOk"), tr("&Cool"));
    QPushButton *cmdCancel = commandButton(QStringLiteral("cmdCancel"), tr("&No Way"));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        QuickStart();
        accept(); // also after a reported failure
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *SSFrame1 = frame(QStringLiteral("SSFrame1"));
    auto *buttons = new QHBoxLayout(SSFrame1);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSFrame2);
    layout->addWidget(SSFrame1);

    // Tab runs through the colour panels in caption order, after the check box.
    tabChain({m_txtTitle, m_txtBackgroundImage, buttonOf(tooOpen), m_chkShowBoth, m_cmdColor[0],
              m_cmdColor[1], m_cmdColor[2], m_cmdColor[3], cmdOk, cmdCancel});

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Every 500 ms, with a cycle of five ticks, the visited colour shows for half a second out of
    // every two and a half.
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &frmQuickStart::Timer1_Timer);
    m_timer1->start();

    // With no close box, the dialog closes only through Cool or No Way.
    makeFixedDialog(this, context, CloseBox::None);
}

// The file dialog starts in the folder of the active page when it has a file, and offers image
// files.
void frmQuickStart::DialogOpen() {
    chooseFileInto(
        m_context, QStringLiteral("DialogOpen"),
        {tr("Select Background Image"), imageFilter(), pageDialogFolder(m_context, m_workspace)},
        m_txtBackgroundImage);
}

void frmQuickStart::cmdColor_Click(int index) {
    // A cancelled colour dialog, or anything else going wrong here, leaves the panel as it
    // was and says nothing.
    try {
        m_context.dlgCommon.ShowColor();
    } catch (const Failure &) {
        return;
    }
    const quint32 color = m_context.dlgCommon.Color;
    m_cmdColor[index]->setShownColor(color);
    // The panel keeps two values: its colour for the preview, and its tag converted from the
    // colour for the page that is written.
    m_cmdColor[index]->setTag(gsConvertColor(color));
    // Indexes 0 to 2 update their preview part at once; index 3 only reaches the preview through
    // Timer1_Timer.
    switch (index) {
    case 0:
        setRoleColor(m_lblBackground, QPalette::Window, color);
        break;
    case 1:
        setRoleColor(m_lblText, QPalette::WindowText, color);
        break;
    case 2:
        setRoleColor(m_lblLink, QPalette::WindowText, color);
        break;
    default:
        break; // the visited colour shows in the link preview's cycle
    }
}

void frmQuickStart::Timer1_Timer() {
    // The phase runs 1, 2, 3, 4, 0. Phase 0 shows the visited panel (3), and the other phases show
    // the link panel (2). The phase lives at namespace scope, so a new dialog continues from where
    // the last one stopped.
    g_linkPhase = (g_linkPhase + 1) % 5;
    setRoleColor(m_lblLink, QPalette::WindowText,
                 m_cmdColor[g_linkPhase == 0 ? 3 : 2]->shownColor());
}

void frmQuickStart::QuickStart() {
    // If there is no active document, the first step fails and the procedure returns before
    // anything is read or written.
    runProcedure(m_context.services, QStringLiteral("QuickStart"), [&](Procedure &p) {
        frmEditor *document = nullptr;
        if (!p.step([&] { document = &activeDocument(m_workspace); }))
            return; // nothing to write into
        // The controls are read into one record, which is used to build the body attributes.
        QuickStartChoices choices;
        choices.title = m_txtTitle->text();
        choices.image = m_txtBackgroundImage->text();
        choices.both = m_chkShowBoth->isChecked();
        for (int i = 0; i < 4; ++i)
            choices.tags[i] = m_cmdColor[i]->tag();
        p.step([&] {
            const MarkupStyle style = markupStyle(m_context.options);
            // On a page that was never saved, chosenImage turns a full image path into its bare
            // name.
            const QString image = chosenImage(m_workspace, *document, choices.image);
            // The skeleton comes in two parts: everything before the body content, and everything
            // after it.
            const PageSkeleton page =
                quickStartPage(style, choices.title, bodyAttributes(style, choices, image));
            // One edit, so one Undo takes the whole skeleton out again.
            PageEditor *editor = document->txtEditor();
            editor->setSelText(page.head + page.tail);
            // The caret moves back by the tail's length so that it lands between head and tail;
            // for example, a 16-character tail puts it 16 characters before the end of the
            // insertion.
            editor->setSelStart(editor->SelStart() - int(page.tail.size()));
        });
    });
}
