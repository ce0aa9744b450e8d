// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/htmltag.h"

#include "core/documents/editbox.h"
#include "core/shell/failure.h"
#include "core/shell/procedure.h"
#include "core/tags/tagrecord.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {
QString bracketed(const QString &tag) {
    return QLatin1Char('<') + tag + QLatin1Char('>');
}

// Every field is checked first, then the device, all before any byte is written, so a refused
// record leaves no partial line. A short write is reported with the device's own error text.
void writeLine(QIODevice &out, const TagRecord &record) {
    for (const QString *field :
         {&record.indexKey, &record.startTag, &record.endTag, &record.value}) {
        if (!isWritableField(*field))
            throw Failure::make(Err::BadRecord,
                                QCoreApplication::translate(
                                    "Failure", "a tag file field cannot hold a double quote or a "
                                               "line break: %1")
                                    .arg(*field));
    }
    if (!out.isOpen() || !out.isWritable())
        throw Failure::make(Err::DeviceUnavailable,
                            QCoreApplication::translate("Failure", "the tag file is not open"));
    const QByteArray line = formatTagRecord(record).toUtf8();
    if (out.write(line) != line.size())
        throw Failure::make(Err::PathFileAccess, out.errorString());
}
} // namespace

// Only the six stored values go into the record; the file-form flag is not part of it.
TagRecord clsHtmlTag::record() const {
    return {m_indexKey, m_startTag, m_endTag, m_value, m_color, m_version};
}

void clsHtmlTag::InsertTag(EditBox &box, Services &services) const {
    // The start tag and the value go in front of the selection, the end tag behind it, and
    // the caret waits before the end tag: one edit, whatever the selection's length.
    runProcedure(
        services, QStringLiteral("InsertTag"),
        [&](Procedure &p) {
            p.step([&] { box.wrapSelection(m_startTag + m_value, m_endTag); });
            p.step([&] { box.SetFocus(); });
        },
        Report::LocalBox);
}

void clsHtmlTag::WriteTag(QIODevice &out, Services &services) {
    runProcedure(
        services, QStringLiteral("WriteTag"),
        [&](Procedure &p) {
            // Brackets only once: the flag keeps a second WriteTag from turning "<B>" into
            // "<<B>>". An empty tag stays empty instead of becoming "<>", so a tag without an end
            // tag writes an empty field.
            if (!m_fileForm) {
                p.step([&] {
                    if (!m_startTag.isEmpty())
                        m_startTag = bracketed(m_startTag);
                });
                p.step([&] {
                    if (!m_endTag.isEmpty())
                        m_endTag = bracketed(m_endTag);
                });
                m_fileForm = true;
            }
            // The record is taken after bracketing, so the file gets "<B>" and "</B>" rather than
            // the bare "B" and "/B".
            p.step([&] { writeLine(out, record()); });
        },
        Report::LocalBox, false);
}
