// The window of the "Control Surface" dialog (Edit > "Control Surface Modeling ...").
#pragma once

#include <QDialog>
#include <memory>

namespace corvane {
class Control_Surface_Dialog;
}

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Control_Surface_View(Control_Surface_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
