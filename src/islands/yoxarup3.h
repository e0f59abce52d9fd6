#pragma once

#include "islands/island_form.h"

namespace islands {

// The window of the first island section. It also begins the run's part of the log.
class TUpdateIsland : public TIslandForm {
 public:
  explicit TUpdateIsland(update::TUpdateArea& main_window);

 private:
  void RunSection(const IslandPass& pass) override;
};

}  // namespace islands
