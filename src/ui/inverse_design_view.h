// The window "Create An Airfoil" of the inverse design.
#pragma once

#include <QDialog>
#include <memory>

namespace corvane {
class Inverse_Design_Dialog;
}

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Inverse_Design_View(Inverse_Design_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
