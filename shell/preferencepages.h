// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// A page of the Preferences dialog beyond its own two (the browser, the editor's background):
// the subsystem whose options it shows makes it each time the dialog opens, and apply() takes
// its values when the user says Cool. No Way forgets them with the page.
class PreferencePage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void apply() = 0;
};

// The pages every Preferences dialog shows after its own, in the order they were added: the
// main window adds one per subsystem that has options, the dialog makes them.
class PreferencePages {
public:
    using Make = std::function<PreferencePage *()>;
    struct Entry {
        QString title;
        Make make;
    };
    void add(const QString &title, Make make) { m_entries.append({title, std::move(make)}); }
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};
