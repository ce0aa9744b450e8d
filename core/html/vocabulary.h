// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The words of HTML that the typing aids know: elements, attributes and named character
// references. They are data (core/html/*.tsv, built in as resources), read once at first use;
// every lookup by name ignores case, as HTML does (<TABLE> is table).

struct HtmlElement {
    QString name;             // lower case
    bool isVoid = false;      // no end tag, no content (br, img)
    bool optionalEnd = false; // its end tag may be left out (p, li, td)
    bool block = false;       // its content goes on lines of its own, one level deeper
    bool rawText = false;     // its content is code (script, style)
    bool obsolete = false;    // read right, never offered
    QStringList children;     // what it usually holds, offered first inside it
    QStringList closedBy;     // start tags that end it when its end tag is left out

    bool isClosedBy(QStringView startTag) const;
};

enum class AttributeKind : quint8 { Text, Boolean, Enumerated, TokenList, EventHandler };

struct HtmlAttribute {
    QString name; // lower case
    AttributeKind kind = AttributeKind::Text;
    QStringList values; // for Enumerated and TokenList

    bool isBoolean() const { return kind == AttributeKind::Boolean; }
};

struct CharacterReference {
    QString name;       // as written after "&", with its ";" where it has one: "amp;"
    QString characters; // what it stands for
};

class HtmlVocabulary {
public:
    // The one vocabulary, read from the resources the first time it is asked for.
    static const HtmlVocabulary &instance();

    // Every element, by name; obsolete ones included.
    const QList<HtmlElement> &elements() const { return m_elements; }
    // The element of that name in any case, or null for one HTML does not have.
    const HtmlElement *element(QStringView name) const;

    // The attribute name on element (either in any case): the element's own first, then a
    // global one; null when neither knows it. An empty element asks for global ones only.
    const HtmlAttribute *attribute(QStringView element, QStringView name) const;
    // What element takes: its own attributes by name, then the global ones, then the event
    // handlers (its own and global).
    QList<const HtmlAttribute *> attributesOf(QStringView element) const;

    // Every named character reference (2,231), sorted by name ignoring case; read at the first
    // call, apart from the elements, so that what needs no references never reads them.
    static const QList<CharacterReference> &characterReferences();
    // The reference of exactly that name ("amp;", "amp": case counts here), or null.
    static const CharacterReference *characterReference(QStringView name);

private:
    HtmlVocabulary();

    QList<HtmlElement> m_elements;
    QHash<QString, qsizetype> m_elementIndex;
    QList<HtmlAttribute> m_attributes;
    // Per element (lower case) the indexes of its own attributes; "*" holds the global ones.
    QHash<QString, QList<qsizetype>> m_attributesOf;
};
