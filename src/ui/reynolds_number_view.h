// The Qt view of the "Reynolds Number" dialog (Options > "Reynolds Number ...").
#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/reynolds_number.h"

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Reynolds_Number_View(Reynolds_Number_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
