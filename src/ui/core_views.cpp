#include "ui/core_views.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/about_dialog.h"
#include "core/rename_dialog.h"
#include "dialogs/control_surface.h"
#include "dialogs/coordinate_file_dialog.h"
#include "dialogs/coordinate_spacing.h"
#include "dialogs/dxf_import_dialog.h"
#include "dialogs/inverse_design_dialog.h"
#include "dialogs/marlow.h"
#include "dialogs/mean_line.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "dialogs/xyz_import_dialog.h"
#include "geometry_files/dxf_writer.h"
#include "ui/angle_range_view.h"
#include "ui/chart_window_view.h"
#include "ui/constant_lift_view.h"
#include "ui/control_surface_view.h"
#include "ui/coordinate_import_view.h"
#include "ui/coordinate_spacing_view.h"
#include "ui/dialog_support.h"
#include "ui/display_options_view.h"
#include "ui/dxf_save_view.h"
#include "ui/inverse_design_view.h"
#include "ui/marlow_view.h"
#include "ui/mean_line_view.h"
#include "ui/naca_4_5_view.h"
#include "ui/naca_6_7_view.h"
#include "ui/product_art.h"
#include "ui/results_table_view.h"
#include "ui/reynolds_number_view.h"
#include "ui/surface_conditions_view.h"
#include "ui/wing_view.h"

namespace corvane::ui {

namespace {

class Rename_View : public QDialog {
 public:
  Rename_View(Rename_Dialog& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    auto* original = new QLineEdit(Q(logic.Original_Name()));
    original->setReadOnly(true);
    auto* new_name = new QLineEdit;
    new_name->setMinimumWidth(260);
    auto* form = new QFormLayout;
    form->addRow("Original Name", original);
    form->addRow("New name", new_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(new_name, &QLineEdit::textEdited, this, [this](const QString& text) {
      logic_.New_Name_Change(text.toStdString());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      logic_.OK_Click();
      if (logic_.Closed()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { QDialog::reject(); });
    new_name->setFocus();
    Place_Dialog(*this, 80);
  }

  void reject() override {
    logic_.Cancel_Click();
    QDialog::reject();
  }

 private:
  Rename_Dialog& logic_;
};

class About_View : public QDialog {
 public:
  About_View(About_Dialog& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    auto* icon = new QLabel;
    icon->setPixmap(Product_Icon().pixmap(64, 64));
    auto* product = new QLabel("<b>" + Q(logic.Product()).toHtmlEscaped() + "</b>");
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    product->setFont(big);
    auto* description = new QLabel(Q(logic.Description()));
    description->setWordWrap(true);
    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(description);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ok);
    connect(ok, &QDialogButtonBox::accepted, this, [this] {
      logic_.OK_Click();
      accept();
    });
    setMinimumWidth(360);
    Place_Dialog(*this, 80);
  }

 private:
  About_Dialog& logic_;
};

}  // namespace

void Register_Views(Qt_Services& services) {
  services.Register_View<Rename_Dialog>(
      [](Rename_Dialog& d, QWidget* parent) { return std::make_unique<Rename_View>(d, parent); });
  services.Register_View<Coordinate_File_Dialog>([](Coordinate_File_Dialog& d, QWidget* parent) {
    return std::make_unique<Coordinate_Import_View>(d, parent);
  });
  services.Register_View<Dxf_Import_Dialog>([](Dxf_Import_Dialog& d, QWidget* parent) {
    return std::make_unique<Coordinate_Import_View>(d, parent, Dxf_Import_Dialog::Offset_Twips);
  });
  services.Register_View<Xyz_Import_Dialog>([](Xyz_Import_Dialog& d, QWidget* parent) {
    return std::make_unique<Coordinate_Import_View>(d, parent);
  });
  services.Register_View<Dxf_Save_Dialog>(Make_Dxf_Save_View);
  services.Register_View<About_Dialog>(
      [](About_Dialog& d, QWidget* parent) { return std::make_unique<About_View>(d, parent); });
  services.Register_View<Naca_4_5_Dialog>(&Make_Naca_4_5_View);
  services.Register_View<Naca_6_7_Dialog>(&Make_Naca_6_7_View);
  services.Register_View<Marlow_Dialog>(&Make_Marlow_View);
  services.Register_View<Coordinate_Spacing_Dialog>(&Make_Coordinate_Spacing_View);
  services.Register_View<Mean_Line_Dialog>(&Make_Mean_Line_View);
  services.Register_View<Display_Options_Dialog>(Make_Display_Options_View);
  services.Register_View<Reynolds_Number_Dialog>(Make_Reynolds_Number_View);
  services.Register_View<Surface_Conditions_Dialog>(Make_Surface_Conditions_View);
  services.Register_View<Results_Table_Dialog>(Make_Results_Table_View);
  services.Register_View<Constant_Lift_Dialog>(Make_Constant_Lift_View);
  services.Register_View<Wing_Dialog>(Make_Wing_View);
  services.Register_View<Chart_Window_Dialog>(Make_Chart_Window_View);
  services.Register_View<Control_Surface_Dialog>(Make_Control_Surface_View);
  services.Register_View<Inverse_Design_Dialog>(Make_Inverse_Design_View);
  services.Register_View<Angle_Range_Dialog>(Make_Angle_Range_View);
}

}  // namespace corvane::ui
