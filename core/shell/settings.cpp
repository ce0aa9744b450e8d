// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/settings.h"

#include "core/shell/procedure.h"
#include "core/shell/recentfiles.h"

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <limits>

namespace {
QString read(QSettings &store, const QString &section, const QString &key,
             const QString &fallback = {}) {
    return store.value(section + QLatin1Char('/') + key, fallback).toString();
}

// Reads a number into target. target takes the default first, so that Ignore after a failure
// leaves the setting at its default. A number too large for its type is an overflow, also
// when it is too large for any type; anything else that is no number is a type mismatch.
template <typename Int>
void readNumber(QSettings &store, const QString &section, const QString &key, Int fallback,
                Int &target) {
    target = fallback;
    const QString text = read(store, section, key, QString::number(fallback)).trimmed();
    const QString detail = section + QLatin1Char('/') + key + QStringLiteral(" = ") + text;
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        throw Failure::make(Err::TypeMismatch, detail);
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw Failure::make(Err::Overflow, detail);
    target = static_cast<Int>(value);
}
} // namespace

QStringList numberedValues(QSettings &store, const QString &section, const QString &prefix) {
    store.beginGroup(section);
    const QStringList keys = store.childKeys();
    // Only the keys this program writes: the number in plain decimal, no leading zero. Any
    // other key (Link01, a note) would be read as one more entry and written back under the
    // next number, so the list would grow at every run.
    const QRegularExpression numbered(QStringLiteral("^%1(0|[1-9][0-9]{0,8})$").arg(prefix));
    QList<std::pair<int, QString>> byNumber;
    for (const QString &key : keys) {
        const auto match = numbered.match(key);
        if (match.hasMatch())
            byNumber.append({match.captured(1).toInt(), key});
    }
    std::sort(byNumber.begin(), byNumber.end());
    QStringList values;
    for (const auto &[number, key] : byNumber)
        values << store.value(key).toString();
    store.endGroup();
    return values;
}

void GetRegistry(Services &services, QSettings &store, SettingsRecord &s, RecentFilesList &recent) {
    runProcedure(services, QStringLiteral("GetRegistry"), [&](Procedure &p) {
        const QString browser = QStringLiteral("Browser");
        const QString background = QStringLiteral("Background");
        p.step([&] { s.gsBrowserPath = read(store, browser, QStringLiteral("BrowserPath")); });
        p.step([&] {
            readNumber<qint16>(store, browser, QStringLiteral("AutoSave"), 0, s.giAutoSave);
        });
        p.step([&] {
            readNumber<qint16>(store, background, QStringLiteral("ShowBackground"), 0,
                               s.giShowColorOnly);
        });
        p.step([&] {
            readNumber<qint16>(store, background, QStringLiteral("DefaultImage"), 1,
                               s.giDefaultImage);
        });
        p.step([&] { s.gsImage = read(store, background, QStringLiteral("Image")); });
        p.step([&] {
            readNumber<qint32>(store, background, QStringLiteral("BackColor"), 0, s.glBackColor);
        });
        p.step([&] {
            s.gvLinks = {LinkRow{}};
            if (read(store, QStringLiteral("Link"), QStringLiteral("Link0")).isEmpty())
                return;
            s.gvLinks.clear();
            for (const QString &text :
                 numberedValues(store, QStringLiteral("Link"), QStringLiteral("Link")))
                s.gvLinks.append({0, text});
        });
        p.step([&] {
            const QString section = QStringLiteral("Recent Files");
            if (read(store, section, QStringLiteral("RecentFile1")).isEmpty())
                return;
            // A section with more than four values (never written here) keeps the first four.
            const QStringList values = numberedValues(store, section, QStringLiteral("RecentFile"));
            for (int i = 0; i < RecentFilesList::Size && i < values.size(); ++i)
                recent.setCaption(i + 1, values[i]);
        });
    });
}

void SaveRegistry(Services &services, QSettings &store, const SettingsRecord &s,
                  const RecentFilesList &recent) {
    runProcedure(services, QStringLiteral("SaveRegistry"), [&](Procedure &p) {
        p.step([&] { store.setValue(QStringLiteral("Browser/BrowserPath"), s.gsBrowserPath); });
        p.step([&] {
            store.setValue(QStringLiteral("Browser/AutoSave"), QString::number(s.giAutoSave));
        });
        p.step([&] {
            store.setValue(QStringLiteral("Background/ShowBackground"),
                           QString::number(s.giShowColorOnly));
            store.setValue(QStringLiteral("Background/DefaultImage"),
                           QString::number(s.giDefaultImage));
            store.setValue(QStringLiteral("Background/Image"), s.gsImage);
            store.setValue(QStringLiteral("Background/BackColor"), QString::number(s.glBackColor));
        });
        p.step([&] {
            for (qsizetype n = 0; n < s.gvLinks.size(); ++n)
                store.setValue(QStringLiteral("Link/Link%1").arg(n), s.gvLinks[n].text);
        });
        p.step([&] {
            for (int i = 1; i <= RecentFilesList::Size; ++i)
                if (!recent.caption(i).isEmpty())
                    store.setValue(QStringLiteral("Recent Files/RecentFile%1").arg(i),
                                   recent.caption(i));
        });
        p.step([&] {
            store.sync();
            // Only a failed write counts: a store that could not be parsed when it was read
            // keeps saying so after it has been written anew.
            if (store.status() == QSettings::AccessError)
                throw Failure::make(Err::PathFileAccess, store.fileName());
        });
    });
}
