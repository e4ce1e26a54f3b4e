// The analysis engine called directly, without the store: the results the window gives, and
// several airfoils analysed at the same time on different threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "analysis/sweep.h"
#include "commands/analysis_adapter.h"
#include "commands/driver.h"
#include "dialogs/naca_4_5.h"
#include "test_app.h"

namespace corvane {
namespace {

using testing::Test_App;

struct Naca {
  double camber, position, thickness;
};

// Generates a 51-point NACA 4-digit section into slot 0, as the generator dialog does when it
// opens.
void Make_Naca(Test_App& t, Naca naca) {
  auto& st = t.st();
  st.NACA_Type = 4;
  st.NACA_MaxMean = naca.camber;
  st.NACA_MaxMeanPosition = naca.position;
  st.NACA_Thickness = naca.thickness;
  Naca_4_5_Dialog dialog(t.app);
  dialog.Form_Load();
}

enum class Model { Inviscid, Viscous, Compressible };

void Choose(Airfoil_Store& st, Model model) {
  st.mnuInviscid = model == Model::Inviscid;
  st.mnuViscous = !st.mnuInviscid;
  st.mnuKarmanTsien = model == Model::Compressible;
}

// What the engine needs of slot 0: its contour, the flight condition and the angles.
struct Engine_Input {
  engine::Contour contour;
  engine::Flight_Condition flight;
  std::vector<engine::Angle_Input> angles;
};

Engine_Input Input_Of_Slot_0(const Airfoil_Store& st) {
  Engine_Input input{Slot_Contour(st, 0), Flight_Condition_Of(st), {}};
  for (int k = 0; k <= st.Num_Alpha; ++k) {
    input.angles.push_back({st.AoA[0][k], st.Free_Stream_Velocity[0][k], st.Reynolds[0][k]});
  }
  return input;
}

engine::Analysis Analyse(const Engine_Input& input, engine::Event_List& events) {
  return engine::Analyse(input.contour, input.flight, input.angles, events);
}

// A NACA section in slot 0 at the store's default sweep, flown at `speed` (ft/s).
Engine_Input Section_Input(Naca naca, Model model, double speed) {
  Test_App t;
  Make_Naca(t, naca);
  auto& st = t.st();
  Choose(st, model);
  for (int k = 0; k <= st.Num_Alpha; ++k) {
    st.Free_Stream_Velocity[0][k] = speed;
    st.Reynolds[0][k] = speed * st.Density * st.Chord[0] / st.Viscosity;
  }
  return Input_Of_Slot_0(st);
}

TEST(Engine, Gives_The_Lift_Drag_And_Moment_Of_The_Window_For_A_Naca_Section) {
  struct Case {
    const char* name;
    Naca naca;
    Model model;
    double speed;
  };
  const Case cases[] = {
      {"inviscid 2412", {2, 40, 12}, Model::Inviscid, 118.33},
      {"viscous 0012", {0, 0, 12}, Model::Viscous, 118.33},
      {"viscous 4415", {4, 40, 15}, Model::Viscous, 40},
      {"compressible 2412", {2, 40, 12}, Model::Compressible, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Test_App t;
    Make_Naca(t, c.naca);
    auto& st = t.st();
    Choose(st, c.model);
    for (int k = 0; k <= st.Num_Alpha; ++k) {
      st.Free_Stream_Velocity[0][k] = c.speed;
      st.Reynolds[0][k] = c.speed * st.Density * st.Chord[0] / st.Viscosity;
    }
    const Engine_Input input = Input_Of_Slot_0(st);
    Calculate(t.app);  // the window's analysis of the current slot

    engine::Event_List events;
    const engine::Analysis analysis = Analyse(input, events);
    // What the window told (only the critical Mach number, at 400 ft/s) the engine reported.
    ASSERT_EQ(events.Events.size(), t.services.messages.size());
    for (const engine::Event& event : events.Events) {
      EXPECT_EQ(event.kind, engine::Event::Kind::Critical_Mach);
      EXPECT_TRUE(st.No_Compressibility[0][event.index]);
    }
    const engine::Section_Result& section = analysis.Section;
    ASSERT_EQ(section.Num_Alpha(), st.Num_Alpha);
    EXPECT_EQ(section.Stopped_At, -1);
    for (int k = 0; k <= st.Num_Alpha; ++k) {
      SCOPED_TRACE(k);
      const engine::Angle_Result& angle = section.Angles[static_cast<std::size_t>(k)];
      EXPECT_EQ(angle.Lift, st.Lift_Coef[0][k]);
      EXPECT_EQ(angle.Drag, st.Drag_Coef[0][k]);
      EXPECT_EQ(angle.Pitch, st.Pitch_Coef[0][k]);
      EXPECT_EQ(angle.Up_Tran_Len, st.Up_Tran_Len[0][k]);
      EXPECT_EQ(angle.Low_Sep_Len, st.Low_Sep_Len[0][k]);
      EXPECT_EQ(angle.Outcome, engine::Angle_Outcome::Computed);
      EXPECT_EQ(angle.Upper == engine::Layer_Outcome::Not_Marched, c.model == Model::Inviscid);
    }
    EXPECT_EQ(section.Zero_Lift_Angle, st.Zero_Lift_Angle[0]);
    EXPECT_EQ(section.AC_X, st.AC_X[0]);
    EXPECT_EQ(section.AC_Pitch_Coef, st.AC_Pitch_Coef[0]);
  }
  // Against thin-airfoil theory, so that a change of both paths at once shows too: NACA 2412
  // at 7 degrees (index 4 of the default sweep), zero lift near -2.1 degrees, a lift slope of
  // 2 pi that the thickness raises by some percent.
  engine::Event_List events;
  const auto plain = Analyse(Section_Input({2, 40, 12}, Model::Inviscid, 118.33), events);
  const double deg = std::atan(1.0) / 45;
  EXPECT_NEAR(plain.Section.Zero_Lift_Angle, -2.1, 0.3);
  EXPECT_NEAR(plain.Section.Angles[4].Lift / (8 * std::atan(1.0) * (7 + 2.1) * deg), 1.05, 0.07);
}

bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool Same_Bits(const engine::Array& a, const engine::Array& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Every result of two analyses, compared bit for bit.
void Expect_Same_Bits(const engine::Analysis& a, const engine::Analysis& b) {
  const auto& x = a.Section;
  const auto& y = b.Section;
  ASSERT_EQ(x.Angles.size(), y.Angles.size());
  for (std::size_t k = 0; k < x.Angles.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& p = x.Angles[k];
    const auto& q = y.Angles[k];
    for (auto field : {&engine::Angle_Result::AoA, &engine::Angle_Result::Speed, &engine::Angle_Result::Reynolds,
                       &engine::Angle_Result::Lift, &engine::Angle_Result::Pitch, &engine::Angle_Result::Drag,
                       &engine::Angle_Result::Up_Sep_Len, &engine::Angle_Result::Low_Sep_Len,
                       &engine::Angle_Result::Up_Tran_Len, &engine::Angle_Result::Low_Tran_Len}) {
      EXPECT_TRUE(Same_Bits(p.*field, q.*field));
    }
    EXPECT_EQ(p.No_Compressibility, q.No_Compressibility);
    EXPECT_EQ(p.Outcome, q.Outcome);
    EXPECT_EQ(p.Upper, q.Upper);
    EXPECT_EQ(p.Lower, q.Lower);
    for (auto array : {&engine::Angle_Result::Gamma, &engine::Angle_Result::Surface_Velocity,
                       &engine::Angle_Result::Surface_Cp, &engine::Angle_Result::BL_Thickness}) {
      EXPECT_TRUE(Same_Bits(p.*array, q.*array));
    }
  }
  for (auto field : {&engine::Section_Result::Zero_Lift_Angle, &engine::Section_Result::AC_Pitch_Coef,
                     &engine::Section_Result::AC_X, &engine::Section_Result::AC_Y}) {
    EXPECT_TRUE(Same_Bits(x.*field, y.*field));
  }
  EXPECT_EQ(x.Critical_Mach_Index, y.Critical_Mach_Index);
  EXPECT_EQ(x.Stopped_At, y.Stopped_At);
  EXPECT_TRUE(Same_Bits(a.Model.Panel_Length, b.Model.Panel_Length));
  EXPECT_TRUE(Same_Bits(a.Model.Surface_Length, b.Model.Surface_Length));
}

TEST(Engine, Three_Airfoils_Analysed_At_Once_Give_The_Sequential_Results_Bit_For_Bit) {
  // Viscous with compressibility at a speed where the thickest section passes the critical
  // Mach number inside the sweep: every part of the engine runs.
  const std::vector<Engine_Input> inputs = {
      Section_Input({0, 0, 12}, Model::Compressible, 450),
      Section_Input({2, 40, 12}, Model::Compressible, 450),
      Section_Input({4, 40, 15}, Model::Compressible, 450),
  };
  std::vector<engine::Event_List> sequential_events(inputs.size());
  std::vector<engine::Analysis> sequential;
  for (std::size_t i = 0; i < inputs.size(); ++i) sequential.push_back(Analyse(inputs[i], sequential_events[i]));

  std::vector<engine::Event_List> parallel_events(inputs.size());
  std::vector<engine::Analysis> parallel(inputs.size());
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      threads.emplace_back([&, i] { parallel[i] = Analyse(inputs[i], parallel_events[i]); });
    }
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(i);
    Expect_Same_Bits(sequential[i], parallel[i]);
    ASSERT_EQ(sequential_events[i].Events.size(), parallel_events[i].Events.size());
    for (std::size_t e = 0; e < sequential_events[i].Events.size(); ++e) {
      EXPECT_EQ(sequential_events[i].Events[e].kind, parallel_events[i].Events[e].kind);
      EXPECT_EQ(sequential_events[i].Events[e].index, parallel_events[i].Events[e].index);
    }
  }
  // The sections differ, so that a mix-up between the threads would show.
  EXPECT_NE(sequential[0].Section.Angles[4].Lift, sequential[1].Section.Angles[4].Lift);
  EXPECT_NE(sequential[1].Section.Angles[4].Lift, sequential[2].Section.Angles[4].Lift);
}

// Every event of two analyses, in their order.
void Expect_Same_Events(const engine::Event_List& a, const engine::Event_List& b) {
  ASSERT_EQ(a.Events.size(), b.Events.size());
  for (std::size_t e = 0; e < a.Events.size(); ++e) {
    SCOPED_TRACE(e);
    const engine::Event& x = a.Events[e];
    const engine::Event& y = b.Events[e];
    EXPECT_EQ(x.kind, y.kind);
    EXPECT_EQ(x.index, y.index);
    EXPECT_TRUE(Same_Bits(x.angle, y.angle));
    EXPECT_EQ(x.surface, y.surface);
    EXPECT_EQ(std::string(x.routine), std::string(y.routine));
    EXPECT_EQ(x.number, y.number);
  }
}

// The angles of one sweep worked out on several threads give, bit for bit and event for event,
// what one thread gives: also when layers fail, when an angle meets a run-time failure (the
// sweep goes on in order from there) and when the critical Mach number is passed.
TEST(Engine, A_Sweep_On_Several_Threads_Gives_What_One_Thread_Gives) {
  struct Case {
    const char* name;
    Naca naca;
    Model model;
    double reynolds;  // of every angle; 0 keeps the speed below
    double speed;
    int odd_angle;    // an angle flown at no Reynolds number or at an overflowing speed, or -1
    engine::Event::Kind expected;  // an event the case must tell
  };
  using Kind = engine::Event::Kind;
  const Case cases[] = {
      {"layer fails at one angle", {0, 0, 12}, Model::Viscous, 0, 118.33, 5, Kind::Boundary_Layer_Failed},
      {"run-time failure at one angle", {2, 40, 12}, Model::Viscous, 1e6, 0, 4, Kind::Failure},
      {"critical Mach number", {4, 40, 15}, Model::Compressible, 0, 450, -1, Kind::Critical_Mach},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine_Input input = Section_Input(c.naca, c.model, c.speed);
    for (auto& angle : input.angles) {
      if (c.reynolds == 0) continue;
      angle.Reynolds = c.reynolds;
      angle.Speed = c.reynolds * input.flight.Viscosity / (input.flight.Density * input.contour.Chord);
    }
    if (c.odd_angle >= 0) {
      auto& odd = input.angles[static_cast<std::size_t>(c.odd_angle)];
      (c.expected == Kind::Failure ? odd.Speed : odd.Reynolds) = c.expected == Kind::Failure ? 1e308 : 0;
    }
    engine::Event_List one_thread_events, threads_events;
    const auto one_thread =
        engine::Analyse(input.contour, input.flight, input.angles, one_thread_events, 1);
    const auto threads = engine::Analyse(input.contour, input.flight, input.angles, threads_events, 3);
    Expect_Same_Bits(one_thread, threads);
    Expect_Same_Events(one_thread_events, threads_events);
    EXPECT_TRUE(std::any_of(one_thread_events.Events.begin(), one_thread_events.Events.end(),
                            [&](const engine::Event& e) { return e.kind == c.expected; }));
  }
}

}  // namespace
}  // namespace corvane
