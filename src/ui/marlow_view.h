// The window of the "Marlow Airfoil Generator" dialog.
#pragma once

#include <QDialog>
#include <memory>

namespace corvane {
class Marlow_Dialog;
}

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Marlow_View(Marlow_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
