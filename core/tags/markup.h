// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class Options;

// How the program itself writes markup (Quick Start, the link, image and drop insertions, the
// animated icons); the tag library's texts are the user's and go in as they stand.
//   Classic: upper-case names, a value without quotes unless it needs them.
//   Html5:   lower-case names, every value in double quotes.
enum class MarkupStyle { Classic, Html5 };

// The option that holds the style: "classic" (also when unset or unknown) or "html5".
inline const QString MarkupStyleKey = QStringLiteral("Writing/markupStyle");
MarkupStyle markupStyle(const Options &options);
void setMarkupStyle(Options &options, MarkupStyle style);
// What a preferences page offers, in order: the style and its caption ("Classic", "HTML5").
struct MarkupStyleChoice {
    MarkupStyle style;
    QString caption;
};
QList<MarkupStyleChoice> markupStyleChoices();

// An element or attribute name as the style writes it: "IMG" or "img".
QString markupName(MarkupStyle style, QStringView name);

// A value as it stands after "=". A value that already starts with a quote was quoted by
// whoever typed it and is written as it is. Otherwise Classic writes it bare unless it holds
// a blank, a quote, "=", "<", ">", "&" or a backquote (any of which would end or change the
// tag), and then in double quotes; Html5 always quotes. Inside quotes "&" is written "&amp;"
// and '"' "&quot;".
QString attributeValue(MarkupStyle style, const QString &value);

// Whether a value the classic style writes may be changed: a value the user wrote as markup
// of their own (the link address, after which people add attributes) stays exactly as typed.
enum class ClassicValue { Quoted, AsTyped };

// " NAME=value": one blank, the name in the style, "=" and the value as attributeValue writes
// it (or as typed, where the classic style is told so). The one place where the program
// writes an attribute.
QString attribute(MarkupStyle style, QStringView name, const QString &value,
                  ClassicValue classic = ClassicValue::Quoted);

// "<NAME" and "</NAME>" in the style.
QString startTagOpen(MarkupStyle style, QStringView name);
QString endTag(MarkupStyle style, QStringView name);

// Text written between tags (a file's name, say): "&", "<" and ">" as character references,
// and control characters as numeric ones, so that it stays text on one line.
QString markupText(const QString &text);
