// The window of the "Coordinate Spacing" dialog.
#pragma once

#include <QDialog>
#include <memory>

namespace corvane {
class Coordinate_Spacing_Dialog;
}

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Coordinate_Spacing_View(Coordinate_Spacing_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
