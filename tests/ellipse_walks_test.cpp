// The walks along ellipses: the cosines and sines of the parameters added up
// step by step, the same whether computed or kept from an earlier walk.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "CONVERT/legacy/ellipse_walks.h"
#include "base/plane_geometry.h"

namespace kw {
namespace {

using legacy::CosineSine;
using legacy::EllipseWalks;
using legacy::ParameterWalk;

// The bits of cos and sin at each parameter, added up the way the paths do.
std::vector<std::uint64_t> Expected(const ParameterWalk& walk) {
  std::vector<std::uint64_t> bits;
  for (double t = walk.from;;) {
    bits.push_back(std::bit_cast<std::uint64_t>(std::cos(t)));
    bits.push_back(std::bit_cast<std::uint64_t>(std::sin(t)));
    t = walk.ascending ? t + walk.step : t - walk.step;
    if (!(walk.ascending ? t < walk.bound : t > walk.bound)) return bits;
  }
}

std::vector<std::uint64_t> Walked(EllipseWalks& walks, const ParameterWalk& walk) {
  std::vector<std::uint64_t> bits;
  walks.Walk(walk, [&](std::span<const CosineSine> values) {
    for (const CosineSine value : values) {
      bits.push_back(std::bit_cast<std::uint64_t>(value.cosine));
      bits.push_back(std::bit_cast<std::uint64_t>(value.sine));
    }
  });
  return bits;
}

const double kStep360 = kTwoPi / 360.0;

const ParameterWalk kWalks[] = {
    {.from = kTwoPi, .step = kStep360, .bound = kStep360, .ascending = false},  // a whole contour
    {.from = 0.25, .step = 0.1, .bound = 1.0, .ascending = true},
    {.from = 0.0, .step = 0.1, .bound = 1.0, .ascending = true},
    {.from = -0.0, .step = 0.1, .bound = 1.0, .ascending = true},  // sin(-0) is -0
    {.from = 1.0, .step = 0.1, .bound = 1.0, .ascending = true},   // the start alone
    {.from = 3.0, .step = 0.2, .bound = 1.0, .ascending = false},
    {.from = 0.0, .step = 0.001, .bound = kTwoPi, .ascending = true},  // too long to be kept
    {.from = std::nan(""), .step = 0.1, .bound = 1.0, .ascending = true},
};

TEST(EllipseWalks, GiveTheCosinesAndSinesOfEachParameterFirstAndAgain) {
  EllipseWalks walks;
  for (int round = 0; round < 3; ++round)
    for (const ParameterWalk& walk : kWalks)
      EXPECT_EQ(Walked(walks, walk), Expected(walk)) << "round " << round << ", from " << walk.from;
}

TEST(EllipseWalks, MoreWalksThanKeptStillComeOutRight) {
  EllipseWalks walks;
  std::vector<ParameterWalk> many;
  for (int i = 0; i < 20; ++i) many.push_back({.from = 0.1 * i, .step = 0.05 + 0.01 * i, .bound = 6.0, .ascending = true});
  for (int round = 0; round < 2; ++round) {
    for (const ParameterWalk& walk : many) EXPECT_EQ(Walked(walks, walk), Expected(walk)) << walk.from;
    // The first few again, while they may still be kept.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Walked(walks, many[i]), Expected(many[i])) << many[i].from;
  }
}

}  // namespace
}  // namespace kw
