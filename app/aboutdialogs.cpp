// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutdialogs.h"

#include "core/shell/version.h"
#include "dialogs/dialogframe.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {
// Names the label so it can be found by object name; it has no parent until a layout places it in
// the dialog.
QLabel *label(const QString &name, const QString &text) {
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}
} // namespace

frmAbout::frmAbout(AppContext &context, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tollivane"));
    auto *image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QIcon(QStringLiteral(":/icons/tollivane.svg")).pixmap(64, 64));
    auto *product = label(QStringLiteral("lblProduct"), Version::product());
    QFont big = product->font();
    // The product name is drawn bold at 1.6 times the label's own point size; a 9 pt default, for
    // example, becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    auto *ok = new QPushButton(tr("&Cool"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true); // Enter closes; Esc closes as the cancel button
    // Accept is the only result this box gives, so callers need not look at it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(label(QStringLiteral("lblVersion"), Version::label()));
    texts->addWidget(label(QStringLiteral("lblCompanyName"), Version::company()));
    texts->addWidget(label(QStringLiteral("lblLegalCopyright"), Version::copyright()));
    // The licence under the copyright, where a reader looks for the terms of use.
    auto *license = label(QStringLiteral("licenseLabel"), Version::license());
    // Wrapping lets a long licence text break over several lines instead of widening the dialog.
    license->setWordWrap(true);
    texts->addWidget(license);
    auto *top = new QHBoxLayout;
    // Aligned to the top so the icon stays level with the product name when the text column is
    // taller than 64 pixels.
    top->addWidget(image, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // Called last, once the layout holds every widget.
    makeFixedDialog(this, context);
}

// Shows tipsText in a read-only box with a vertical scroll bar that is always shown, and one
// default button centred under it.
frmTip::frmTip(AppContext &context, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(tr("Tips"));
    // A rich-text box: a plain-text one lays every line out from the left, whatever
    // alignment its blocks ask for.
    auto *text = new QTextEdit;
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each "\n" becomes a new block, so every tip and every blank line between tips is a separate
    // block that the merge below can centre.
    text->setPlainText(tipsText());
    // Centred lines, as the tips read best.
    QTextCursor all(text->document());
    // Selecting the whole document and merging only the alignment changes nothing else in the
    // block formats that setPlainText produced.
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // The minimum size sets how much of the text shows before the reader has to scroll.
    text->setMinimumSize(460, 320);
    auto *cool = new QPushButton(tr("&Cool"));
    cool->setObjectName(QStringLiteral("cmdCool"));
    cool->setDefault(true);
    connect(cool, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(cool, 0, Qt::AlignHCenter);
    makeFixedDialog(this, context);
}

// Static, so the text can be had without building the dialog. The whole text is a single tr
// string, which translators receive and return as one unit, blank lines included.
QString frmTip::tipsText() {
    return tr(
        "Some Tips:\n"
        "\n"
        "Keep a page and its pictures in one folder (or a folder below it). "
        "Image tags then carry short, relative paths that still work when you move the site.\n"
        "\n"
        "Save a new document as an .html file before you add to it, "
        "so that pictures and links can be written relative to its folder.\n"
        "\n"
        "Select some text first, then pick a tag: the tag is wrapped around your selection "
        "and the caret waits right before the end tag.\n"
        "\n"
        "Start every page with File > New: Quick Start writes the HTML, HEAD, TITLE and BODY "
        "tags for you, with your colours.\n"
        "\n"
        "Give every picture an alternative text, for people who cannot see it.\n"
        "\n"
        "Test Page (F5) saves your page and opens it in your browser. Test often, "
        "and in more than one browser.\n"
        "\n"
        "File names on the web are case-sensitive: Logo.GIF is not logo.gif. "
        "Lower-case names save trouble.\n"
        "\n"
        "Keep pictures small: a page that loads fast is a page that gets read.\n"
        "\n"
        "Use headers in order, H1 for the page's subject, H2 for its parts, "
        "and so on: readers and search engines follow them.\n"
        "\n"
        "A comment <!-- like this --> is a good place for notes to yourself; "
        "browsers do not show it.\n"
        "\n"
        "Use Blink sparingly... please.");
}
