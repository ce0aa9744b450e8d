// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the user interface is shown in, from the user's languages in order of
// preference (QLocale::uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG): the first one that
// is English (the texts of the source) or has a translation of the program's own, as its file
// names it ("de"); empty for English.
QString translationFor(const QStringList &uiLanguages);

// Installs the program's translation for the user's language and Qt's own for the standard
// dialogs and buttons, both owned by app. Returns the language, empty for English.
QString installTranslations(QCoreApplication &app);
