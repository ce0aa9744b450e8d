// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class EditBox;
class QIODevice;
class Services;
struct TagRecord;

// One tag of the library: the text written in place of the selection (start tag and value),
// and the text written after it (end tag). Keys and tags are held in upper case, so a tag
// read as <font color= is inserted as <FONT COLOR=; the value keeps its letters.
class clsHtmlTag {
public:
    const QString &IndexKey() const { return m_indexKey; }
    void setIndexKey(const QString &key) { m_indexKey = key.toUpper(); }
    const QString &StartTag() const { return m_startTag; }
    void setStartTag(const QString &tag) { m_startTag = tag.toUpper(); }
    const QString &EndTag() const { return m_endTag; }
    void setEndTag(const QString &tag) { m_endTag = tag.toUpper(); }
    const QString &Value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    // Carried with the tag and written back to the file; nothing else reads them.
    qint32 Color() const { return m_color; }
    void setColor(qint32 color) { m_color = color; }
    qint16 Version() const { return m_version; }
    void setVersion(qint16 version) { m_version = version; }

    // Whether the tags hold the form the tag file holds (<B>, </B>) rather than the bare tag
    // text (B, /B) that WriteTag brackets. A tag loaded from the file holds the file form; a
    // new one holds bare text until WriteTag has bracketed it once.
    bool TagsInFileForm() const { return m_fileForm; }
    void setTagsInFileForm(bool fileForm) { m_fileForm = fileForm; }

    // Writes start tag, value, the former selection and end tag in place of the selection,
    // leaves the caret before the end tag and gives the editor the focus. A failing step is
    // reported in a short Abort/Retry/Ignore box titled "InsertTag".
    void InsertTag(EditBox &box, Services &services) const;

    // Writes the tag as one record of the tag file to out, bracketing bare tags first (the
    // tag keeps the bracketed form). A failing step is reported in a short box titled
    // "WriteTag"; a text field that holds a double quote or a line break cannot be written.
    void WriteTag(QIODevice &out, Services &services);

    TagRecord record() const;

private:
    QString m_indexKey;
    QString m_startTag;
    QString m_endTag;
    QString m_value;
    qint32 m_color = 0;
    qint16 m_version = 0;
    bool m_fileForm = false;
};
