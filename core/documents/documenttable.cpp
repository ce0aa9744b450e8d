// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/documenttable.h"

#include "core/shell/failure.h"

int DocumentTable::giFindFreeIndex() {
    const int number = size();
    if (number > MaxNumber)
        throw Failure::make(Err::Overflow, QStringLiteral("more than 32767 documents in one run"));
    m_slots.emplace_back(nullptr);
    return number;
}
