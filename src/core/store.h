// The airfoil store: every airfoil, result, option and remembered setting of the program.
//
// Index conventions, so that formulas read like their derivations:
//   slots 0..2, angle indices 0..30,
//   coordinate points and panels from 1 (index 0 unused), surface stations 1..2N-1.
// Stored coordinates are in feet, centred on mid-chord: x = (x/c - 0.5)*Chord, y = (y/c)*Chord.
// Every array checks its indices (see checked_array.h and lazy_array.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checked_array.h"
#include "core/lazy_array.h"

namespace corvane {

constexpr int Slot_Count = 3;          // slots 0..2
constexpr int Angle_Count = 31;        // angle indices 0..30
constexpr int Max_Alpha_Index = 30;
constexpr int Max_Points = 250;        // coordinate points of a slot, 1..250
constexpr int Point_Dim = 251;         // points and panels 0..250
constexpr int Station_Dim = 502;       // surface stations 0..501
constexpr int Gamma_Dim = 253;         // vortex strengths 0..252
constexpr int Matrix_Dim = 253;        // system matrix 0..252 square
constexpr int Influence_Dim = 251;     // influence coefficients 0..250 square
constexpr int Camber_Dim = 127;        // mean-line stations 1..126
constexpr int Segment_Count = 12;      // inverse-design segments 1..12

template <class T>
using Per_Slot = Checked_Array<T, Slot_Count>;
template <class T>
using Per_Angle = Checked_Array<T, Angle_Count>;
using Point_Array = Checked_Array<double, Point_Dim>;
// The large arrays (the results of every slot and angle, the panel method's matrices) are made
// when first written, so that a run pays only for the slots and angles it uses.
using Station_Array = Lazy_Array<double, Station_Dim>;
using Gamma_Array = Lazy_Array<double, Gamma_Dim>;
using Square_Matrix = Lazy_Array<Checked_Array<double, Matrix_Dim>, Matrix_Dim>;
using Influence_Matrix = Lazy_Array<Checked_Array<double, Influence_Dim>, Influence_Dim>;

// What became of one angle of a slot's sweep.
enum class Angle_Status : std::uint8_t {
  Computed,               // every result of the angle is there
  Boundary_Layer_Failed,  // only the surface velocity and pressure: no coefficients, drag, transition
                          // or separation (lift, moment and drag hold 0)
};

// Design parameters of the inverse design, one set per slot.
struct Inverse_Design_Parameters {
  double End_V = 0;
  double End_Slope_Top = 0;
  double Top_Pressure_Recovery = 0;
  double Top_Pressure_Recovery_Slope = 0;
  double End_Slope_Bottom = 0;
  double Bottom_Pressure_Recovery = 0;
  double Bottom_Pressure_Recovery_Slope = 0;
  double Alpha_Zero = 0;
  Checked_Array<double, Segment_Count + 1> Slope{};           // 1..12, radians
  Checked_Array<std::int16_t, Segment_Count + 1> Theta_Slope{};  // 1..12, node indices

  friend bool operator==(const Inverse_Design_Parameters&, const Inverse_Design_Parameters&) = default;
};

// The Crout factors of the system matrix, kept so that every angle's right-hand side is
// solved with one factorisation.
struct LU_Factors {
  int N = 0;
  bool Singular = false;           // an all-zero row
  std::vector<double> W;           // (N+1) x (N+1), row-major, 1-based: L below the diagonal, U on and above
  std::vector<int> Pivot;          // the row swapped into place at each column, 1..N

  friend bool operator==(const LU_Factors&, const LU_Factors&) = default;
};

struct Airfoil_Store {
  // ---- Slot records (index: slot) -------------------------------------------------
  Per_Slot<std::string> Airfoil_Name{};
  Per_Slot<std::string> Data_File{};
  Per_Slot<std::int16_t> Foil_Data_Count{};
  Per_Slot<Point_Array> Foil_X{}, Foil_Y{};
  Per_Slot<double> Chord{};
  Per_Slot<double> Washout{};

  // Control surface (hinge positions are chord fractions outside the control-surface dialog).
  Per_Slot<double> Hinge_X{}, BreakPoint_X{}, Hinge_Y{}, Flap_Angle{};
  Per_Slot<std::int16_t> Flap_Type{};
  Per_Slot<Point_Array> Undeflected_X{}, Undeflected_Y{};
  Per_Slot<std::int16_t> Undeflected_Count{};
  Per_Slot<bool> Has_Undeflected{};

  // Mean-line modification (mean lines 1..3).
  Per_Slot<bool> MeanLine_Base_Kept{};
  Per_Slot<std::string> MeanLine_Base_Name{};
  Per_Slot<bool> MeanLine_Six_Digit{};
  Per_Slot<Checked_Array<double, 4>> MeanLine_Design_Cl{}, MeanLine_A{}, MeanLine_Camber{},
      MeanLine_Position{};
  Per_Slot<Checked_Array<double, Camber_Dim>> Camber_X{}, Camber_Y{}, Half_Thickness{};

  // Inverse design.
  Per_Slot<Inverse_Design_Parameters> Design{};

  // Panel geometry (panels 1..N-1) and surface stations (1..2N-1).
  Per_Slot<Point_Array> Panel_Length{}, Panel_Xc{}, Panel_Yc{}, Panel_Angle{}, Panel_Mid_Length{};
  Per_Slot<Station_Array> Surface_X{}, Surface_Y{}, Surface_Angle{}, Surface_Length{};
  Per_Slot<double> Up_TE_Angle{}, Low_TE_Angle{}, TE_Extension{};
  Per_Slot<double> Lower_Trip_Length{}, Upper_Trip_Length{};

  // Per-slot results.
  Per_Slot<double> Zero_Lift_Angle{};  // degrees
  Per_Slot<double> AC_Pitch_Coef{};
  Per_Slot<double> AC_X{}, AC_Y{};     // chord fractions
  // The sweep gave no angle of zero lift: Zero_Lift_Angle and AC_Pitch_Coef hold 0 and mean
  // nothing, and no lift correction was built on them.
  Per_Slot<bool> No_Zero_Lift_Angle{};

  // ---- Results per slot and angle index -------------------------------------------
  Per_Slot<Per_Angle<double>> AoA{};   // radians
  Per_Slot<Per_Angle<double>> Reynolds{};
  Per_Slot<Per_Angle<double>> Free_Stream_Velocity{};
  Per_Slot<Per_Angle<double>> Lift_Coef{}, Pitch_Coef{}, Drag_Coef{};
  Per_Slot<Per_Angle<double>> Up_Sep_Len{}, Low_Sep_Len{}, Up_Tran_Len{}, Low_Tran_Len{};
  Per_Slot<Per_Angle<bool>> No_Compressibility{};
  Per_Slot<Per_Angle<Angle_Status>> Angle_State{};

  // Per slot, angle index and point or station.
  Per_Slot<Per_Angle<Gamma_Array>> Gamma{};
  Per_Slot<Per_Angle<Station_Array>> Surface_Velocity{};
  Per_Slot<Per_Angle<Station_Array>> Surface_Cp{};
  Per_Slot<Per_Angle<Station_Array>> BL_Thickness{};

  // ---- Shared work area of the panel method ---------------------------------------
  Influence_Matrix CN1{}, CN2{}, CT1{}, CT2{};  // (panel j, control point i)
  Square_Matrix Coef_Matrix{};                  // (equation, variable)
  LU_Factors Coef_Factors;                      // of Coef_Matrix

  // ---- Global state ---------------------------------------------------------------
  std::int16_t Num_Airfoil = 1;
  std::int16_t Airfoil = 0;
  std::int16_t Num_Alpha = 8;
  double Density = 0.0023769;
  double Viscosity = 3.75e-7;
  double Altitude = 0;
  double Mach = 0;
  double Display_AoA = 0;  // radians
  double Lower_LaminarTurbulent_Transition = 1;
  double Upper_LaminarTurbulent_Transition = 1;
  double Roughness = 0;
  double GrossWeight = 1500;
  double MaxSpeed = 293.3333333333333;
  double WingSpan = 26;

  // Remembered generator settings.
  double NACA_Thickness = 12;
  std::int16_t NACA_Type = 4;
  double NACA_MaxMean = 0;
  double NACA_MaxMeanPosition = 0;
  Checked_Array<double, 4> NACA_Design_Cl{};         // 0..3
  Checked_Array<double, 4> NACA_MeanLine{};          // 0..3
  double Mar_Xc = -0.065, Mar_Yc = 0, Mar_Xt = 1.054, Mar_Yt = 0, Mar_Angle = 0, Mar_D = 0.26;

  // Folders. App_Folder ends in "/"; the three start folders are kept as the user left them.
  std::string App_Folder, Design_Folder, Results_Folder, Airfoil_Folder;
  // FileNames.txt could not be written and the user has been told so (once per run).
  bool Folder_File_Failure_Told = false;
  // Where the state dumps go, ending in "/": App_Folder unless a front end chose another.
  std::string Dump_Folder;

  double Pi = 0;
  double Deg_To_Rad = 0;

  // ---- Options: the check marks of the Options, Tools and View menus --------------
  bool mnuInviscid = true, mnuViscous = false;
  bool mnuReynoldsNumber = true, mnuConstantLift = false, mnuWing = false;
  bool mnuKarmanTsien = false;
  bool mnuShowAirfoilPoints = false;
  bool mnuAirfoil_1 = true, mnuAirfoil_2 = false, mnuAirfoil_3 = false;
  bool mnuGraphVelocity = true, mnuGraphPressure = false, mnuGraphPressure2 = false,
       mnuGraphBoundary = false, mnuGraphGamma = false;
  bool Display_Symbols = true;  // chart symbols at the data points
  // The chart entries of the View menu carry their check mark while their chart is shown.
  bool mnuGraphVsAlpha = false, mnuLiftVsDrag = false, mnuGraphVelocityVsAirfoil = false;

  // ---- Control flags shared between the main window and the dialogs ---------------
  bool Dialog_OK = true;
  bool Error_Flag = false;
  bool Alpha_Bar_Busy = false;
  bool Calc_All = false;

  // ---- Graphic settings (pixels on screen, printer units on the printer) ----------
  int Screen_Airfoil_Width = 1, Printer_Airfoil_Width = 3;
  int Screen_Parameter_Width = 1, Printer_Parameter_Width = 3;
  int Screen_Zero_Line_Width = 2, Printer_Zero_Line_Width = 6;
  int Screen_Symbol_Size = 2, Printer_Symbol_Size = 12;
  int Screen_Transition_Symbol_Size = 3, Printer_Transition_Symbol_Size = 18;
  int Screen_Separation_Symbol_Size = 4, Printer_Separation_Symbol_Size = 24;
  int Screen_Font_Size = 8, Printer_Font_Size = 10;

  // ---- Display state of the main view ---------------------------------------------
  double View_Scale = 0, View_X0 = 0, View_Y0 = 0;
  double Velocity_Scale = 1;
  double Cp_Chord_Scale = 0.5;
  double Cp_Surface_Scale = 1;
  double Gamma_Scale = 1;
  double Boundary_Scale = 1;
  double Cp_Max = 0, Cp_Min = 0, Gamma_Max = 0, Gamma_Min = 0;
  double Placement_Boundary = 0.66, Placement_Surface = 0.75, Placement_Chord = 0.825;
  bool Segment_Select_Mode = false;
  int Segment_Start = 0, Segment_End = 0;
  Checked_Array<bool, Point_Dim> Point_Selected{};

  // ---- Surface smoothing: the current slot's shape when the tool started (for Cancel) and
  // before the last Smooth (for Undo), and the tick of "Show Airfoil Coordinates" it found.
  struct Shape_Copy {
    std::int16_t Count = 0;
    double Chord = 0;  // the chord the points were taken at, in feet
    Point_Array X{}, Y{};

    friend bool operator==(const Shape_Copy&, const Shape_Copy&) = default;
  };
  Shape_Copy Smooth_Entry{}, Smooth_Undo{};
  bool Smooth_Show_Points = false;

  // ---- Charts ---------------------------------------------------------------------
  double Chart_Left = 0, Chart_Right = 1, Chart_Lower = 0, Chart_Upper = 1;
  bool Print_Requested = false;

  // ---- Inverse design: options and the last good parameter set --------------------
  bool Symmetric_Create_Option = true;
  bool ContinuousSlope_Option = true;
  bool TrailingEdgeAdjust_Option = true;
  bool ContinuousDisplay_Option = true;
  Inverse_Design_Parameters Last_Good_Parameters{};

  // ---- Working lists shared by dialogs --------------------------------------------
  Point_Array Edit_X{}, Edit_Y{};          // coordinate table, chord fractions 1..250
  std::int16_t Spacing_Count = 0;          // coordinate spacing
  Point_Array Spaced_X{}, Spaced_Y{};

  // Helpers used throughout.
  bool Slot_Filled(int slot) const { return Foil_Data_Count[slot] != 0; }
  bool Current_Filled() const { return Slot_Filled(Airfoil); }

  // Field by field (a NaN anywhere makes two stores differ).
  friend bool operator==(const Airfoil_Store&, const Airfoil_Store&) = default;
};

// The store is kept on the heap; its large arrays are made as they are first written.
std::unique_ptr<Airfoil_Store> Make_Store();

// Zeroes, for angle indices 0..Num_Alpha of one slot, the coefficients, the transition and
// separation lengths, No_Compressibility and the surface pressure and velocity; every angle's
// state becomes Computed.
void Clear_Results(Airfoil_Store& st, int slot);
// The same for every slot.
void Initialize(Airfoil_Store& st);

// The inverse design's sample parameter sets; every slot gets the symmetric one at reset.
Inverse_Design_Parameters Default_Symmetric_Parameters();
Inverse_Design_Parameters Default_Nonsymmetric_Parameters();

}  // namespace corvane
