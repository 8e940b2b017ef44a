#pragma once

#include <QStringList>

#include <string>

// A filter "Name|pattern|Name|pattern" as the name filters of a Qt file dialog: "Name (pattern)";
// "*.*" means every file ("*"), and several patterns are separated by ";".
QStringList NameFilters(const std::string& filter);
