// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/script.h"

#include "core/shell/failure.h"
#include "core/shell/procedure.h"
#include "core/tags/tagrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <limits>

namespace {
// Far beyond any tag library; keeps a wrong file from taking all memory.
constexpr qint64 MaxTagFileBytes = 64 * 1024 * 1024;

QString readTagFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure::make(Err::FileNotFound, path);
    // Only a plain file: a pipe or device could block the read or never end.
    if (!info.isFile())
        throw Failure::make(Err::PathFileAccess,
                            path + QCoreApplication::translate("Failure", " is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure::make(Err::PathFileAccess, path + QStringLiteral(": ") + file.errorString());
    const QByteArray bytes = file.read(MaxTagFileBytes + 1);
    if (bytes.size() > MaxTagFileBytes)
        throw Failure::make(Err::PathFileAccess, path + QCoreApplication::translate(
                                                            "Failure", " is larger than %1 bytes")
                                                            .arg(MaxTagFileBytes));
    if (file.error() != QFileDevice::NoError)
        throw Failure::make(Err::PathFileAccess, path + QStringLiteral(": ") + file.errorString());
    return decodeTagText(bytes);
}

// Counts lines as the reader moves on, so that numbering a report costs nothing extra.
class LineCounter {
public:
    explicit LineCounter(QStringView text) : m_text(text) {}
    // The 1-based number of the line that holds position at; at never goes back.
    int lineAt(qsizetype at) {
        for (; m_counted < at && m_counted < m_text.size(); ++m_counted) {
            const QChar c = m_text[m_counted];
            if (c == QLatin1Char('\n') ||
                (c == QLatin1Char('\r') &&
                 (m_counted + 1 >= m_text.size() || m_text[m_counted + 1] != QLatin1Char('\n'))))
                ++m_line;
        }
        return m_line;
    }

private:
    QStringView m_text;
    qsizetype m_counted = 0;
    int m_line = 1;
};

qint64 wholeNumber(const QVariant &v, qint64 min, qint64 max) {
    auto inRange = [&](qint64 n) {
        if (n < min || n > max)
            throw Failure::make(Err::Overflow, QString::number(n));
        return n;
    };
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0; // nothing given counts as zero
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
        return inRange(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: {
        const qulonglong n = v.toULongLong();
        if (n > qulonglong(std::numeric_limits<qint64>::max()))
            throw Failure::make(Err::Overflow, QString::number(n));
        return inRange(qint64(n));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Through the text, so that a fraction rounds as it does when read from a file.
        return wholeNumber(QString::number(v.toDouble(), 'f', 6), min, max);
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        const QString text = v.toString();
        const WholeNumber n = wholeNumberFromText(text, min, max);
        if (n.error != 0)
            throw Failure::make(n.error, QLatin1Char('\'') + text + QLatin1Char('\''));
        return n.value;
    }
    default:
        throw Failure::make(Err::TypeMismatch, QString::fromLatin1(v.typeName()));
    }
}
} // namespace

QString clsScript::fileName(const QString &folder) {
    return QDir(folder).filePath(QStringLiteral("TVLK1"));
}

clsHtmlTag &clsScript::HtmlTags(const QString &key) {
    clsHtmlTag *tag = find(key);
    if (!tag)
        throw Failure::make(Err::KeyNotFound, key);
    return *tag;
}

const clsHtmlTag &clsScript::HtmlTags(const QString &key) const {
    const clsHtmlTag *tag = find(key);
    if (!tag)
        throw Failure::make(Err::KeyNotFound, key);
    return *tag;
}

clsHtmlTag *clsScript::find(const QString &key) {
    return m_byKey.value(lookupKey(key), nullptr);
}

const clsHtmlTag *clsScript::find(const QString &key) const {
    return m_byKey.value(lookupKey(key), nullptr);
}

bool clsScript::contains(const QString &key) const {
    return m_byKey.contains(lookupKey(key));
}

QStringList clsScript::keys() const {
    QStringList list;
    list.reserve(qsizetype(m_entries.size()));
    for (const Entry &e : m_entries)
        list << e.key;
    return list;
}

clsHtmlTag &clsScript::insert(const QString &key, std::unique_ptr<clsHtmlTag> tag) {
    // An empty key could be neither found by the tag box nor removed again.
    if (key.isEmpty())
        throw Failure::make(Err::KeyNotFound,
                            QCoreApplication::translate("Failure", "a tag needs a key"));
    const QString lookup = lookupKey(key);
    if (m_byKey.contains(lookup))
        throw Failure::make(Err::DuplicateKey, key);
    clsHtmlTag &added = *tag;
    m_entries.push_back({key, std::move(tag)});
    m_byKey.insert(lookup, &added);
    return added;
}

clsHtmlTag &clsScript::Add(const QString &indexKey, const QString &startTag, const QString &endTag,
                           const QString &value, const QVariant &color, const QVariant &version) {
    auto tag = std::make_unique<clsHtmlTag>();
    tag->setIndexKey(indexKey);
    tag->setStartTag(startTag);
    tag->setEndTag(endTag);
    tag->setValue(value);
    tag->setColor(qint32(wholeNumber(color, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max())));
    tag->setVersion(qint16(wholeNumber(version, std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max())));
    tag->setTagsInFileForm(true);
    return insert(indexKey, std::move(tag));
}

clsHtmlTag &clsScript::AddHtmlTag(const QString &key) {
    auto tag = std::make_unique<clsHtmlTag>();
    tag->setIndexKey(key);
    return insert(key, std::move(tag));
}

void clsScript::RemoveHtmlTag(const QString &key) {
    if (key.isEmpty())
        return;
    const QString lookup = lookupKey(key);
    const clsHtmlTag *tag = m_byKey.value(lookup, nullptr);
    if (!tag)
        throw Failure::make(Err::KeyNotFound, key);
    m_byKey.remove(lookup);
    std::erase_if(m_entries, [&](const Entry &e) { return e.tag.get() == tag; });
}

namespace {
// The records of a tag file that cannot go into the library (they cannot be read, or their key
// is empty or taken), found in one pass before any is read for real, so that a file of many
// bad lines makes one report that says how many there are.
struct BadRecords {
    int count = 0;
    QList<int> firstLines; // the lines of the first few

    // What the report of the first one adds: how many more, and where.
    QString summary(const QString &file) const {
        if (count < 2)
            return {};
        QStringList lines;
        for (const int line : firstLines)
            lines << QString::number(line);
        if (count > firstLines.size())
            lines << QStringLiteral("...");
        return QCoreApplication::translate(
                   "Failure", "; %L1 records of %2 cannot be used in all (lines %3): Ignore "
                              "leaves them all out and reads the others")
            .arg(count)
            .arg(file, lines.join(QStringLiteral(", ")));
    }
};

BadRecords findBadRecords(QStringView text, const std::function<bool(const QString &)> &known) {
    constexpr int Named = 5;
    BadRecords bad;
    QSet<QString> keys;
    LineCounter lines(text);
    TagRecord record;
    for (qsizetype pos = 0;;) {
        const RecordResult result = readTagRecord(text, pos, record);
        if (result.status == RecordStatus::End)
            break;
        bool usable = result.status == RecordStatus::Read && !record.indexKey.isEmpty();
        if (usable) {
            const QString key = record.indexKey.toCaseFolded();
            usable = !keys.contains(key) && !known(record.indexKey);
            keys.insert(key);
        }
        if (usable)
            continue;
        if (++bad.count <= Named)
            bad.firstLines << lines.lineAt(pos - 1);
    }
    return bad;
}
} // namespace

void clsScript::ReadScript(Services &services, const QString &folder,
                           const std::function<void(const QString &)> &appendToList) {
    runProcedure(services, QStringLiteral("ReadScript"), [&](Procedure &p) {
        TagRecord current; // the six working values the report lists
        p.setVariables([&] {
            return QStringList{QStringLiteral("sIndexKey"), current.indexKey,
                               QStringLiteral("sStartTag"), current.startTag,
                               QStringLiteral("sEndTag"),   current.endTag,
                               QStringLiteral("sValue"),    current.value,
                               QStringLiteral("lColor"),    QString::number(current.color),
                               QStringLiteral("iVersion"),  QString::number(current.version)};
        });

        QString text;
        if (!p.step([&] { text = readTagFile(fileName(folder)); }))
            return; // nothing could be read

        // The first record that cannot be used is reported, saying how many others there are;
        // once the user has chosen Ignore there, the others are left out without a word.
        const QString summary = findBadRecords(text, [this](const QString &key) {
                                    return contains(key);
                                }).summary(fileName(folder));
        bool leaveOut = false;
        const auto report = [&](Failure failure) {
            if (leaveOut)
                return;
            failure.description += summary;
            throw failure;
        };

        qsizetype pos = 0;
        LineCounter lines(text);
        for (;;) {
            const qsizetype start = pos;
            bool atEnd = false;
            bool skipped = false;
            // Retry reads the same line again; Ignore leaves pos past the bad line, so the
            // loop always moves on.
            const bool read = p.step([&] {
                pos = start;
                const RecordResult result = readTagRecord(text, pos, current);
                if (result.status == RecordStatus::End) {
                    atEnd = true;
                } else if (result.status == RecordStatus::Failed) {
                    skipped = true;
                    Failure failure = result.failure;
                    failure.description += QCoreApplication::translate("Failure", " (line %1)")
                                               .arg(lines.lineAt(pos - 1));
                    report(failure);
                }
            });
            if (atEnd)
                break;
            if (!read)
                leaveOut = true;
            if (!read || skipped)
                continue;
            p.step([&] { appendToList(current.indexKey); });
            const bool added = p.step([&] {
                try {
                    Add(current.indexKey, current.startTag, current.endTag, current.value,
                        current.color, current.version);
                } catch (const Failure &failure) {
                    report(failure);
                }
            });
            if (!added)
                leaveOut = true;
        }
    });
}

void clsScript::WriteScript(Services &services, const QStringList &listEntries,
                            const QString &folder) {
    QSaveFile file(fileName(folder));
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::make(Err::PathFileAccess,
                            file.fileName() + QStringLiteral(": ") + file.errorString());
    for (const QString &entry : listEntries) {
        if (!entry.isEmpty())
            HtmlTags(entry).WriteTag(file, services);
    }
    if (!file.commit())
        throw Failure::make(Err::PathFileAccess,
                            file.fileName() + QStringLiteral(": ") + file.errorString());
}
