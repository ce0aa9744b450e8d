// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

class Services;

// The wildcard patterns of a pattern text: one or more separated by ";" (blanks around each
// are dropped). "*.*" means every file, with an extension or without one, as it always has.
QStringList nameFiltersOf(const QString &patterns);

// Hands add the name, without folder, of every file that matches pattern ("folder/*.gif",
// letter case aside), in the order in which the file system reports them; a sorted list puts
// each in its place. attributes choose the kinds of entry that count: ordinary files only
// when left out. Nothing is removed from the list first. Runs as the procedure "gDirFill".
void gDirFill(Services &services, const std::function<void(const QString &name)> &add,
              const QString &pattern, QDir::Filters attributes = QDir::Files);
