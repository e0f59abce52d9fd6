// The program's pictures. They are drawn rather than loaded, in the sixteen colours of old.
#pragma once

#include <QPixmap>

namespace update {

// 273 x 240: a radio station on an island, in a sea ruled into grid squares.
QPixmap IslandPicture();

// 32 x 32: an island in its grid square.
QPixmap ProgramIcon();

}  // namespace update
