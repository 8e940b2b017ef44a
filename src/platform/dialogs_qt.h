#pragma once

#include "platform/dialogs.h"

#include <QStringList>

#include <memory>
#include <string>

class QMessageBox;
class QWidget;

// A filter "Name|pattern|Name|pattern" as the name filters of a Qt file dialog: "Name (pattern)";
// "*.*" means every file ("*"), and several patterns are separated by ";".
QStringList NameFilters(const std::string& filter);

// The message box the real seam shows, not yet shown: its text starts at the box's margin when it has no
// icon, and its one OK button shows its caption only.
std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxRequest& request, QWidget* parent);
