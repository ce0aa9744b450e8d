// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/options.h"

#include <QSettings>

// Each read runs beforeUse first and opens its own QSettings, so no store object is kept between
// calls.
QVariant Options::value(const QString &key, const QVariant &fallback) const {
    beforeUse();
    return QSettings().value(key, fallback);
}

bool Options::flag(const QString &key, bool fallback) const {
    return value(key, fallback).toBool();
}

// A stored value that does not convert to int gives the fallback, not 0.
int Options::number(const QString &key, int fallback) const {
    bool ok = false;
    const int n = value(key, fallback).toInt(&ok);
    return ok ? n : fallback;
}

QString Options::text(const QString &key, const QString &fallback) const {
    return value(key, fallback).toString();
}

bool Options::contains(const QString &key) const {
    beforeUse();
    return QSettings().contains(key);
}

void Options::setValue(const QString &key, const QVariant &value) {
    beforeUse();
    QSettings store;
    // Nothing is written and changed() is not emitted when the stored value already matches and
    // the key's presence matches value's validity.
    if (store.value(key) == value && store.contains(key) == value.isValid())
        return;
    if (value.isValid())
        store.setValue(key, value);
    else
        store.remove(key);
    emit changed(key);
}
