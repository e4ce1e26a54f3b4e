// The Qt view of the "Surface Conditions" dialog (Options > "Surface Conditions ...").
#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/surface_conditions.h"

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Surface_Conditions_View(Surface_Conditions_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
