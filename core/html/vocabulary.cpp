// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/vocabulary.h"

#include <QFile>
#include <algorithm>

namespace {

// The rows of a built-in table: tab-separated fields, "#" lines and empty lines skipped, "-"
// read as an empty field.
QList<QStringList> rowsOf(const QString &resource) {
    // A table missing from the resources stops the program through qFatal. Fields missing from a
    // short row read as empty through value().
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is not built in", qPrintable(resource));
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList fields;
        for (QStringView field : line.split(u'\t'))
            fields << (field == u"-" ? QString() : field.toString());
        rows << fields;
    }
    return rows;
}

// SkipEmptyParts makes an empty or "-" field an empty list.
QStringList wordsOf(const QString &field) {
    return field.split(u' ', Qt::SkipEmptyParts);
}

// An unknown or empty kind word reads as plain text.
AttributeKind kindOf(const QString &word) {
    if (word == u"bool")
        return AttributeKind::Boolean;
    if (word == u"enum")
        return AttributeKind::Enumerated;
    if (word == u"tokens")
        return AttributeKind::TokenList;
    if (word == u"event")
        return AttributeKind::EventHandler;
    return AttributeKind::Text;
}

// Rows for this owner apply to every element.
const QString GlobalKey = QStringLiteral("*");

} // namespace

bool HtmlElement::isClosedBy(QStringView startTag) const {
    for (const QString &name : closedBy)
        if (startTag.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Column 1 holds comma-separated flags, while columns 2 and 3 hold space-separated names.
// element() lowercases what it looks up, so a name is found only if the table writes it in lower
// case. If a name appears twice, the index points at the later row.
HtmlVocabulary::HtmlVocabulary() {
    for (const QStringList &row : rowsOf(QStringLiteral(":/html/elements.tsv"))) {
        HtmlElement element;
        element.name = row.value(0);
        const QStringList flags = row.value(1).split(u',');
        element.isVoid = flags.contains(u"void");
        element.optionalEnd = flags.contains(u"optional");
        element.block = flags.contains(u"block");
        element.rawText = flags.contains(u"raw");
        element.obsolete = flags.contains(u"obsolete");
        element.children = wordsOf(row.value(2));
        element.closedBy = wordsOf(row.value(3));
        m_elementIndex.insert(element.name, m_elements.size());
        m_elements << element;
    }
    for (const QStringList &row : rowsOf(QStringLiteral(":/html/attributes.tsv"))) {
        // Each attribute is stored once, and its index is added to every owner in the
        // comma-separated first column.
        const qsizetype index = m_attributes.size();
        m_attributes << HtmlAttribute{row.value(1), kindOf(row.value(2)), wordsOf(row.value(3))};
        for (const QString &element : row.value(0).split(u','))
            m_attributesOf[element] << index;
    }
    // Listed by name within each element, so that a list needs no sorting when shown.
    auto byName = [this](qsizetype a, qsizetype b) {
        // QString's < compares UTF-16 values, so the order is case-sensitive.
        return m_attributes[a].name < m_attributes[b].name;
    };
    for (QList<qsizetype> &list : m_attributesOf)
        std::sort(list.begin(), list.end(), byName);
}

// Built on first use. The pointers handed out into its lists stay valid for the program's life.
const HtmlVocabulary &HtmlVocabulary::instance() {
    static const HtmlVocabulary vocabulary;
    return vocabulary;
}

const HtmlElement *HtmlVocabulary::element(QStringView name) const {
    const auto found = m_elementIndex.constFind(name.toString().toLower());
    return found == m_elementIndex.cend() ? nullptr : &m_elements[*found];
}

// The element's own attributes are searched before the global ones, and an empty element searches
// only the global ones. The lowercased name matches only names the table writes in lower case.
const HtmlAttribute *HtmlVocabulary::attribute(QStringView element, QStringView name) const {
    const QString key = name.toString().toLower();
    for (const QString &owner : {element.toString().toLower(), GlobalKey}) {
        if (owner.isEmpty())
            continue;
        for (qsizetype index : m_attributesOf.value(owner))
            if (m_attributes[index].name == key)
                return &m_attributes[index];
    }
    return nullptr;
}

// For an empty or "*" element, own stays empty so that the global attributes are not listed twice.
QList<const HtmlAttribute *> HtmlVocabulary::attributesOf(QStringView element) const {
    const QString key = element.toString().toLower();
    const QList<qsizetype> own =
        key.isEmpty() || key == GlobalKey ? QList<qsizetype>() : m_attributesOf.value(key);
    const QList<qsizetype> global = m_attributesOf.value(GlobalKey);
    auto ownHas = [&](const QString &name) {
        return std::any_of(own.begin(), own.end(),
                           [&](qsizetype index) { return m_attributes[index].name == name; });
    };
    QList<const HtmlAttribute *> out;
    auto add = [&](const QList<qsizetype> &from, bool events) {
        for (qsizetype index : from) {
            const HtmlAttribute &attribute = m_attributes[index];
            if ((attribute.kind == AttributeKind::EventHandler) != events)
                continue;
            // An element's own attribute of a global name hides the global one.
            if (&from == &global && ownHas(attribute.name))
                continue;
            out << &attribute;
        }
    };
    // Four passes: own then global attributes without event handlers, and then own then global
    // event handlers. Within each pass the constructor's sort by name holds.
    add(own, false);
    add(global, false);
    add(own, true);
    add(global, true);
    return out;
}

// Built once. Column 1 holds space-separated hexadecimal code points that are joined into the
// characters.
const QList<CharacterReference> &HtmlVocabulary::characterReferences() {
    static const QList<CharacterReference> references = [] {
        const QList<QStringList> rows = rowsOf(QStringLiteral(":/html/entities.tsv"));
        QList<CharacterReference> list;
        list.reserve(rows.size());
        for (const QStringList &row : rows) {
            QString characters;
            for (const QString &point : wordsOf(row.value(1))) {
                const char32_t code = point.toUInt(nullptr, 16);
                characters += QString::fromUcs4(&code, 1);
            }
            list << CharacterReference{row.value(0), characters};
        }
        return list;
    }();
    return references;
}

// The lookup is exact and case-sensitive, and the semicolon is part of the name. A name with and
// without a semicolon are separate entries.
const CharacterReference *HtmlVocabulary::characterReference(QStringView name) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<CharacterReference> &all = characterReferences();
        for (qsizetype i = 0; i < all.size(); ++i)
            byName.insert(all[i].name, i);
        return byName;
    }();
    const auto found = index.constFind(name.toString());
    return found == index.cend() ? nullptr : &characterReferences()[*found];
}
