// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

// The document windows by number. Numbers run 1, 2, 3 through a run and are never reused:
// slot 0 is never used and closing a window does not give its number back.
class DocumentTable {
public:
    static constexpr int MaxNumber = 32767;

    DocumentTable() { reset(); }
    void reset() { m_slots.assign(1, nullptr); }

    // Grows the table by one slot and returns its number; past 32767 it fails with Overflow.
    int giFindFreeIndex();
    void set(int number, QObject *window) { m_slots.at(number) = window; }
    QObject *at(int number) const { return m_slots.at(number); }
    int size() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<QPointer<QObject>> m_slots;
};
