#pragma once
// The program's twelve pictures. Each is a file in the resources folder, read
// at its first use and kept for the run; a picture that cannot be read is
// tried again at the next call. Controls and windows take a picture by its
// file name, so the names are here as well as the accessors.
#include <QImage>
#include <QString>

namespace vx {
class ImageWell;
}

namespace pictureFile {
inline constexpr const char* colour1 = "colour1";
inline constexpr const char* colour2 = "colour2";
inline constexpr const char* colour3 = "colour3";
inline constexpr const char* colour4 = "colour4";
inline constexpr const char* colour5 = "colour5";
inline constexpr const char* colour6 = "colour6";
inline constexpr const char* star = "Star.pict";
inline constexpr const char* Medal = "Medal.pict";
inline constexpr const char* Cup = "Cup";
inline constexpr const char* bomb = "Bomb";
inline constexpr const char* VXicon = "VXicon.jpg";
inline constexpr const char* VXBack5 = "VX Back5";
} // namespace pictureFile

// Null when the file cannot be read.
const QImage* x_colour1();
const QImage* x_colour2();
const QImage* x_colour3();
const QImage* x_colour4();
const QImage* x_colour5();
const QImage* x_colour6();
const QImage* x_star();
const QImage* x_Medal();
const QImage* x_Cup();
const QImage* x_bomb();
const QImage* x_VXicon();
const QImage* x_VXBack5();

// Shows a picture in an image well, described for screen readers by what it
// shows ("Star", "Medal", "Cup", "Bomb"; nothing for the placeholders).
void showPicture(vx::ImageWell* well, const char* file);
