/*
 * Lets the user edit surface roughness and the laminar-turbulent transition points of the upper
 * and lower surfaces. Each value is held as a bar position: roughness in hundredths, the
 * transitions in thousandths of chord. Each bar handler rewrites its label from the position. OK
 * reads the three labels back into the store. Cancel only clears Dialog_OK, so the store is never
 * changed before OK.
 */
#include "dialogs/surface_conditions.h"

#include "core/dialog_values.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "core/runtime_error.h"
#include "core/typed_entry.h"

namespace corvane {

Surface_Conditions_Dialog::Surface_Conditions_Dialog(App& app) : app_(app) {}

void Surface_Conditions_Dialog::Form_Load() {
  const Airfoil_Store& st = app_.st;
  // Every label is written here, whatever the bar held before.
  Roughness_Bar_Change(Bar_Position(roughness_bar_, 100 * st.Roughness));
  Upper_Transition_Bar_Change(Bar_Position(upper_transition_bar_, 1000 * st.Upper_LaminarTurbulent_Transition));
  Lower_Transition_Bar_Change(Bar_Position(lower_transition_bar_, 1000 * st.Lower_LaminarTurbulent_Transition));
}

void Surface_Conditions_Dialog::Roughness_Bar_Change(int value) {
  roughness_bar_.Value = value;
  // Position 25 shows as "0.25".
  roughness_label_ = Format(value / 100.0, "0.00");
}

void Surface_Conditions_Dialog::Upper_Transition_Bar_Change(int value) {
  upper_transition_bar_.Value = value;
  // Position 350 shows as "0.350", a transition at 35 per cent of chord.
  upper_surface_transition_ = Format(value / 1000.0, "0.000");
}

void Surface_Conditions_Dialog::Lower_Transition_Bar_Change(int value) {
  lower_transition_bar_.Value = value;
  lower_surface_transition_ = Format(value / 1000.0, "0.000");
}

void Surface_Conditions_Dialog::Roughness_Label_Click() {
  Quietly([&] {
    const auto value = Typed_Entry(app_, "Surface Roughness", 0, 6, "0 and 6.");
    // Roughness typed from 0 to 6 maps to positions 0 to 600.
    if (value) Roughness_Bar_Change(Bar_Position(roughness_bar_, *value * 100));
  });
}

void Surface_Conditions_Dialog::Upper_Surface_Transition_Click() {
  Quietly([&] {
    const auto value = Typed_Entry(app_, "Upper Transition Xc", 0, 1, "0 and 1.");
    if (value) Upper_Transition_Bar_Change(Bar_Position(upper_transition_bar_, *value * 1000));
  });
}

void Surface_Conditions_Dialog::Lower_Surface_Transition_Click() {
  Quietly([&] {
    const auto value = Typed_Entry(app_, "Lower Transition Xc", 0, 1, "0 and 1.");
    if (value) Lower_Transition_Bar_Change(Bar_Position(lower_transition_bar_, *value * 1000));
  });
}

void Surface_Conditions_Dialog::UpdateCalcs_Click() {
  Quietly([&] {
    Airfoil_Store& st = app_.st;
    // The stored values are read back from the labels, so they keep only the shown precision:
    // roughness to two decimals, transitions to three.
    const double roughness = Shown_Value(roughness_label_);
    const double upper = Shown_Value(upper_surface_transition_);
    const double lower = Shown_Value(lower_surface_transition_);
    st.Roughness = roughness;
    st.Upper_LaminarTurbulent_Transition = upper;
    st.Lower_LaminarTurbulent_Transition = lower;
    st.Dialog_OK = true;
    Close();
  });
}

void Surface_Conditions_Dialog::Cancel_Click() {
  // Cancel writes nothing else, since the bars never touched the store.
  app_.st.Dialog_OK = false;
  Close();
}

void Surface_Conditions_Dialog::mnuHelp_Click() {
  Quietly([&] { Open_Help(app_, "HelpSurface.htm"); });
}

}  // namespace corvane
