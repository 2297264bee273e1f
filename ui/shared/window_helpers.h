#pragma once

// Small pieces the windows share.
#include <QFont>

class QColor;
class QIcon;
class QPalette;
class QString;
class QWidget;

namespace parlavo {

// "MS Sans Serif", the windows' font; where it is missing the nearest sans
// serif stands in (see main.cpp).
// Arial's metrics are the closest to the small sans serif the layout was
// drawn for: the program installs these stand-ins once, at its start.
void InstallFontSubstitutes();
QFont SansSerif(double points);

// Whether a label or a push button shows its whole text at its size, and the
// font made smaller (in quarter points, to 6.5 at the least) until it does:
// the stand-in fonts are wider than the one the layout was drawn for.
bool TextFits(const QWidget* widget);
void ShrinkFontToFit(QWidget* widget);

// A small image drawn with dark outlines, for a button on `palette`: on a
// dark theme it gets a halo of the theme's text colour, so it stays readable.
QIcon ReadableIcon(const QString& resource, const QPalette& palette);

// A plain line: a widget filled with one colour.
QWidget* ColouredLine(QWidget* parent, const QColor& color);

// Moves a window, before it is shown, to the centre of its screen's free area.
void CentreOnScreen(QWidget* window);
// Over the middle of `over`, kept on its screen.
void CentreOver(QWidget* window, const QWidget* over);

// The flags of a fixed-size dialog with a title and a close box only.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                     Qt::CustomizeWindowHint;
// Names a fixed dialog, sizes it in twips, lets closing delete it and give
// the keyboard back (GiveKeyboardBackOnClose).
void SetUpFixedDialog(QWidget* dialog, const char* name, float width_twips, float height_twips, const QIcon& icon);

// Shows a window that may be hidden or behind others, and brings it to the front.
void ShowInFront(QWidget* window);

// The buttons and options of `window` take the keyboard only by Tab: a
// click presses them and leaves the keyboard where it was, so the keys typed
// next go on into the box the user was in instead of pressing the button.
void KeyboardOnlyByTab(QWidget* window);
// When `window` closes, the keyboard goes back to the control that held it
// when the window opened, and that control's window to the front.
void GiveKeyboardBackOnClose(QWidget* window);

}  // namespace parlavo
