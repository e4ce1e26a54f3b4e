// The main window's commands: menu entries, the slot option buttons, and closing.
#pragma once

#include "commands/menu.h"
#include "core/app.h"

namespace corvane {

// The commands of the menu bar, one per entry (the table in menu.cpp places them).
namespace cmd {
// File
void Open(App& app);
void Import_Dxf(App& app);
void Import_Xyz(App& app);
void Close(App& app);
void Create_Naca_4_5(App& app);
void Create_Naca_6_7(App& app);
void Create_Marlow(App& app);
void Inverse_Design(App& app);
void Save_Top_First(App& app);
void Save_Bottom_First(App& app);
void Save_Mixed(App& app);
void Save_Dxf(App& app);
void Save_Coefficients(App& app);
void Save_Surface_Values(App& app);
void Save_Polar_Csv(App& app);
void Save_Image(App& app);
void Print(App& app);
void Exit(App& app);  // sets Quit_Requested
// Edit
void Control_Surface(App& app);
void Mean_Line(App& app);
void Coordinate_Spacing(App& app);
void Surface_Smoothing(App& app);
// View
void Current_View_Help(App& app);
void View_Velocity(App& app);
void View_Pressure_Surface(App& app);
void View_Pressure_Chord(App& app);
void View_Boundary_Layer(App& app);
void View_Gamma(App& app);
void Alpha_Plot(App& app);
void Drag_Polar(App& app);
void Velocity_Vs_Chord(App& app);
void Table_Coefficients(App& app);
void Table_Surface_Values(App& app);
// Tools
void Airfoil_1(App& app);
void Airfoil_2(App& app);
void Airfoil_3(App& app);
void Delete_Airfoil(App& app);
void Show_Airfoil_Points(App& app);
void Graphic_Options(App& app);
void Rename_Airfoil(App& app);
void Angle_Range(App& app);
// Options
void Inviscid(App& app);
void Viscous(App& app);
void Reynolds_Number(App& app);
void Constant_Lift(App& app);
void Wing_Simulation(App& app);
void Compressibility(App& app);
void Surface_Conditions(App& app);
// Help
void Help(App& app);
void About(App& app);
}  // namespace cmd

// Carries out a menu command, unless its entry is closed now.
void Run_Command(App& app, Command command);

// A click on the slot option button 0..2 of the "Airfoil" frame.
void Airfoil_Select_Click(App& app, int button);

// The main window is being closed by something other than Exit. Asks the user; returns
// true (after saving the folders) when the program may end.
bool Query_Unload(App& app, bool from_close_command);

// The help topic of the main window's "Help" (F1) and of "Current View Help".
std::string Main_Help_Topic(const Airfoil_Store& st);
std::string Current_View_Help_Topic(const Airfoil_Store& st);

}  // namespace corvane
