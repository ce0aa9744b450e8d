// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/markup.h"

#include "core/shell/options.h"

#include <QCoreApplication>

namespace {
// Characters that end a bare value or change what the tag says: blanks of every kind a
// browser splits attributes at, quotes, '=' and the markup characters.
bool needsQuotes(const QString &value) {
    // One listed character is enough to need quotes. An empty value has none, so Classic writes it
    // bare. For example, "a b" needs quotes and "50" does not.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case ' ':
        case '\t':
        case '\n':
        case '\f':
        case '\r':
        case '"':
        case '\'':
        case '=':
        case '<':
        case '>':
        case '&':
        case '`':
            return true;
        default:
            break;
        }
    }
    return false;
}

// "&" is replaced before '"', otherwise the "&" of each "&quot;" would become "&amp;quot;". Single
// quotes stay as they are because the value sits in double quotes, so a"b&c becomes
// "a&quot;b&amp;c".
QString quoted(const QString &value) {
    QString text = value;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

// The comparison is exact and case-sensitive, so "HTML5" or an empty option reads as Classic.
MarkupStyle markupStyle(const Options &options) {
    return options.text(MarkupStyleKey) == QLatin1String("html5") ? MarkupStyle::Html5
                                                                  : MarkupStyle::Classic;
}

void setMarkupStyle(Options &options, MarkupStyle style) {
    options.setValue(MarkupStyleKey, style == MarkupStyle::Html5 ? QStringLiteral("html5")
                                                                 : QStringLiteral("classic"));
}

QList<MarkupStyleChoice> markupStyleChoices() {
    return {{MarkupStyle::Classic, QCoreApplication::translate("MarkupStyle", "Classic")},
            {MarkupStyle::Html5, QCoreApplication::translate("MarkupStyle", "HTML5")}};
}

QString markupName(MarkupStyle style, QStringView name) {
    return style == MarkupStyle::Html5 ? name.toString().toLower() : name.toString().toUpper();
}

QString attributeValue(MarkupStyle style, const QString &value) {
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        return value;
    // Under Classic, "50" gives 50 and "my pic" gives "my pic". Html5 gives "50", and for an empty
    // value it gives "", where Classic writes nothing after "=".
    if (style == MarkupStyle::Html5 || needsQuotes(value))
        return quoted(value);
    return value;
}

QString attribute(MarkupStyle style, QStringView name, const QString &value, ClassicValue classic) {
    // AsTyped matters only in Classic. Under Html5, a value typed as x.html target=_top still goes
    // through attributeValue and is quoted whole.
    const bool asTyped = style == MarkupStyle::Classic && classic == ClassicValue::AsTyped;
    return QLatin1Char(' ') + markupName(style, name) + QLatin1Char('=') +
           (asTyped ? value : attributeValue(style, value));
}

QString startTagOpen(MarkupStyle style, QStringView name) {
    return QLatin1Char('<') + markupName(style, name);
}

QString endTag(MarkupStyle style, QStringView name) {
    return QStringLiteral("</") + markupName(style, name) + QLatin1Char('>');
}

QString markupText(const QString &text) {
    QString out;
    out.reserve(text.size());
    // Control characters take decimal references, so a tab becomes "&#9;" and a line feed "&#10;".
    // Quotes are left as they are.
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}
