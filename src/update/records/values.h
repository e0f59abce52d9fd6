// The values that travel from a list to a record operation, and their widths.
#pragma once

#include <concepts>
#include <string_view>

namespace update {

// A view of a text, cut to `kWidth` if it is longer and never filled up.
template <std::size_t kWidth>
class Bounded {
 public:
  static constexpr std::size_t kMostCharacters = kWidth;

  constexpr Bounded(const std::convertible_to<std::string_view> auto& text)
      : text_(std::string_view(text).substr(0, kWidth)) {}

  constexpr operator std::string_view() const { return text_; }

 private:
  std::string_view text_;
};

using CountyCode = Bounded<3>;
using GridSquare = Bounded<4>;  // three characters on the Irish grid

using AreaKey = Bounded<7>;  // grid square, county code
using Authority = Bounded<30>;
using AreaNote = Bounded<30>;
using TownNames = Bounded<255>;
using AwardFlag = Bounded<1>;

using IslandKey = Bounded<37>;  // island name filled with blanks, county code, grid square
using IslandName = Bounded<30>;
using IslandPart = Bounded<9>;
using IslandNote = Bounded<30>;

}  // namespace update
