#pragma once

#include "islands/yoxarup2.h"
#include "islands/yoxarup3.h"
#include "islands/yoxarup4.h"
#include "islands/yoxarup5.h"
#include "update/yoxabout.h"
#include "update/yoxarup.h"
#include "update/yoxarup1.h"

// The program's seven windows, joined. They are hidden to begin with and live until it ends.
struct AllWindows {
  AllWindows() {
    UpdateArea.SetPassWindows(UpdateAuthority, {&UpdateIsland, &Islands2, &Islands3, &Islands4});
  }

  update::TUpdateArea UpdateArea;
  update::TAbout About{&UpdateArea};  // never shown: the About command makes a fresh one
  islands::TUpdateIsland UpdateIsland{UpdateArea};
  islands::TIslands2 Islands2{UpdateArea};
  update::TUpdateAuthority UpdateAuthority{UpdateArea};
  islands::TIslands3 Islands3{UpdateArea};
  islands::TIslands4 Islands4{UpdateArea};
};
