// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/quickstart.h"

#include "core/tags/colors.h"

std::array<PanelColor, 4> quickStartPanels() {
    std::array<PanelColor, 4> panels{
        {{0x00FFFFFFu, {}}, {0x00000000u, {}}, {0x00FF0000u, {}}, {0x00800080u, {}}}};
    // Each tag is the colour its panel shows, so an untouched Link panel writes the blue it
    // previews.
    for (PanelColor &panel : panels)
        panel.tag = gsConvertColor(panel.shown);
    return panels;
}

QString bodyAttributes(const QuickStartChoices &choices, const QString &strippedImage) {
    const bool image = !choices.image.isEmpty();
    QString a;
    if (choices.both || !image)
        a += QStringLiteral(" BGCOLOR=") + choices.tags[0];
    a += QStringLiteral(" TEXT=") + choices.tags[1];
    a += QStringLiteral(" LINK=") + choices.tags[2];
    a += QStringLiteral(" VLINK=") + choices.tags[3];
    if (image || choices.both)
        a += QStringLiteral(" BACKGROUND=") + strippedImage;
    return a;
}

PageSkeleton quickStartPage(const QString &title, const QString &attributes) {
    const QString crlf = QStringLiteral("\r\n");
    const QString blanks(7, QLatin1Char(' '));
    PageSkeleton page;
    page.head = QStringLiteral("<HTML>") + crlf +
                QStringLiteral("<!-- Created with the Tollivane --> ") + crlf +
                QStringLiteral("<!--") + blanks + QLatin1String(ProductAddress) + blanks +
                QStringLiteral("--> ") + crlf + QStringLiteral("<HEAD>") + crlf +
                QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>") + crlf +
                QStringLiteral("</HEAD>") + crlf + QStringLiteral("<BODY") + attributes +
                QStringLiteral(">") + crlf + crlf + crlf;
    page.tail = crlf + crlf + crlf + QStringLiteral("</BODY>");
    return page;
}
