// The window of the "Mean Line Modify" dialog.
#pragma once

#include <QDialog>
#include <memory>

namespace corvane {
class Mean_Line_Dialog;
}

namespace corvane::ui {

std::unique_ptr<QDialog> Make_Mean_Line_View(Mean_Line_Dialog& logic, QWidget* parent);

}  // namespace corvane::ui
