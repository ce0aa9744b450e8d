// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/speller.h"

#include "core/documents/charset.h"

#include <QFile>
#include <QFileInfo>
#include <hunspell.hxx>

namespace {

constexpr qsizetype LongestWord = 100; // Hunspell's own limit, in characters
// The cache is not trimmed one by one: on reaching this many answers it is emptied whole.
constexpr qsizetype CacheSize = 20000;

// Dictionaries write the apostrophe as '; en_US maps U+2019 itself, not every one does.
QString forDictionary(QStringView word) {
    QString text = word.toString();
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text;
}

// The set for an encoding as an .aff file's SET names it ("ISO8859-1", "KOI8-R",
// "microsoft-cp1251"), by the labels browsers know, or nullptr.
const SingleByteCharset *charsetFor(const QByteArray &encoding) {
    QByteArray label = encoding.trimmed().toLower();
    // "microsoft-cp1251" becomes "cp1251" (the prefix is ten characters long), a label the browser
    // lookup knows.
    if (label.startsWith("microsoft-"))
        label = label.mid(10);
    const QByteArray name = charsetNameForLabel(label);
    return name.isEmpty() ? nullptr : SingleByteCharset::byName(name);
}

} // namespace

std::unique_ptr<Speller> Speller::open(const Dictionary &dictionary) {
    // Hunspell reads what it can and says nothing when a file is missing.
    for (const QString &path : {dictionary.affixPath, dictionary.wordsPath})
        if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable())
            return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionary.affixPath).constData(),
                                               QFile::encodeName(dictionary.wordsPath).constData());
    const QByteArray encoding = QByteArray::fromStdString(hunspell->get_dict_encoding());
    const SingleByteCharset *charset = nullptr;
    // Any SET other than UTF-8, in any case, needs a single-byte set this program can convert;
    // without one the dictionary is not opened.
    if (encoding.compare("UTF-8", Qt::CaseInsensitive) != 0) {
        charset = charsetFor(encoding);
        if (!charset)
            return nullptr;
    }
    return std::unique_ptr<Speller>(new Speller(dictionary, std::move(hunspell), charset));
}

Speller::Speller(Dictionary dictionary, std::unique_ptr<Hunspell> hunspell,
                 const SingleByteCharset *charset)
    : m_dictionary(std::move(dictionary)), m_hunspell(std::move(hunspell)), m_charset(charset) {}

Speller::~Speller() = default;

// UTF-8 always succeeds. For a single-byte set, each UTF-16 unit is mapped on its own, so a
// character with no byte there, such as one outside the set, makes the word unencodable.
bool Speller::encode(QStringView word, std::string &bytes) const {
    if (!m_charset) {
        bytes = word.toUtf8().toStdString();
        return true;
    }
    bytes.clear();
    bytes.reserve(word.size());
    for (QChar c : word) {
        const int byte = m_charset->byteFor(c.unicode());
        if (byte < 0)
            return false;
        bytes.push_back(char(byte));
    }
    return true;
}

QString Speller::decode(const std::string &bytes) const {
    if (!m_charset)
        return QString::fromStdString(bytes);
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char byte : bytes)
        text += m_charset->toUnicode(uchar(byte));
    return text;
}

bool Speller::isCorrect(QStringView word) const {
    if (word.isEmpty() || word.size() > LongestWord)
        return true;
    const QString text = forDictionary(word);
    // The generation is read with the cache lookup, so a word added while Hunspell is being asked
    // can be noticed afterwards.
    quint64 generation = 0;
    {
        const QMutexLocker lock(&m_knownLock);
        const auto known = m_known.constFind(text);
        if (known != m_known.cend())
            return *known;
        generation = m_generation;
    }
    std::string bytes;
    bool correct = false;
    // A word that cannot be encoded stays false and is cached as unknown without asking Hunspell.
    // The cache lock is not held here, so cached answers are not kept waiting.
    if (encode(text, bytes)) {
        const QMutexLocker lock(&m_hunspellLock);
        correct = m_hunspell->spell(bytes);
    }
    const QMutexLocker lock(&m_knownLock);
    if (generation != m_generation) // a word was added meanwhile: the answer may be old
        return correct;
    if (m_known.size() >= CacheSize)
        m_known.clear();
    m_known.insert(text, correct);
    return correct;
}

QStringList Speller::suggestions(QStringView word, int count) const {
    std::string bytes;
    // Suggestions are not cached; each call asks Hunspell.
    if (word.isEmpty() || word.size() > LongestWord || !encode(forDictionary(word), bytes))
        return {};
    std::vector<std::string> offered;
    {
        const QMutexLocker lock(&m_hunspellLock);
        offered = m_hunspell->suggest(bytes);
    }
    // Words that had U+2019 get it back in place of ' in every suggestion, matching what
    // forDictionary replaced.
    const bool typographic = word.contains(QChar(0x2019));
    QStringList out;
    for (const std::string &each : offered) {
        QString suggestion = decode(each);
        if (typographic)
            suggestion.replace(QLatin1Char('\''), QChar(0x2019));
        if (!out.contains(suggestion))
            out << suggestion;
        // The size is checked after appending, so a count of 0 or less still gives one word when
        // Hunspell offers any.
        if (out.size() >= count)
            break;
    }
    return out;
}

void Speller::addWord(QStringView word) {
    std::string bytes;
    if (word.isEmpty() || word.size() > LongestWord || !encode(forDictionary(word), bytes))
        return;
    {
        const QMutexLocker lock(&m_hunspellLock);
        m_hunspell->add(bytes);
    }
    // The word's other cases may be right now too.
    const QMutexLocker lock(&m_knownLock);
    // Clearing the cache and raising the generation makes any isCorrect call in flight return its
    // answer without storing it.
    m_known.clear();
    ++m_generation;
}
