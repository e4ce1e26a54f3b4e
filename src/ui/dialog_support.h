// Helpers shared by the dialog views.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

namespace corvane::ui {

// Pixels for a length in twips (15 twips to the pixel).
constexpr int Twips(int twips) { return (twips + 7) / 15; }

// Places a dialog at its parent window's top-left corner plus an offset in twips.
void Place_Dialog(QDialog& dialog, int offset_twips);

// A dialog that needs more room than `available` (the screen's free area) gets its contents
// in a scroll area, its menu bar kept above it, and is made to fit, moved only as far as it
// must to stay on the screen. Dialogs that fit, and windows without a layout (they fit
// themselves to the main window), are left alone. Returns whether it scrolls now.
bool Fit_To_Screen(QDialog& dialog, const QRect& available);

// Has the main window repaint what the dialog's logic drew on the main picture meanwhile.
void Repaint_Main_Picture(QDialog& dialog);

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// Whether the event tells a widget that its screen, or the screen's device pixel ratio,
// changed: the pictures are then drawn anew at the new ratio.
bool Pixel_Ratio_Changed(const QEvent& event);

// The object name of the main window's picture.
inline constexpr const char* Main_Picture_Name = "Big_Picture";

}  // namespace corvane::ui
