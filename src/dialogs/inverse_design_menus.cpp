// The inverse design window's menus: parameter files, the sample designs, the options and
// the help page; and the name box.
#include <fstream>
#include <iterator>

#include "core/file_choice.h"
#include "core/help.h"
#include "core/lifecycle.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "core/services.h"
#include "core/whole_file.h"
#include "dialogs/inverse_design_dialog.h"

namespace corvane {

namespace {

constexpr const char* Parameter_File_Filter = "All Files (*.*)|*.*|Data Files(*.idp)|*.idp";

// Open and Save dialogs both start in the folder last used for designs.
File_Request Parameter_File_Request(const Airfoil_Store& st, File_Mode mode) {
  File_Request request;
  request.Mode = mode;
  request.Start_Folder = st.Design_Folder;
  request.Filter = Parameter_File_Filter;
  request.Filter_Index = 2;
  return request;
}

// The coordinate file a saved design would be written to: the parameter file's name with
// ".dat" in place of its last four characters.
std::string Coordinate_File_Name(const std::string& path) {
  // For example, "wing.idp" becomes "wing.dat". Whatever the last four characters are, they are
  // replaced, so "wings" gives "w.dat".
  if (path.size() < 4) return path + ".dat";
  return path.substr(0, path.size() - 4) + ".dat";
}

}  // namespace

void Inverse_Design_Dialog::Airfoil_Name_Change(const std::string& text) {
  Event("", [&] {
    airfoil_name_ = text;
    // The dialog's copy of the name and the current slot's name change together.
    st().Airfoil_Name[st().Airfoil] = text;
  });
}

// ---- Parameter files ----------------------------------------------------------------------

void Inverse_Design_Dialog::mnuFileOpen_Click() {
  Event("Form13.mnuFileOpen_Click", [&] { Guarded(app_, "Form13.mnuFileOpen_Click", [&] { Open_Parameter_File(); }); });
}

void Inverse_Design_Dialog::Open_Parameter_File() {
  Airfoil_Store& s = st();
  const int slot = s.Airfoil;
  const File_Choice choice = Choose_File(app_, Parameter_File_Request(s, File_Mode::Open));
  // A cancelled choice, or one with an empty path, leaves the slot and folder unchanged.
  if (choice.Outcome != File_Outcome::Chosen || choice.Path.empty()) return;
  // The folder is remembered before reading, so a file that then fails to open still updates it.
  s.Design_Folder = choice.Folder;
  std::string text;
  {
    std::ifstream file(choice.Path, std::ios::binary);
    if (!file) Raise(err::File_Not_Found);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // bad() is set only by a read error, not by reaching the end of the file.
    if (file.bad()) Raise(err::Path_File_Access);
  }
  // Nothing of a file that cannot be read completely reaches the slot.
  const Parameter_File_Contents contents = Read_Parameter_File_Text(text);
  // Data_File holds the parameter file's own path here. Saving instead sets it to the coordinate
  // file name.
  s.Data_File[slot] = choice.Path;
  s.Airfoil_Name[slot] = contents.Name;
  airfoil_name_ = contents.Name;
  Params() = contents.Values;
  SaveDirectoryInformation(app_);
  Save_Parameters();
  // The two options are worked out from the loaded values, after they have been stored.
  s.Symmetric_Create_Option = Is_Symmetric_Design(Params());
  s.ContinuousSlope_Option = Has_Continuous_Slope(Params());
  // A loaded file is not one of the samples, so neither sample entry stays checked.
  default_symmetric_checked_ = false;
  default_nonsymmetric_checked_ = false;
  Set_Bars();
  Picture().Clear();
  airfoil_shown_ = false;
  Build_And_Draw();
  // Cleared last, so the freshly loaded design counts as unchanged after drawing.
  parameters_changed_ = false;
}

void Inverse_Design_Dialog::mnuFileSave_Click() {
  Event("Form13.mnuFileSave_Click", [&] { Guarded(app_, "Form13.mnuFileSave_Click", [&] { Save_Parameter_File(); }); });
}

void Inverse_Design_Dialog::Save_Parameter_File() {
  Airfoil_Store& s = st();
  const int slot = s.Airfoil;
  const std::string& name = s.Airfoil_Name[slot];
  // An unnamed design cannot be saved, because the name supplies both the proposed file name and
  // the file's contents.
  if (name.empty()) {
    app_.services.Message(msg::Design_Not_Named());
    return;
  }
  File_Request request = Parameter_File_Request(s, File_Mode::Save);
  request.Proposed_Name = name + ".idp";
  const File_Choice choice = Choose_File(app_, request);
  // Failed reports a bad file name, while any other outcome that is not Chosen returns silently.
  if (choice.Outcome == File_Outcome::Failed) {
    app_.services.Message(msg::Invalid_File_Name());
    return;
  }
  if (choice.Outcome != File_Outcome::Chosen || choice.Path.empty()) return;
  s.Design_Folder = choice.Folder;
  // This is set before the write, so it stays changed even if the write below raises.
  s.Data_File[slot] = Coordinate_File_Name(choice.Path);
  const std::string text = Parameter_File_Text(name, Params());
  // A failed write raises before the folder is saved or the change flag cleared.
  if (!Write_Whole_File(choice.Path, text)) Raise(err::Path_File_Access);
  SaveDirectoryInformation(app_);
  parameters_changed_ = false;
}

// ---- Sample designs ---------------------------------------------------------------------

void Inverse_Design_Dialog::mnuAirfoilDefault1_Click() {
  Event("Form13.mnuAirfoilDefault1_Click",
        [&] { Guarded(app_, "Form13.mnuAirfoilDefault1_Click", [&] { Load_Sample(true); }); });
}

void Inverse_Design_Dialog::mnuAirfoilDefault2_Click() {
  Event("Form13.mnuAirfoilDefault2_Click",
        [&] { Guarded(app_, "Form13.mnuAirfoilDefault2_Click", [&] { Load_Sample(false); }); });
}

void Inverse_Design_Dialog::Load_Sample(bool symmetric) {
  Airfoil_Store& s = st();
  airfoil_name_ = symmetric ? "Default Symmetric" : "Default Non-symmetric";
  s.Airfoil_Name[s.Airfoil] = airfoil_name_;
  default_symmetric_checked_ = symmetric;
  default_nonsymmetric_checked_ = !symmetric;
  // Both samples turn on continuous display and trailing-edge adjustment. Only the non-symmetric
  // one also turns on continuous slope.
  s.ContinuousDisplay_Option = true;
  s.TrailingEdgeAdjust_Option = true;
  s.Symmetric_Create_Option = symmetric;
  // The symmetric sample stores its parameters before setting the bars. The non-symmetric one
  // clears the picture first and stores its parameters after setting the bars.
  if (symmetric) {
    Params() = Default_Symmetric_Parameters();
    Save_Parameters();
    Set_Bars();
  } else {
    s.ContinuousSlope_Option = true;
    Picture().Clear();
    airfoil_shown_ = false;
    Params() = Default_Nonsymmetric_Parameters();
    Set_Bars();
    Save_Parameters();
  }
  Build_And_Draw();
}

// ---- Options ------------------------------------------------------------------------------

void Inverse_Design_Dialog::mnuUpperSurface_Click() {
  Event("", [&] {
    upper_edited_ = true;
    // The highlight flags are saved around Set_Bars and put back, so the highlight mode carries
    // over to the newly chosen surface.
    const bool segment = segment_highlight_, recovery = recovery_highlight_;
    Set_Bars();
    segment_highlight_ = segment;
    recovery_highlight_ = recovery;
    Redraw();
  });
}

void Inverse_Design_Dialog::mnuLowerSurface_Click() {
  Event("", [&] {
    upper_edited_ = false;
    const bool segment = segment_highlight_, recovery = recovery_highlight_;
    Set_Bars();
    segment_highlight_ = segment;
    recovery_highlight_ = recovery;
    Redraw();
  });
}

// This choice and mnuLeadingEdge_Click set the same option, so only one of the two can be in
// force.
void Inverse_Design_Dialog::mnuTrailingEdge_Click() { st().TrailingEdgeAdjust_Option = true; }

void Inverse_Design_Dialog::mnuLeadingEdge_Click() { st().TrailingEdgeAdjust_Option = false; }

void Inverse_Design_Dialog::mnuContinuousDisplay_Click() {
  st().ContinuousDisplay_Option = !st().ContinuousDisplay_Option;
}

void Inverse_Design_Dialog::mnuContinuousSlope_Click() { st().ContinuousSlope_Option = !st().ContinuousSlope_Option; }

void Inverse_Design_Dialog::mnuSymmetric_Click() {
  Event("", [&] {
    Airfoil_Store& s = st();
    // Turning the option on also runs Symmetric_Option_Selected. Either way, Satisfy_Convergence
    // runs and the parameters count as changed.
    s.Symmetric_Create_Option = !s.Symmetric_Create_Option;
    if (s.Symmetric_Create_Option) Symmetric_Option_Selected();
    Satisfy_Convergence();
    parameters_changed_ = true;
  });
}

void Inverse_Design_Dialog::mnuHelp_Click() {
  Event("", [&] { Guarded(app_, "Form13.mnuHelp_Click", [&] { Open_Help(app_, "HelpInverseModel.htm"); }); });
}

}  // namespace corvane
