// Base of the views of the flight-condition dialogs that share the "Chord Length" and
// "Altitude Parameters" frames. `Logic` gives the bars, labels and click handlers of both frames.
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/widgets.h"

namespace corvane::ui {

template <class Logic>
class Flight_Dialog_View : public Dialog_View {
 protected:
  static constexpr int Label_Width = 1350;  // twips

  Flight_Dialog_View(Logic& logic, QWidget* parent) : Dialog_View(logic, parent), frames_logic_(logic) {}

  // The "Chord Length" frame: its bar, the chord in inches and in feet.
  QGroupBox* Chord_Box() {
    chord_bar_ =
        Bar("Chord_Length_Bar", Qt::Horizontal, [this](int v) { frames_logic_.Chord_Length_Bar_Change(v); });
    inches_ = Value_Label("Inches", [this] { frames_logic_.Inches_Click(); }, Label_Width);
    airfoil_chord_ = Value_Label("Airfoil_Chord", [this] { frames_logic_.Airfoil_Chord_Click(); }, Label_Width);
    auto* box = new QGroupBox("Chord Length");
    auto* grid = new QGridLayout(box);
    grid->addWidget(chord_bar_, 0, 0, 1, 5);
    grid->addWidget(inches_, 1, 1);
    grid->addWidget(new QLabel("(inches)"), 1, 2);
    grid->addWidget(airfoil_chord_, 1, 3);
    grid->addWidget(new QLabel("(feet)"), 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    return box;
  }

  // The "Altitude Parameters" frame: its bar, the altitude, density, temperature and viscosity.
  QGroupBox* Altitude_Box() {
    altitude_bar_ = Bar("Altitude_Bar", Qt::Horizontal, [this](int v) { frames_logic_.Altitude_Bar_Change(v); });
    altitude_ = Value_Label("Altitude", [this] { frames_logic_.Altitude_Click(); }, Label_Width);
    density_ = Shown_Value_Label("Density", Twips(Label_Width));
    oat_ = Shown_Value_Label("OAT", Twips(Label_Width));
    visc_ = Shown_Value_Label("Visc", Twips(Label_Width));
    auto* box = new QGroupBox("Altitude Parameters");
    auto* grid = new QGridLayout(box);
    grid->addWidget(altitude_bar_, 0, 0, 1, 3);
    grid->addWidget(new QLabel("Altitude (feet)"), 1, 0);
    grid->addWidget(altitude_, 1, 1);
    grid->addWidget(new QLabel("rho (slugs/ft^3)"), 2, 0);
    grid->addWidget(density_, 2, 1);
    grid->addWidget(new QLabel("Temperature (degree F)"), 3, 0);
    grid->addWidget(oat_, 3, 1);
    grid->addWidget(new QLabel("Viscosity (lb-sec/ft^2)"), 4, 0);
    grid->addWidget(visc_, 4, 1);
    grid->setColumnStretch(2, 1);
    return box;
  }

  // Shows the logic's state in both frames.
  void Show_Chord_And_Altitude() {
    Show_Bar(chord_bar_, frames_logic_.Chord_Length_Bar());
    Show_Bar(altitude_bar_, frames_logic_.Altitude_Bar());
    inches_->setText(Q(frames_logic_.Inches()));
    airfoil_chord_->setText(Q(frames_logic_.Airfoil_Chord()));
    altitude_->setText(Q(frames_logic_.Altitude()));
    density_->setText(Q(frames_logic_.Density()));
    oat_->setText(Q(frames_logic_.OAT()));
    visc_->setText(Q(frames_logic_.Visc()));
  }

 private:
  Logic& frames_logic_;
  QScrollBar* chord_bar_ = nullptr;
  QScrollBar* altitude_bar_ = nullptr;
  Clickable_Label* inches_ = nullptr;
  Clickable_Label* airfoil_chord_ = nullptr;
  Clickable_Label* altitude_ = nullptr;
  QLabel* density_ = nullptr;
  QLabel* oat_ = nullptr;
  QLabel* visc_ = nullptr;
};

}  // namespace corvane::ui
