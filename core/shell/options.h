// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariant>
#include <functional>

// The program's own settings beyond the settings record (the keys of the commands, the views,
// the writing aids, checking, the last session...): each a key of the settings store, under a
// section of its subsystem ("View/wrap", "Keys/mnuFSave"), read with its default when asked
// and written at once. Whoever keeps a value at hand hears of a change through changed().
class Options : public QObject {
    Q_OBJECT
public:
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool flag(const QString &key, bool fallback) const;
    int number(const QString &key, int fallback) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    bool contains(const QString &key) const;

    // Stores value (an invalid one removes the key) and says so when it differs.
    void setValue(const QString &key, const QVariant &value);

    // Runs before every use of the store (to look at its file first).
    void setBeforeUse(std::function<void()> work) { m_beforeUse = std::move(work); }

signals:
    void changed(const QString &key);

private:
    void beforeUse() const {
        if (m_beforeUse)
            m_beforeUse();
    }

    std::function<void()> m_beforeUse;
};
