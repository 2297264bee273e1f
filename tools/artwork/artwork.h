#pragma once

// The program's artwork, drawn with QPainter. See main.cpp for the files.
#include <QImage>
#include <QPainter>

namespace parlavo::artwork {

QImage Canvas(int width, int height);  // transparent

// Toolbar buttons, 16 x 15.
QImage NewPage();
QImage OpenFolder();
QImage FloppyDisk();
QImage Scissors();
QImage TwoPages();
QImage Clipboard();
QImage TranslationPages();  // Copy Translation
QImage SwapArrows();

QImage OpenBook(int size);             // the program's icon
void DrawOpenBook(QPainter& painter);  // the same on a 32 x 32 canvas, for any device
QImage HelpIcon(int size);
QImage InSixteenColours(const QImage& image);
QImage InTwoHundredFiftySixColours(const QImage& image);

// The picture windows' pictures.
QImage StartUpPicture();  // 429 x 263
QImage ExitPicture();     // 371 x 381
QImage HiddenPicture();   // 393 x 385, greyscale

// The main window and the Improve Dictionary dialog, rendered from the real
// widgets with arrows to the parts the Help window's labels name: 540 x 716.
// The window translates `text` with the index, phrases and word-classes of
// `data_dir`; `shown` receives the translation it shows.
QImage HelpPicture(const QString& data_dir, const QString& text, QString& shown);

}  // namespace parlavo::artwork
