// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/buttontables.h"

namespace {
ButtonDef bar() {
    return {};
}

// A tag button whose picture is its key, except where a page has its own picture.
ButtonDef tag(const char *key, const char *tooltip, const char *picture = nullptr) {
    return {QLatin1String(key), QString::fromUtf8(tooltip), QLatin1String(picture ? picture : key),
            true};
}
} // namespace

QStringList imageKeys() {
    return {
        QStringLiteral("new"),        QStringLiteral("open"),         QStringLiteral("save"),
        QStringLiteral("cut"),        QStringLiteral("copy"),         QStringLiteral("paste"),
        QStringLiteral("bold"),       QStringLiteral("italics"),      QStringLiteral("comment"),
        QStringLiteral("meta name"),  QStringLiteral("meta keyword"), QStringLiteral("head"),
        QStringLiteral("href"),       QStringLiteral("center"),       QStringLiteral("align right"),
        QStringLiteral("align left"), QStringLiteral("header 1"),     QStringLiteral("header 2"),
        QStringLiteral("header 3"),   QStringLiteral("header 4"),     QStringLiteral("blink"),
        QStringLiteral("header 5"),   QStringLiteral("header 6"),     QStringLiteral("image"),
        QStringLiteral("color"),      QStringLiteral("embed"),        QStringLiteral("break"),
        QStringLiteral("font color"), QStringLiteral("pre"),          QStringLiteral("title"),
        QStringLiteral("font size"),  QStringLiteral("font face"),    QStringLiteral("java"),
        QStringLiteral("book"),       QStringLiteral("paragraph"),    QStringLiteral("hotstuff"),
        QStringLiteral("keyboard"),   QStringLiteral("mail to"),      QStringLiteral("quickstart"),
        QStringLiteral("hr")};
}

QList<TagPage> tagPages() {
    return {
        {QStringLiteral("Tags and Attributes"), QStringLiteral("tag"), QStringLiteral("Tags")},
        {QStringLiteral("Fonts"), QStringLiteral("font"), QStringLiteral("Fonts")},
        {QStringLiteral("Animated Icons"), QStringLiteral("icon"), QStringLiteral("Icons")},
        {QStringLiteral("Java"), QStringLiteral("java"), QStringLiteral("Java")},
        {QStringLiteral("Hot Stuff"), QStringLiteral("coolstuff"), QStringLiteral("Cool Stuff")}};
}

QList<ButtonDef> tagToolbarButtons(int toolbar) {
    switch (toolbar) {
    case 0:
        return {bar(),
                tag("hidden text", "Comment <!--     -->", "comment"),
                bar(),
                tag("embed", "Embed <EMBED SRC=>"),
                bar(),
                tag("hr", "Horizontal Rule <HR>"),
                bar(),
                tag("blink", "Blink (use sparingly... please) "),
                bar(),
                tag("pre", "Preformat <PRE>"),
                bar(),
                tag("meta name", "Meta Name <META NAME=>"),
                tag("meta keyword", "Meta Keyword <META KEYWORD=>")};
    case 1:
        return {bar(),
                tag("header 1", "Header 1"),
                tag("header 2", "Header 2"),
                tag("header 3", "Header 3"),
                tag("header 4", "Header 4"),
                tag("header 5", "Header 5"),
                tag("header 6", "Header 6"),
                bar(),
                tag("font size", "Font Size <FONT SIZE=>"),
                tag("font color", "Font Color <FONT COLOR=>"),
                tag("font face", "Font Face <FONT FACE=>"),
                bar(),
                tag("kbd", "Keyboard <KBD>", "keyboard"),
                tag("bold", "Bold <B>"),
                tag("italics", "Italic <I>")};
    case 2:
        return {};
    case 3:
        return {bar(),
                tag("ad space", "Ad Space", "java"),
                tag("banner", "Banner", "java"),
                tag("background", "Background", "java"),
                tag("clock", "Clock", "java"),
                tag("confirm", "Confirm", "java"),
                tag("modified", "Modified", "java"),
                tag("mouseover", "Mouseover", "java"),
                tag("scroll", "Scroll", "java"),
                tag("frame on", "Frame ON-OFF", "java"),
                tag("goto box", "Goto List Box", "java")};
    case 4:
        return {bar(),
                tag("hottable", "Buiild a 3x2 table", "hotstuff"),
                tag("hotserverpull", "Page forwarding", "hotstuff"),
                tag("hothtmlmouseover", "Mouseover", "hotstuff"),
                tag("hotmailform", "A simple mail form", "hotstuff"),
                tag("hotlowsource", "Layer images ontop of one another", "hotstuff"),
                tag("hotframe", "Build a simple frame", "hotstuff"),
                tag("hotfontstyle", "Include custom fonts", "hotstuff"),
                tag("hotdirectory", "Display user's hard drive directories", "hotstuff"),
                tag("hotimagemap", "Image mapping", "hotstuff"),
                tag("hotbutton", "One hot little button", "hotstuff"),
                tag("hotbackgroundsound", "Include background sounds", "hotstuff"),
                tag("hottwobackground", "Include two backgrounds", "hotstuff")};
    case 5:
        return {tag("quickstart", "Quick Start"),
                bar(),
                tag("title", "Title <TITLE>"),
                tag("head", "Head <HEAD>"),
                bar(),
                tag("href", "Link <A HREF=>"),
                tag("image", "Image <IMG SRC=>"),
                bar(),
                tag("paragraph", "Paragraph <P>"),
                tag("break", "Break <BR>"),
                bar(),
                tag("align left", "Align Left <ALIGN=LEFT>"),
                tag("center", "Center <CENTER>"),
                tag("align right", "Align Right <ALIGN=RIGHT>"),
                bar(),
                tag("color", "Color Choice "),
                bar(),
                tag("mail to", "Mail To")};
    }
    return {};
}
