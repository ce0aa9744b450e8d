// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/quickstart.h"

#include "core/tags/colors.h"

std::array<PanelColor, 4> quickStartPanels() {
    // Shown values are 0x00BBGGRR, so 0x00FF0000 sets only the blue byte and 0x00800080 sets red
    // and blue at 0x80 each.
    std::array<PanelColor, 4> panels{
        {{0x00FFFFFFu, {}}, {0x00000000u, {}}, {0x00FF0000u, {}}, {0x00800080u, {}}}};
    // Each tag is the colour its panel shows, so an untouched Link panel writes the blue it
    // previews.
    for (PanelColor &panel : panels)
        panel.tag = gsConvertColor(panel.shown);
    return panels;
}

QString bodyAttributes(MarkupStyle style, const QuickStartChoices &choices,
                       const QString &strippedImage) {
    const bool image = !choices.image.isEmpty();
    QString a;
    // With both set, BGCOLOR and BACKGROUND are both written; with an image alone, only
    // BACKGROUND; with no image, only BGCOLOR, and strippedImage goes unused.
    if (choices.both || !image)
        a += attribute(style, u"bgcolor", choices.tags[0]);
    a += attribute(style, u"text", choices.tags[1]);
    a += attribute(style, u"link", choices.tags[2]);
    a += attribute(style, u"vlink", choices.tags[3]);
    if (image || choices.both)
        a += attribute(style, u"background", strippedImage);
    return a;
}

PageSkeleton quickStartPage(MarkupStyle style, const QString &title, const QString &attributes) {
    const QString crlf = QStringLiteral("\r\n");
    const QString blanks(7, QLatin1Char(' '));
    const bool html5 = style == MarkupStyle::Html5;
    // open closes the start tag at once; BODY uses startTagOpen directly instead, so that its
    // attributes go in before the ">".
    const auto open = [style](QStringView name) { return startTagOpen(style, name) + u'>'; };
    PageSkeleton page;
    if (html5)
        page.head = QStringLiteral("<!DOCTYPE html>") + crlf;
    page.head += open(u"html") + crlf + QStringLiteral("<!-- Created with the Tollivane --> ") +
                 crlf + QStringLiteral("<!--") + blanks + QLatin1String(ProductAddress) + blanks +
                 QStringLiteral("--> ") + crlf + open(u"head") + crlf;
    if (html5)
        page.head += QStringLiteral("<meta charset=\"utf-8\">") + crlf;
    // The three CR LF after BODY's start tag end its line and leave two empty lines, which is why,
    // in the classic page, head ends at the start of line ten: seven lines of tags, then lines
    // eight and nine empty.
    page.head += open(u"title") + title + endTag(style, u"title") + crlf + endTag(style, u"head") +
                 crlf + startTagOpen(style, u"body") + attributes + QStringLiteral(">") + crlf +
                 crlf + crlf;
    // Tail's own three CR LF end the caret's line and leave two empty lines before "</body>";
    // nothing follows the last end tag, so the text after the replaced selection joins it on its
    // line.
    page.tail = crlf + crlf + crlf + endTag(style, u"body");
    if (html5) // a classic page has always ended at its body
        page.tail += crlf + endTag(style, u"html");
    return page;
}
