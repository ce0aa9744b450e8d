// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/references.h"

#include "core/view/htmllexer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <array>
#include <optional>

namespace {

// The attributes whose values are addresses of other files.
const std::array<QStringView, 15> FileAttributes = {
    u"href", u"src",  u"lowsrc",   u"dynsrc", u"background", u"action", u"formaction", u"poster",
    u"data", u"cite", u"longdesc", u"usemap", u"manifest",   u"icon",   u"srcset",
};

bool isFileAttribute(QStringView name) {
    for (QStringView known : FileAttributes)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The character a reference such as "amp", "#38" or "#x26" stands for; none for a name this
// does not know, which then stays as it is written.
std::optional<char32_t> referencedCharacter(QStringView name) {
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        bool ok = false;
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return char32_t(code);
    }
    static constexpr std::array<std::pair<std::u16string_view, char32_t>, 5> Named = {{
        {u"amp", U'&'},
        {u"lt", U'<'},
        {u"gt", U'>'},
        {u"quot", U'"'},
        {u"apos", U'\''},
    }};
    for (const auto &[known, c] : Named)
        if (name == QStringView(known))
            return c;
    return std::nullopt;
}

// A value with its character references read.
QString readReferences(QStringView value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype end = value[i] == u'&' ? value.indexOf(u';', i) : -1;
        const auto c = end > i + 1 && end - i <= 12
                           ? referencedCharacter(value.sliced(i + 1, end - i - 1))
                           : std::nullopt;
        if (c) {
            text += QString::fromUcs4(&*c, 1);
            i = end;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The candidates of a srcset ("a.jpg 1x, b.jpg 2x"): where each address starts in value and
// how long it is. An address ends at a blank; commas that end it end the candidate, otherwise
// its descriptors run to the next comma.
QList<std::pair<qsizetype, qsizetype>> srcsetCandidates(QStringView value) {
    QList<std::pair<qsizetype, qsizetype>> candidates;
    qsizetype k = 0;
    const qsizetype n = value.size();
    while (k < n) {
        while (k < n && (isBlank(value[k]) || value[k] == u','))
            ++k;
        if (k >= n)
            break;
        const qsizetype start = k;
        while (k < n && !isBlank(value[k]))
            ++k;
        qsizetype end = k;
        const bool commaEnded = value[end - 1] == u',';
        while (end > start && value[end - 1] == u',')
            --end;
        if (end > start)
            candidates.append({start, end - start});
        if (commaEnded)
            continue;
        int depth = 0;
        for (; k < n; ++k) {
            if (value[k] == u'(')
                ++depth;
            else if (value[k] == u')')
                --depth;
            else if (value[k] == u',' && depth <= 0)
                break;
        }
    }
    return candidates;
}

class Scanner {
public:
    explicit Scanner(PageScan &scan) : m_scan(scan) {}

    void line(int number, QStringView text, const QList<Span> &spans) {
        for (const Span &span : spans) {
            const QStringView piece = text.sliced(span.start, span.length);
            switch (span.kind) {
            case SpanKind::TagName:
                m_tag = piece;
                m_attribute = {};
                break;
            case SpanKind::AttributeName:
                m_attribute = piece;
                break;
            case SpanKind::AttributeValue:
                // Only right after its name (and its =, which has no span); a value that goes on
                // from the line before is not one to start.
                if (!m_attribute.isEmpty())
                    value(number, span.start, piece);
                m_attribute = {};
                break;
            case SpanKind::Doctype:
                if (piece.startsWith(u"<!doctype", Qt::CaseInsensitive))
                    m_scan.declaresDoctype = true;
                m_attribute = {};
                break;
            default:
                m_attribute = {};
                break;
            }
        }
    }

private:
    void value(int number, int start, QStringView piece) {
        const bool quoted = piece.startsWith(u'"') || piece.startsWith(u'\'');
        if (quoted && (piece.size() < 2 || piece.back() != piece.front()))
            return; // goes on over the line break
        const QStringView inner = quoted ? piece.sliced(1, piece.size() - 2) : piece;
        const int column = start + (quoted ? 1 : 0) + 1;
        if (m_tag.compare(u"base", Qt::CaseInsensitive) == 0) {
            if (m_attribute.compare(u"href", Qt::CaseInsensitive) == 0 && !m_baseSeen) {
                m_baseSeen = true;
                m_scan.base = readReferences(inner);
            }
            return;
        }
        // Markup or a server's code inside a value is no path to look for.
        if (!isFileAttribute(m_attribute) || inner.contains(u'<'))
            return;
        if (m_attribute.compare(u"srcset", Qt::CaseInsensitive) == 0) {
            for (const auto &[at, length] : srcsetCandidates(inner))
                m_scan.references.append({number, column + int(at), int(length),
                                          readReferences(inner.sliced(at, length))});
        } else {
            m_scan.references.append({number, column, int(inner.size()), readReferences(inner)});
        }
    }

    PageScan &m_scan;
    QStringView m_tag;       // the element whose tag is being read
    QStringView m_attribute; // the attribute whose value may come next
    bool m_baseSeen = false;
};

// What a reference names, as far as it can be looked for on this computer.
struct Named {
    enum Kind { Nothing, LocalPath, RelativePath } kind = Nothing;
    QString path; // an absolute path, or one relative to the page (or its BASE)
};

bool startsWithScheme(const QString &value, QString *scheme) {
    if (value.isEmpty() || !(value[0].isLetter() && value[0].unicode() < 0x80))
        return false;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u':') {
            *scheme = value.left(i);
            return true;
        }
        const bool ascii = c.unicode() < 0x80;
        if (!(ascii && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')))
            return false;
    }
    return false;
}

Named named(QString value) {
    // Browsers leave out blanks around an address, and tabs and line breaks inside it.
    value = value.trimmed();
    value.remove(u'\t').remove(u'\n').remove(u'\r');
    value.replace(u'\\', u'/');
    if (value.isEmpty() || value.startsWith(u'#') || value.startsWith(u'?') ||
        value.startsWith(u"//"))
        return {};
    QString scheme;
    if (startsWithScheme(value, &scheme)) {
        if (scheme.compare(u"file", Qt::CaseInsensitive) != 0)
            return {};
        const QUrl url(value);
        const QString host = url.host();
        if (!url.isValid() || (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive)))
            return {};
        QString path = url.path(QUrl::FullyDecoded);
        if (path.isEmpty())
            return {};
        if (!path.startsWith(u'/'))
            path.prepend(u'/');
        return {Named::LocalPath, path};
    }
    if (value.startsWith(u'/'))
        return {};
    qsizetype end = value.size();
    for (QChar cut : {u'#', u'?'})
        if (const qsizetype at = value.indexOf(cut); at >= 0)
            end = qMin(end, at);
    const QString path = QUrl::fromPercentEncoding(value.left(end).toUtf8());
    if (path.isEmpty())
        return {};
    return {Named::RelativePath, path};
}

// The folder relative references start from: the page's, or the one its BASE names; none
// under a BASE on the web or on the server's root.
std::optional<QString> startFolder(const QString &folder, const QString &base) {
    if (base.isEmpty())
        return folder;
    const Named named = ::named(base);
    if (named.kind == Named::Nothing)
        return std::nullopt;
    const QString path =
        named.kind == Named::LocalPath ? named.path : QDir(folder).filePath(named.path);
    // A BASE that does not end in a slash names a file, whose folder is the start.
    return QDir::cleanPath(path.left(path.lastIndexOf(u'/') + 1));
}

// The absolute path a reference names, and how the message shows it.
struct Target {
    QString path;
    QString shown;
};

Target target(const QString &value, const QString &folder, const QString &base) {
    const Named what = named(value);
    if (what.kind == Named::LocalPath)
        return {QDir::cleanPath(what.path), what.path};
    if (what.kind == Named::RelativePath)
        if (const std::optional<QString> start = startFolder(folder, base))
            return {QDir::cleanPath(QDir(*start).filePath(what.path)), what.path};
    return {};
}

} // namespace

PageScan scanPage(const QList<QStringView> &lines, const CheckStop &stop) {
    PageScan scan;
    Scanner scanner(scan);
    LexState state = PageStart;
    QList<Span> spans;
    for (int i = 0; i < lines.size(); ++i) {
        if (i % 4096 == 0 && stop && stop())
            break;
        spans.clear();
        state = lexLine(lines[i], state, &spans);
        scanner.line(i + 1, lines[i], spans);
    }
    return scan;
}

QString localTarget(const QString &value, const QString &folder, const QString &base) {
    return target(value, folder, base).path;
}

QList<PageProblem> brokenReferences(const PageScan &scan, const QString &folder,
                                    const CheckStop &stop) {
    QList<PageProblem> problems;
    QHash<QString, bool> there; // a picture used a hundred times is looked for once
    for (qsizetype i = 0; i < scan.references.size(); ++i) {
        if (i % 256 == 0 && stop && stop())
            break;
        const PageReference &reference = scan.references[i];
        const Target named = target(reference.value, folder, scan.base);
        if (named.path.isEmpty())
            continue;
        auto found = there.find(named.path);
        if (found == there.end())
            found = there.insert(named.path, QFileInfo::exists(named.path));
        if (!*found)
            problems.append(
                {reference.line, reference.column, reference.length, PageProblem::Severity::Error,
                 QCoreApplication::translate("PageCheck", "file not found: ") + named.shown});
    }
    return problems;
}
