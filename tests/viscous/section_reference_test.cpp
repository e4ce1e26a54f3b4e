// The coefficients, transition and separation of a table of sections, inviscid and viscous at
// three Reynolds numbers, against the values recorded in data/section_reference.txt: a change
// that makes the analysis faster must leave them as they were (to 1e-9, relative), and the
// angles worked out on several threads at once give what one thread gives, bit for bit.
//
// To record the file again (only when the results are meant to change), run
//   CORVANE_RECORD_SECTION_REFERENCE=1 corvane_tests --gtest_filter='Section_Reference.*'
// which writes the file into the source tree instead of comparing with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../cli/cli_run.h"
#include "analysis/sweep.h"
#include "commands/analysis_adapter.h"
#include "commands/main_commands.h"
#include "dialogs/marlow.h"
#include "dialogs/naca_4_5.h"
#include "dialogs/naca_6_7.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Script;
using testing::Test_App;

const std::string Reference_File = std::string(CORVANE_TEST_DATA_DIR) + "/section_reference.txt";

// File > Create > NACA 4 and 5 digit: the generator opens with these settings, then OK.
void Create_Naca(Test_App& t, int type, double camber, double position, double thickness) {
  auto& st = t.st();
  st.NACA_Type = static_cast<std::int16_t>(type);
  st.NACA_MaxMean = camber;
  st.NACA_MaxMeanPosition = position;
  st.NACA_Thickness = thickness;
  t.services.dialog_scripts.push_back(Script<Naca_4_5_Dialog>([](Naca_4_5_Dialog& d) { d.OK_Click(); }));
  Run_Command(t.app, cmd::Create_Naca_4_5);
}

// File > Create > NACA 6 and 7 Series: the 64-series at 12 % with a design lift of 0.4 (a = 1).
void Create_Naca_64_212(Test_App& t) {
  for (const char* text : {"12", "0.4", "1"}) t.services.prompt_answers.push_back(text);
  t.services.dialog_scripts.push_back(Script<Naca_6_7_Dialog>([](Naca_6_7_Dialog& d) {
    d.Family_Click(2);
    d.Thickness_Click();
    d.Design_Lift_Click(1);
    d.MeanLine_Click(1);
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Naca_6_7);
}

void Create_Marlow(Test_App& t) {
  using P = Marlow_Dialog::Parameter;
  const std::pair<P, double> values[] = {{P::Xc, -0.1}, {P::Yc, 0.05}, {P::Xt, 1.05},
                                         {P::Yt, 0.02}, {P::D, 0.2},   {P::Angle, 3}};
  t.services.dialog_scripts.push_back(Script<Marlow_Dialog>([=](Marlow_Dialog& d) {
    for (const auto& [p, value] : values) {
      const auto& c = Marlow_Dialog::Controls[static_cast<std::size_t>(p)];
      d.Bar_Change(p, static_cast<int>(std::lround((value - c.Offset) * c.Divisor)));
    }
    d.OK_Click();
  }));
  Run_Command(t.app, cmd::Create_Marlow);
}

struct Section {
  const char* name;
  std::function<void(Test_App&)> create;
};

const Section Sections[] = {
    {"naca0012", [](Test_App& t) { Create_Naca(t, 4, 0, 0, 12); }},
    {"naca2412", [](Test_App& t) { Create_Naca(t, 4, 2, 40, 12); }},
    {"naca4415", [](Test_App& t) { Create_Naca(t, 4, 4, 40, 15); }},
    {"naca23012", [](Test_App& t) { Create_Naca(t, 230, 0, 0, 12); }},
    {"naca64-212", Create_Naca_64_212},
    {"marlow", Create_Marlow},
};

// Inviscid (Reynolds number 0 in the table), then viscous at each Reynolds number.
const double Reynolds_Numbers[] = {0, 2e5, 1e6, 3e6};

// Every line: section, Reynolds number, angle index, then the values compared.
std::string Lines_Of(const char* name, double reynolds, const engine::Section_Result& section) {
  std::ostringstream out;
  char line[512];
  std::snprintf(line, sizeof line, "%s %g stopped %d\n", name, reynolds, section.Stopped_At);
  out << line;
  for (int k = 0; k <= section.Num_Alpha(); ++k) {
    const engine::Angle_Result& a = section.Angles[static_cast<std::size_t>(k)];
    std::snprintf(line, sizeof line, "%s %g %d %.17g %.17g %.17g %.17g %.17g %.17g %.17g %d %d %d\n", name,
                  reynolds, k, a.Lift, a.Drag, a.Pitch, a.Up_Tran_Len, a.Low_Tran_Len, a.Up_Sep_Len, a.Low_Sep_Len,
                  static_cast<int>(a.Outcome), static_cast<int>(a.Upper), static_cast<int>(a.Lower));
    out << line;
  }
  return out.str();
}

// What the events were, in their order: kind, angle, surface.
std::vector<std::string> Kinds_Of(const engine::Event_List& events) {
  std::vector<std::string> kinds;
  for (const engine::Event& e : events.Events) {
    char line[128];
    std::snprintf(line, sizeof line, "%d %.17g %d %d", static_cast<int>(e.kind), e.angle, static_cast<int>(e.surface),
                  e.index);
    kinds.emplace_back(line);
  }
  return kinds;
}

// The table's lines, computed now, appended to `lines`.
void Compute_Lines(std::vector<std::string>& lines) {
  for (const Section& s : Sections) {
    for (double reynolds : Reynolds_Numbers) {
      SCOPED_TRACE(s.name);
      Test_App t;
      // The profile tables shipped beside the program.
      std::filesystem::copy(std::filesystem::path(CORVANE_DATA_DIR) / "NACAProfiles",
                            t.folder.path() / "NACAProfiles", std::filesystem::copy_options::recursive);
      s.create(t);
      ASSERT_TRUE(t.services.messages.empty()) << t.services.messages.front().text;
      auto& st = t.st();
      st.mnuInviscid = reynolds == 0;
      st.mnuViscous = reynolds != 0;
      st.mnuKarmanTsien = false;
      st.Num_Alpha = 8;
      std::vector<engine::Angle_Input> angles;
      for (int k = 0; k <= st.Num_Alpha; ++k) {
        const double Re = reynolds == 0 ? 1e6 : reynolds;
        angles.push_back({(-4 + 2 * k) * st.Deg_To_Rad, Re * st.Viscosity / (st.Density * st.Chord[0]), Re});
      }
      // On every core, and on the calling thread alone: the same to the last bit, and the same
      // events.
      engine::Event_List events, events_in_order;
      const engine::Analysis analysis =
          engine::Analyse(Slot_Contour(st, 0), Flight_Condition_Of(st), angles, events, 4);
      const engine::Analysis in_order =
          engine::Analyse(Slot_Contour(st, 0), Flight_Condition_Of(st), angles, events_in_order, 1);
      EXPECT_EQ(Lines_Of(s.name, reynolds, analysis.Section), Lines_Of(s.name, reynolds, in_order.Section));
      EXPECT_EQ(Kinds_Of(events), Kinds_Of(events_in_order));
      std::istringstream in(Lines_Of(s.name, reynolds, analysis.Section));
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
  }
}

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)) + 1e-300; }

TEST(Section_Reference, Coefficients_Transition_And_Separation_Are_As_Recorded) {
  std::vector<std::string> computed;
  ASSERT_NO_THROW(Compute_Lines(computed));
  ASSERT_FALSE(HasFatalFailure());
  if (std::getenv("CORVANE_RECORD_SECTION_REFERENCE") != nullptr) {
    std::ofstream out(Reference_File, std::ios::binary);
    for (const std::string& line : computed) out << line << '\n';
    ASSERT_TRUE(out.good()) << Reference_File;
    return;
  }
  std::ifstream in(Reference_File, std::ios::binary);
  ASSERT_TRUE(in.good()) << Reference_File;
  std::vector<std::string> recorded;
  for (std::string line; std::getline(in, line);) recorded.push_back(line);
  ASSERT_EQ(recorded.size(), computed.size());
  for (std::size_t i = 0; i < computed.size(); ++i) {
    SCOPED_TRACE(recorded[i]);
    std::istringstream want(recorded[i]);
    std::istringstream got(computed[i]);
    for (std::string w, g; want >> w;) {
      ASSERT_TRUE(got >> g);
      char* end_w = nullptr;
      char* end_g = nullptr;
      const double vw = std::strtod(w.c_str(), &end_w);
      const double vg = std::strtod(g.c_str(), &end_g);
      if (*end_w == '\0' && *end_g == '\0' && end_w != w.c_str()) {
        EXPECT_TRUE(Close(vw, vg)) << w << " now " << g;
      } else {
        EXPECT_EQ(w, g);
      }
    }
  }
}

}  // namespace
}  // namespace corvane
