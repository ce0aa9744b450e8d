// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/spellchecker.h"

#include "core/shell/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace {

// A missing or unreadable list gives no words. Lines are trimmed, which also drops a '\r' left by
// CRLF line ends, and a word seen twice is kept once, in its first place.
QStringList readWordList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // none yet
    QStringList words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !words.contains(word))
            words << word;
    }
    return words;
}

[[noreturn]] void fail(const QString &path, const QString &why) {
    // A full disk or an exceeded quota is reported as DiskFull, anything else as a path or file
    // access failure; the message reads "path (why)".
    const bool full = errno == ENOSPC || errno == EDQUOT;
    Failure failure = Failure::make(full ? Err::DiskFull : Err::PathFileAccess,
                                    path + QStringLiteral(" (") + why + QLatin1Char(')'));
    failure.lastSystemError = errno;
    throw failure;
}

// Appends word as a line of its own, even after a last line the user left without a break.
void appendWord(const QString &path, const QString &word) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(path, QCoreApplication::translate("Failure", "its folder cannot be made"));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        fail(path, file.errorString());
    QByteArray line = word.toUtf8() + '\n';
    // A file whose last byte is not '\n' gets one put before the word: "cat" becomes "cat\ndog\n",
    // not "catdog\n".
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            line.prepend('\n');
    }
    // A short write or a failed flush is a failure too, thrown as well.
    if (file.write(line) != line.size() || !file.flush())
        fail(path, file.errorString());
}

} // namespace

QString personalWordListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/words");
}

SpellChecker::SpellChecker(QString wordListPath, QList<Dictionary> dictionaries)
    : m_wordListPath(std::move(wordListPath)), m_dictionaries(std::move(dictionaries)),
      m_personal(readWordList(m_wordListPath)) {}

std::shared_ptr<Speller> SpellChecker::speller(const QString &code) {
    {
        const QMutexLocker lock(&m_lock);
        const auto found = m_spellers.constFind(code);
        // A hit may be a null pointer stored for a dictionary that failed; it is returned without
        // trying the dictionary again.
        if (found != m_spellers.cend())
            return *found;
    }
    // Read without the lock, so that paint (loadedSpeller) never waits for a dictionary. Two
    // threads may both read one; the first to finish is kept.
    std::shared_ptr<Speller> made;
    for (const Dictionary &dictionary : m_dictionaries)
        if (dictionary.code == code)
            made = Speller::open(dictionary);
    const QMutexLocker lock(&m_lock);
    // Looked up again under the lock: another thread may have stored a speller for code while this
    // one was reading.
    const auto found = m_spellers.constFind(code);
    if (found != m_spellers.cend())
        return *found;
    // The words are added while the lock is held, and addToDictionary and ignore take the same
    // lock, so a word added meanwhile reaches the new speller either here or through m_spellers.
    if (made) {
        for (const QString &word : std::as_const(m_personal))
            made->addWord(word);
        for (const QString &word : std::as_const(m_runWords))
            made->addWord(word);
    }
    m_spellers.insert(code, made);
    return made;
}

std::shared_ptr<Speller> SpellChecker::loadedSpeller(const QString &code) const {
    const QMutexLocker lock(&m_lock);
    return m_spellers.value(code);
}

// The live spellers learn the word even when the list already holds it. m_runWords takes it before
// the file is written, so a throw from appendWord still leaves it known to later spellers;
// m_personal takes it only after the write succeeds, so a failed write is tried again at the next
// call.
void SpellChecker::addToDictionary(const QString &word) {
    const QString text = word.trimmed();
    if (text.isEmpty())
        return;
    const QMutexLocker lock(&m_lock);
    for (const std::shared_ptr<Speller> &speller : std::as_const(m_spellers))
        if (speller)
            speller->addWord(text);
    if (m_personal.contains(text))
        return;
    m_runWords.insert(text); // known to spellers read later, even when the list is not written
    appendWord(m_wordListPath, text);
    m_personal << text;
}

void SpellChecker::ignore(const QString &word) {
    const QString text = word.trimmed();
    if (text.isEmpty())
        return;
    const QMutexLocker lock(&m_lock);
    m_runWords.insert(text);
    for (const std::shared_ptr<Speller> &speller : std::as_const(m_spellers))
        if (speller)
            speller->addWord(text);
}

// A copy is returned, so the caller's list does not change as words are added.
QStringList SpellChecker::personalWords() const {
    const QMutexLocker lock(&m_lock);
    return m_personal;
}
