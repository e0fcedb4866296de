#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// The size of one row or column of a grid: a fixed length in device-independent pixels, the
// size of its content, or a share of the space the others leave. Made only by the factories,
// which refuse what no grid can lay out, so every length held is one a host can show.
class GridLength {
 public:
  enum class Unit : std::uint8_t { Auto, Fixed, Star };

  // The largest fixed length and weight; larger ones are refused.
  static constexpr double kMaxPixels = 100000;
  static constexpr double kMaxWeight = 1000;

  // As large as the content of its cells.
  static constexpr GridLength Auto() { return GridLength(Unit::Auto, 0); }
  // `pixels` device-independent pixels: a number from 0 to kMaxPixels. Throws PropertyError
  // for a negative, NaN, infinite or larger one.
  static GridLength Fixed(double pixels);
  // `weight` shares of the space the other rows or columns leave, never narrower than its
  // content: a number above 0, up to kMaxWeight. Throws PropertyError for any other.
  static GridLength Star(double weight = 1);

  constexpr Unit GetUnit() const { return unit_; }
  // The pixels of a fixed length, the weight of a proportional one, 0 for an automatic one.
  constexpr double Amount() const { return amount_; }
  constexpr bool IsAuto() const { return unit_ == Unit::Auto; }
  constexpr bool IsFixed() const { return unit_ == Unit::Fixed; }
  constexpr bool IsStar() const { return unit_ == Unit::Star; }

  friend constexpr bool operator==(const GridLength&, const GridLength&) = default;

 private:
  constexpr GridLength(Unit unit, double amount) : unit_(unit), amount_(amount) {}

  Unit unit_;
  double amount_;
};

// The rows or the columns of a grid, first to last.
using GridLengths = std::vector<GridLength>;

}  // namespace ui
