#include "inverse_design/design_parameters.h"

#include <cmath>
#include <fstream>

#include "core/errors.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/runtime_error.h"
#include "core/services.h"

namespace corvane {

void Make_Symmetric(Inverse_Design_Parameters& p, bool upper_edited) {
  p.Alpha_Zero = Symmetric_Alpha_Zero;
  for (int k = 1; k <= 6; ++k) {
    const int mirror = Segment_Count + 1 - k;
    if (upper_edited) {
      p.Slope[mirror] = -p.Slope[k];
      p.Theta_Slope[mirror] = static_cast<std::int16_t>(Design_Nodes + 1 - p.Theta_Slope[k]);
    } else {
      p.Slope[k] = -p.Slope[mirror];
      p.Theta_Slope[k] = static_cast<std::int16_t>(Design_Nodes + 1 - p.Theta_Slope[mirror]);
    }
  }
  if (upper_edited) {
    p.Bottom_Pressure_Recovery = p.Top_Pressure_Recovery;
    p.Bottom_Pressure_Recovery_Slope = -p.Top_Pressure_Recovery_Slope;
    p.End_Slope_Bottom = -p.End_Slope_Top;
  } else {
    p.Top_Pressure_Recovery = p.Bottom_Pressure_Recovery;
    p.Top_Pressure_Recovery_Slope = -p.Bottom_Pressure_Recovery_Slope;
    p.End_Slope_Top = -p.End_Slope_Bottom;
  }
}

bool Is_Symmetric_Design(const Inverse_Design_Parameters& p) {
  if (std::fabs(p.Alpha_Zero) >= 1e-6) return false;
  if (std::fabs(p.Bottom_Pressure_Recovery - p.Top_Pressure_Recovery) >= 1e-10) return false;
  if (std::fabs(p.Bottom_Pressure_Recovery_Slope + p.Top_Pressure_Recovery_Slope) >= 1e-10) return false;
  if (std::fabs(p.End_Slope_Bottom + p.End_Slope_Top) >= 1e-10) return false;
  for (int k = 1; k <= 6; ++k) {
    const int mirror = Segment_Count + 1 - k;
    if (std::fabs(p.Slope[mirror] + p.Slope[k]) > 1e-10) return false;
    if (p.Theta_Slope[mirror] + p.Theta_Slope[k] != Design_Nodes + 1) return false;
  }
  return true;
}

bool Has_Continuous_Slope(const Inverse_Design_Parameters& p) {
  for (int k = 2; k <= 6; ++k) {
    if (p.Slope[k] < p.Slope[k - 1]) return false;
  }
  for (int k = 8; k <= Segment_Count; ++k) {
    if (p.Slope[k] < p.Slope[k - 1]) return false;
  }
  return true;
}

bool Boundaries_In_Order(const Inverse_Design_Parameters& p) {
  const auto& t = p.Theta_Slope;
  if (t[1] < 1 || t[6] > 45 || t[7] < 47 || t[12] > Design_Nodes) return false;
  for (int k = 2; k <= 6; ++k) {
    if (t[k] <= t[k - 1]) return false;
  }
  for (int k = 8; k <= Segment_Count; ++k) {
    if (t[k] <= t[k - 1]) return false;
  }
  return true;
}

// ---- Parameter files ------------------------------------------------------------------

std::string Parameter_File_Text(const std::string& name, const Inverse_Design_Parameters& p) {
  const std::string end_of_line(CRLF);
  std::string text = name + end_of_line;
  text += Print_Form(p.End_V) + end_of_line;
  text += Print_Form(p.End_Slope_Top) + end_of_line;
  text += Print_Form(p.Top_Pressure_Recovery) + Print_Form(p.Top_Pressure_Recovery_Slope) + end_of_line;
  text += Print_Form(p.End_Slope_Bottom) + end_of_line;
  text += Print_Form(p.Bottom_Pressure_Recovery) + Print_Form(p.Bottom_Pressure_Recovery_Slope) + end_of_line;
  text += Print_Form(p.Alpha_Zero) + end_of_line;
  for (int k = 1; k <= Segment_Count; ++k) {
    text += Print_Form(p.Slope[k]) + Print_Form(p.Theta_Slope[k]) + end_of_line;
  }
  return text;
}

namespace {

// The numbers after the name line, one field at a time.
class Field_Reader {
 public:
  explicit Field_Reader(std::string_view text) : text_(text) {}

  double Number() {
    const std::string_view field = Next();
    const auto value = Parse_Number(field);
    if (!value) Raise(err::Type_Mismatch);
    return *value;
  }

  std::int16_t Whole_Number() { return static_cast<std::int16_t>(To_Int16(Number())); }

 private:
  static bool Separates(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
  static bool Blank(char c) { return c == ' ' || c == '\t'; }

  // A field runs to the next separator. Blanks around a comma belong to it, and a line end
  // or a comma ends a field even when it is empty (an empty field is not a number).
  std::string_view Next() {
    while (pos_ < text_.size() && (Blank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
    if (pos_ >= text_.size()) Raise(err::Input_Past_End);
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !Separates(text_[pos_])) ++pos_;
    const std::string_view field = text_.substr(start, pos_ - start);
    while (pos_ < text_.size() && Blank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return field;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

Parameter_File_Contents Read_Parameter_File_Text(std::string_view text) {
  Parameter_File_Contents contents;
  const std::size_t end = text.find('\n');
  std::string_view name = text.substr(0, end);
  if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
  contents.Name = std::string(name);
  Field_Reader fields(end == std::string_view::npos ? std::string_view{} : text.substr(end + 1));
  Inverse_Design_Parameters& p = contents.Values;
  p.End_V = fields.Number();
  p.End_Slope_Top = fields.Number();
  p.Top_Pressure_Recovery = fields.Number();
  p.Top_Pressure_Recovery_Slope = fields.Number();
  p.End_Slope_Bottom = fields.Number();
  p.Bottom_Pressure_Recovery = fields.Number();
  p.Bottom_Pressure_Recovery_Slope = fields.Number();
  p.Alpha_Zero = fields.Number();
  for (int k = 1; k <= Segment_Count; ++k) {
    p.Slope[k] = fields.Number();
    p.Theta_Slope[k] = fields.Whole_Number();
  }
  if (!Boundaries_In_Order(p)) Raise(err::Subscript);
  return contents;
}

// ---- CreationErrors.txt ---------------------------------------------------------------

std::string Creation_Errors_Text(const Airfoil_Store& st, std::string_view location, int number) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out += text;
    out += '\n';
  };
  auto value = [](double v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
    return Plain_Text(v);
  };
  auto option = [&line](std::string_view name, bool on) {
    line(std::string(name) + (on ? " = True" : " = False"));
  };
  line("Error in subroutine " + std::string(location));
  line("Error Number: " + Plain_Text(number));
  line("");
  line("Num_Airfoil = " + Plain_Text(st.Num_Airfoil));
  line("Airfoil = " + Plain_Text(st.Airfoil));
  line("");
  option("Symmetric_Create_Option", st.Symmetric_Create_Option);
  option("ContinuousSlope_Option", st.ContinuousSlope_Option);
  option("TrailingEdgeAdjust_Option", st.TrailingEdgeAdjust_Option);
  option("ContinuousDisplay_Option", st.ContinuousDisplay_Option);
  line("");
  const Inverse_Design_Parameters& p = st.Design[st.Airfoil];
  line("End_V =" + value(p.End_V));
  line("End_Slope_Top = " + value(p.End_Slope_Top));
  line("Top_Pressure_Recovery = " + value(p.Top_Pressure_Recovery));
  line("Top_Pressure_Recovery_Slope =" + value(p.Top_Pressure_Recovery_Slope));
  line("End_Slope_Bottom =" + value(p.End_Slope_Bottom));
  line("Bottom_Pressure_Recovery=" + value(p.Bottom_Pressure_Recovery));
  line("Bottom_Pressure_Recovery_Slope =" + value(p.Bottom_Pressure_Recovery_Slope));
  line("Alpha_Zero =" + value(p.Alpha_Zero));
  for (int k = 1; k <= Segment_Count; ++k) {
    line("Slope " + Plain_Text(k) + " =" + value(p.Slope[k]));
    line("Theta_Slope " + Plain_Text(k) + " =" + Plain_Text(p.Theta_Slope[k]));
  }
  return out;
}

void Save_Creation_Errors(App& app, std::string_view location, int number) {
  Write_State_Report(app, "CreationErrors.txt", location,
                     [&](std::string& text) { text = Creation_Errors_Text(app.st, location, number); });
}

}  // namespace corvane
