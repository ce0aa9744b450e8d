// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/buttontables.h"

#include <QCoreApplication>

namespace {
// A ButtonDef left at its defaults, with empty strings where tag() fills in key, tooltip and
// picture, and the last member at its default where tag() passes true. The tables below put it
// between groups of tag buttons.
ButtonDef bar() {
    return {};
}

// A tag button whose picture is its key, except where a page has its own picture.
ButtonDef tag(const char *key, const char *tooltip, const char *picture = nullptr) {
    // The tooltips in the tables are only marked with QT_TRANSLATE_NOOP. They are translated here,
    // in the same "TagToolbars" context, each time a table is built. The picture falls back to the
    // key: tag("bold", …) gets "bold", while tag("kbd", …, "keyboard") gets "keyboard". The keys
    // are string literals, so the pointers wrapped in QLatin1String stay valid.
    return {QLatin1String(key), QCoreApplication::translate("TagToolbars", tooltip),
            QLatin1String(picture ? picture : key), true};
}
} // namespace

QStringList imageKeys() {
    // Forty picture names. Every picture that the tables below give or default to is one of them.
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
    // Five pages, each with a title translated in the "TagToolbars" context and two further
    // strings kept as written.
    return {{QCoreApplication::translate("TagToolbars", "Tags and Attributes"),
             QStringLiteral("tag"), QStringLiteral("Tags")},
            {QCoreApplication::translate("TagToolbars", "Fonts"), QStringLiteral("font"),
             QStringLiteral("Fonts")},
            {QCoreApplication::translate("TagToolbars", "Animated Icons"), QStringLiteral("icon"),
             QStringLiteral("Icons")},
            {QCoreApplication::translate("TagToolbars", "Java"), QStringLiteral("java"),
             QStringLiteral("Java")},
            {QCoreApplication::translate("TagToolbars", "Hot Stuff"), QStringLiteral("coolstuff"),
             QStringLiteral("Cool Stuff")}};
}

QList<ButtonDef> tagToolbarButtons(int toolbar) {
    // Each call builds its table anew. Toolbar 2, and any number outside 0 to 5, gives an empty
    // list.
    switch (toolbar) {
    case 0:
        // The key "hidden text" shows the "comment" picture. The other buttons here use their own
        // keys as pictures.
        return {
            bar(),
            tag("hidden text", QT_TRANSLATE_NOOP("TagToolbars", "Comment <!--     -->"), "comment"),
            bar(),
            tag("embed", QT_TRANSLATE_NOOP("TagToolbars", "Embed <EMBED SRC=>")),
            bar(),
            tag("hr", QT_TRANSLATE_NOOP("TagToolbars", "Horizontal Rule <HR>")),
            bar(),
            tag("blink", QT_TRANSLATE_NOOP("TagToolbars", "Blink (use sparingly... please) ")),
            bar(),
            tag("pre", QT_TRANSLATE_NOOP("TagToolbars", "Preformat <PRE>")),
            bar(),
            tag("meta name", QT_TRANSLATE_NOOP("TagToolbars", "Meta Name <META NAME=>")),
            tag("meta keyword", QT_TRANSLATE_NOOP("TagToolbars", "Meta Keyword <META KEYWORD=>"))};
    case 1:
        // The six headers, the three font buttons and the text styles, in groups. Only "kbd"
        // borrows another picture.
        return {bar(),
                tag("header 1", QT_TRANSLATE_NOOP("TagToolbars", "Header 1")),
                tag("header 2", QT_TRANSLATE_NOOP("TagToolbars", "Header 2")),
                tag("header 3", QT_TRANSLATE_NOOP("TagToolbars", "Header 3")),
                tag("header 4", QT_TRANSLATE_NOOP("TagToolbars", "Header 4")),
                tag("header 5", QT_TRANSLATE_NOOP("TagToolbars", "Header 5")),
                tag("header 6", QT_TRANSLATE_NOOP("TagToolbars", "Header 6")),
                bar(),
                tag("font size", QT_TRANSLATE_NOOP("TagToolbars", "Font Size <FONT SIZE=>")),
                tag("font color", QT_TRANSLATE_NOOP("TagToolbars", "Font Color <FONT COLOR=>")),
                tag("font face", QT_TRANSLATE_NOOP("TagToolbars", "Font Face <FONT FACE=>")),
                bar(),
                tag("kbd", QT_TRANSLATE_NOOP("TagToolbars", "Keyboard <KBD>"), "keyboard"),
                tag("bold", QT_TRANSLATE_NOOP("TagToolbars", "Bold <B>")),
                tag("italics", QT_TRANSLATE_NOOP("TagToolbars", "Italic <I>"))};
    case 2:
        return {};
    case 3:
        // Ten buttons with different keys that all show the "java" picture.
        return {bar(),
                tag("ad space", QT_TRANSLATE_NOOP("TagToolbars", "Ad Space"), "java"),
                tag("banner", QT_TRANSLATE_NOOP("TagToolbars", "Banner"), "java"),
                tag("background", QT_TRANSLATE_NOOP("TagToolbars", "Background"), "java"),
                tag("clock", QT_TRANSLATE_NOOP("TagToolbars", "Clock"), "java"),
                tag("confirm", QT_TRANSLATE_NOOP("TagToolbars", "Confirm"), "java"),
                tag("modified", QT_TRANSLATE_NOOP("TagToolbars", "Modified"), "java"),
                tag("mouseover", QT_TRANSLATE_NOOP("TagToolbars", "Mouseover"), "java"),
                tag("scroll", QT_TRANSLATE_NOOP("TagToolbars", "Scroll"), "java"),
                tag("frame on", QT_TRANSLATE_NOOP("TagToolbars", "Frame ON-OFF"), "java"),
                tag("goto box", QT_TRANSLATE_NOOP("TagToolbars", "Goto List Box"), "java")};
    case 4:
        // Twelve buttons with different keys that all show the "hotstuff" picture.
        return {
            bar(),
            tag("hottable", QT_TRANSLATE_NOOP("TagToolbars", "Buiild a 3x2 table"), "hotstuff"),
            tag("hotserverpull", QT_TRANSLATE_NOOP("TagToolbars", "Page forwarding"), "hotstuff"),
            tag("hothtmlmouseover", QT_TRANSLATE_NOOP("TagToolbars", "Mouseover"), "hotstuff"),
            tag("hotmailform", QT_TRANSLATE_NOOP("TagToolbars", "A simple mail form"), "hotstuff"),
            tag("hotlowsource",
                QT_TRANSLATE_NOOP("TagToolbars", "Layer images ontop of one another"), "hotstuff"),
            tag("hotframe", QT_TRANSLATE_NOOP("TagToolbars", "Build a simple frame"), "hotstuff"),
            tag("hotfontstyle", QT_TRANSLATE_NOOP("TagToolbars", "Include custom fonts"),
                "hotstuff"),
            tag("hotdirectory",
                QT_TRANSLATE_NOOP("TagToolbars", "Display user's hard drive directories"),
                "hotstuff"),
            tag("hotimagemap", QT_TRANSLATE_NOOP("TagToolbars", "Image mapping"), "hotstuff"),
            tag("hotbutton", QT_TRANSLATE_NOOP("TagToolbars", "One hot little button"), "hotstuff"),
            tag("hotbackgroundsound", QT_TRANSLATE_NOOP("TagToolbars", "Include background sounds"),
                "hotstuff"),
            tag("hottwobackground", QT_TRANSLATE_NOOP("TagToolbars", "Include two backgrounds"),
                "hotstuff")};
    case 5:
        // The only table that starts with a button rather than with bar(). Every button in it
        // shows its own key as its picture.
        return {tag("quickstart", QT_TRANSLATE_NOOP("TagToolbars", "Quick Start")),
                bar(),
                tag("title", QT_TRANSLATE_NOOP("TagToolbars", "Title <TITLE>")),
                tag("head", QT_TRANSLATE_NOOP("TagToolbars", "Head <HEAD>")),
                bar(),
                tag("href", QT_TRANSLATE_NOOP("TagToolbars", "Link <A HREF=>")),
                tag("image", QT_TRANSLATE_NOOP("TagToolbars", "Image <IMG SRC=>")),
                bar(),
                tag("paragraph", QT_TRANSLATE_NOOP("TagToolbars", "Paragraph <P>")),
                tag("break", QT_TRANSLATE_NOOP("TagToolbars", "Break <BR>")),
                bar(),
                tag("align left", QT_TRANSLATE_NOOP("TagToolbars", "Align Left <ALIGN=LEFT>")),
                tag("center", QT_TRANSLATE_NOOP("TagToolbars", "Center <CENTER>")),
                tag("align right", QT_TRANSLATE_NOOP("TagToolbars", "Align Right <ALIGN=RIGHT>")),
                bar(),
                tag("color", QT_TRANSLATE_NOOP("TagToolbars", "Color Choice ")),
                bar(),
                tag("mail to", QT_TRANSLATE_NOOP("TagToolbars", "Mail To"))};
    }
    // Reached for any number that no case above matches.
    return {};
}
