// The Qt view of the "Angle Of Attack" dialog (Tools > "Angle of Attack Range ...").
#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/angle_range_dialog.h"

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Angle_Range_View(Angle_Range_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
