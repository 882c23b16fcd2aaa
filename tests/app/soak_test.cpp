/*
 * Plays each of the three builds with random input for kMinutes, from a fixed seed of its own, so
 * a run starts the same way every time.
 */
#include "playtest/soak.h"

#include <gtest/gtest.h>

namespace zomilo {
namespace {

constexpr float kMinutes = 15;

class Soaking : public testing::TestWithParam<Build> {};

TEST_P(Soaking, RandomInputBreaksNothing) {
    const uint64_t seed = 1 + uint64_t(GetParam());
    Soak({.game = {.build = GetParam(), .seed = seed}}, kMinutes, std::cout);
}

INSTANTIATE_TEST_SUITE_P(EachBuild, Soaking, testing::Values(Build::phone, Build::desktop, Build::store));

}  // namespace
}  // namespace zomilo
