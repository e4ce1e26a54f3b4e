// The Qt view of the "Wing Simulation" dialog (Options > "Wing Simulation ..."). The preview
// of the three sections is drawn by the logic on the main picture.
#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/wing_dialog.h"

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Wing_View(Wing_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
