// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/captionfit.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <vector>

namespace wg {
namespace {

double Rounded(double v) { return std::floor(v + 0.5); }

// Where a face rounds each glyph's advance at the narrower width, and where
// its hinting first rounds the narrower size to whole pixels: the widest
// stretch from `widest` down to the least at which the caption would fit
// `room` at `size`, by each of the two guesses.
std::array<int, 2> GuessedStretches(const std::vector<double>& design, int size, int widest, double room) {
  if (design.empty()) return {LeastStretch - 1, LeastStretch - 1};
  const auto guess = [&](bool wholePixels) {
    for (int stretch = widest; stretch >= LeastStretch; --stretch) {
      const double across = size * stretch / 100.0;
      double wide = 0;
      for (const double d : design) wide += Rounded(d * (wholePixels ? Rounded(across) : across));
      if (wide <= room) return stretch;
    }
    return LeastStretch - 1;
  };
  const int a = guess(false);
  const int b = guess(true);
  return {std::max(a, b), a == b ? LeastStretch - 1 : std::min(a, b)};
}

// The widest stretch from `widest` down to the least at which `fits` holds
// (a narrower stretch never draws wider), if any; a guess below the least
// is none. Each stretch tried may
// cost the renderer a font of its own: the guesses are tried first, and
// only a wrong guess leads to halving.
template <typename Fits>
std::optional<int> WidestStretch(const Fits& fitsAt, int widest, const std::array<int, 2>& guesses) {
  // What each stretch from the least to the face's own gave, once asked.
  std::array<signed char, 101 - LeastStretch> tried{};
  const auto fits = [&](int stretch) {
    signed char& known = tried[static_cast<std::size_t>(stretch - LeastStretch)];
    if (known == 0) known = fitsAt(stretch) ? 1 : -1;
    return known > 0;
  };
  int tooWide = widest + 1;  // the narrowest stretch known not to fit
  for (const int guess : guesses) {
    if (guess < LeastStretch || guess >= tooWide) continue;
    if (!fits(guess)) {
      tooWide = guess;
      continue;
    }
    int stretch = guess;
    while (stretch + 1 < tooWide && fits(stretch + 1)) ++stretch;
    return stretch;
  }
  if (tooWide - 1 < LeastStretch || !fits(LeastStretch)) return std::nullopt;
  // LeastStretch fits and tooWide does not.
  int low = LeastStretch, high = tooWide - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

int WholePixels(const FontStyle& font) { return static_cast<int>(font.Px + 0.5f); }

int LeastPixels(int px) { return static_cast<int>(std::ceil(px * LeastSize - 1e-9)); }

FittedSize FitCaption(std::u32string_view caption, const FontStyle& font, double room, const FaceMeasure& face) {
  const int px = WholePixels(font);
  if (face.Width(caption, px, font.Bold, 100) <= room) return {px, 100, true};
  const int least = LeastPixels(px);
  const std::vector<double> design = face.DesignAdvances(caption, px, font.Bold);
  for (int size = px; size >= least; --size) {
    const double wide = face.Width(caption, size, font.Bold, 100);
    // At its own size the face's width is known not to fit; and no stretch
    // wider than one above the even share of the room.
    const int widest = std::min(size < px ? 100 : 99, static_cast<int>(std::floor(100 * room / wide)) + 1);
    const auto fitsAt = [&](int stretch) { return face.Width(caption, size, font.Bold, stretch) <= room; };
    if (const std::optional<int> stretch = WidestStretch(fitsAt, widest, GuessedStretches(design, size, widest, room))) {
      return {size, *stretch, true};
    }
  }
  // Wider than the room even so: as narrow as a class still reads.
  return {least, LeastStretch, false};
}

}  // namespace wg
