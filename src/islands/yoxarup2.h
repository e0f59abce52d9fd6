#pragma once

#include "islands/island_form.h"

namespace islands {

// The window of the second island section.
class TIslands2 : public TIslandForm {
 public:
  explicit TIslands2(update::TUpdateArea& main_window);

 private:
  void RunSection(const IslandPass& pass) override;
};

}  // namespace islands
