/*
 * Holds the lookup and eviction steps for the eight kept walks that EllipseWalks::Walk uses. Find
 * returns a complete walk that matches bit for bit and marks it as just used. Replace hands over
 * the place used longest ago.
 */
#include "CONVERT/legacy/ellipse_walks.h"

#include <bit>

namespace kw::legacy {

namespace {

// Two NaNs with the same bits match, and -0 and +0 differ.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameWalk(const ParameterWalk& a, const ParameterWalk& b) {
  return SameBits(a.from, b.from) && SameBits(a.step, b.step) && SameBits(a.bound, b.bound) &&
         a.ascending == b.ascending;
}

}  // namespace

const EllipseWalks::Kept* EllipseWalks::Find(const ParameterWalk& walk) {
  for (Kept& kept : kept_) {
    if (!kept.complete || !SameWalk(kept.walk, walk)) continue;
    kept.lastUse = ++uses_;
    return &kept;
  }
  return nullptr;
}

EllipseWalks::Kept& EllipseWalks::Replace(const ParameterWalk& walk) {
  // At the start every lastUse is 0, so the strict comparison fills the places in order: first 0,
  // then 1, and so on.
  Kept* oldest = &kept_.front();
  for (Kept& kept : kept_)
    if (kept.lastUse < oldest->lastUse) oldest = &kept;
  oldest->walk = walk;
  oldest->count = 0;
  // The place stays invisible to Find until Walk has filled it with a whole walk.
  oldest->complete = false;
  oldest->lastUse = ++uses_;
  return *oldest;
}

}  // namespace kw::legacy
