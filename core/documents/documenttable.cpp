// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/documenttable.h"

#include "core/shell/failure.h"

#include <QCoreApplication>

// Returns the current size as the new number (slot 0 is taken at reset) and appends an empty slot
// for set to fill; a number past MaxNumber throws Overflow.
int DocumentTable::giFindFreeIndex() {
    const int number = size();
    if (number > MaxNumber)
        throw Failure::make(Err::Overflow, QCoreApplication::translate(
                                               "Failure", "more than 32767 documents in one run"));
    m_slots.emplace_back(nullptr);
    return number;
}
