// The Qt view of the "Constant Lift" dialog (Options > "Constant Lift ...").
#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/constant_lift_dialog.h"

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Constant_Lift_View(Constant_Lift_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
