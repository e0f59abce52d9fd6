#pragma once

#include "islands/island_form.h"

namespace islands {

// The window of the fourth island section. It ends with the checks of both tables.
class TIslands4 : public TIslandForm {
 public:
  explicit TIslands4(update::TUpdateArea& main_window);

 private:
  void RunSection(const IslandPass& pass) override;
};

}  // namespace islands
