#pragma once

#include "islands/island_form.h"

namespace islands {

// The window of the third island section.
class TIslands3 : public TIslandForm {
 public:
  explicit TIslands3(update::TUpdateArea& main_window);

 private:
  void RunSection(const IslandPass& pass) override;
};

}  // namespace islands
