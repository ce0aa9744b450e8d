// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Built from translations/*.ts and carried inside the program, so that the build tree, a copy
// and an install all find them.
const QString OwnFolder = QStringLiteral(":/i18n");

QString ownFile(const QString &language) {
    return OwnFolder + QStringLiteral("/tollivane_") + language + QStringLiteral(".qm");
}

bool install(QCoreApplication &app, const QString &file) {
    auto *translator = new QTranslator(&app);
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
} // namespace

QString translationFor(const QStringList &uiLanguages) {
    for (const QString &tag : uiLanguages) {
        const QLocale locale(tag);
        // English and C are the source texts: a later language in the list is a fallback the
        // user wants only where English is missing, which it never is.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // "de-AT" is read in German where there is no Austrian translation.
        QString name = locale.name(); // "de_AT"
        for (;;) {
            if (QFileInfo::exists(ownFile(name)))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            name.truncate(cut);
        }
    }
    return {};
}

QString installTranslations(QCoreApplication &app) {
    const QString language = translationFor(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return {};
    install(app, ownFile(language));
    // Qt's own texts (the buttons of the standard dialogs, the file and print dialogs) come in
    // qt6-translations-l10n; without it they stay in English.
    install(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                     language + QStringLiteral(".qm"));
    return language;
}
