// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/htmltag.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Services;

// The tag library: tags kept in the order they were added, each under its key exactly as it
// was given, found by key without regard to letter case.
class clsScript {
public:
    // The file of the tag library in a folder.
    static QString fileName(const QString &folder);

    // The tag stored under key; Err::KeyNotFound when there is none. The reference stays
    // valid until that tag is removed or the library is destroyed.
    clsHtmlTag &HtmlTags(const QString &key);
    const clsHtmlTag &HtmlTags(const QString &key) const;
    // The tag stored under key, or nullptr.
    clsHtmlTag *find(const QString &key);
    const clsHtmlTag *find(const QString &key) const;
    bool contains(const QString &key) const;
    int count() const { return int(m_entries.size()); }
    // The keys as they were given, in the order they were added.
    QStringList keys() const;

    // Makes a tag from six values and adds it under indexKey. Colour and version may be
    // numbers or their text: text that is no number fails with Err::TypeMismatch, a number
    // that does not fit 32 (colour) or 16 bits (version) with Err::Overflow. A key that is
    // already there fails with Err::DuplicateKey. Failures go to the caller.
    clsHtmlTag &Add(const QString &indexKey, const QString &startTag, const QString &endTag,
                    const QString &value, const QVariant &color, const QVariant &version);
    // Adds a tag whose only member set is its key; its tags are bare text that WriteTag
    // brackets. Failures go to the caller.
    clsHtmlTag &AddHtmlTag(const QString &key);
    // Removes the tag under key; an empty key does nothing, a missing one fails with
    // Err::KeyNotFound.
    void RemoveHtmlTag(const QString &key);

    // Reads every record of the tag file in folder into the library, handing each key to
    // appendToList (the tag box) before its tag is added. Failures are reported under
    // "ReadScript" with the record's six fields; Retry repeats the failing step, Ignore skips
    // it (a record that cannot be read is skipped whole).
    void ReadScript(Services &services, const QString &folder,
                    const std::function<void(const QString &)> &appendToList);

    // Writes the tags named by listEntries (empty entries skipped) to the tag file in folder,
    // each through WriteTag, UTF-8 with CR LF after every record. The file is replaced only
    // when every record was handed over; an entry that names no tag fails with
    // Err::KeyNotFound. Failures go to the caller.
    void WriteScript(Services &services, const QStringList &listEntries, const QString &folder);

private:
    struct Entry {
        QString key;
        std::unique_ptr<clsHtmlTag> tag;
    };
    static QString lookupKey(const QString &key) { return key.toCaseFolded(); }
    clsHtmlTag &insert(const QString &key, std::unique_ptr<clsHtmlTag> tag);

    std::vector<Entry> m_entries;
    QHash<QString, clsHtmlTag *> m_byKey; // lookupKey(key) -> tag
};
