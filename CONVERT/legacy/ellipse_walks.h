// The parameters at which the legacy paths place the points of an ellipse,
// with their cosines and sines kept for the next ellipse walked alike.
//
// An outline is walked from a start parameter in equal steps, each parameter
// the one before plus or minus the step (added up, as the points have always
// been placed), while it lies strictly before a bound. The step depends only
// on the extent of the axes (every ellipse of more than about 57 mm shares
// the step of 2π/360), so ellipses of one size walk alike wherever they lie.
// The cosines and sines of the last few walks are kept: a walk met again
// takes them from there instead of calling cos and sin once more. They are
// the very values the calls give, so the points stay the same to the bit.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kw::legacy {

struct ParameterWalk {
  double from = 0.0;
  double step = 0.0;
  double bound = 0.0;      // the parameter the walk stops short of
  bool ascending = false;  // from + step, ... while below the bound; else from - step, ... while above it
};

struct CosineSine {
  double cosine = 0.0;
  double sine = 0.0;
};

class EllipseWalks {
 public:
  // Calls visit(std::span<const CosineSine>) with the cosines and sines of
  // the walk's parameters in order, `from` first: at once for a kept walk or
  // one just computed, in pieces for one too long to be kept.
  template <typename Visit>
  void Walk(const ParameterWalk& walk, Visit visit) {
    if (const Kept* kept = Find(walk)) {
      visit(std::span<const CosineSine>(kept->values.data(), kept->count));
      return;
    }
    Kept& fresh = Replace(walk);
    double t = walk.from;
    for (bool more = true, whole = true; more; whole = false) {
      std::size_t count = 0;
      while (more && count < kLongestKept) {
        fresh.values[count++] = {std::cos(t), std::sin(t)};
        t = walk.ascending ? t + walk.step : t - walk.step;
        more = walk.ascending ? t < walk.bound : t > walk.bound;
      }
      fresh.count = count;
      fresh.complete = whole && !more;
      visit(std::span<const CosineSine>(fresh.values.data(), count));
    }
  }

 private:
  static constexpr std::size_t kWalksKept = 8;
  // A walk of 360 steps to the turn over a whole turn and its two ends, and
  // a margin for rounding; a longer walk is not kept.
  static constexpr std::size_t kLongestKept = 400;

  struct Kept {
    ParameterWalk walk;
    std::size_t count = 0;
    bool complete = false;  // false while being filled and when too long
    std::uint64_t lastUse = 0;
    std::array<CosineSine, kLongestKept> values;
  };

  // The complete kept walk equal to `walk`, its numbers compared bit for bit
  // (a start of -0 has another sine than one of +0); null when there is none.
  const Kept* Find(const ParameterWalk& walk);
  // The place kept longest unused, emptied for `walk`.
  Kept& Replace(const ParameterWalk& walk);

  std::array<Kept, kWalksKept> kept_;
  std::uint64_t uses_ = 0;
};

}  // namespace kw::legacy
