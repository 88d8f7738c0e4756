#include "common/element_gauss.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// The test as the integrals see it: a Gauss point at distance 0.
bool at_distance_zero(const bem::ElementFrame& f, float xp, float yp) {
    for (int k = 1; k <= bem::kGaussCount; ++k) {
        float xc, yc;
        if (bem::gauss_point_distance(f, k, xp, yp, xc, yc) == 0.0f) return true;
    }
    return false;
}

bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

struct Element {
    float x1, y1, x2, y2;
};

// Elements of every scale a single holds: ordinary, near the largest
// singles, and so small that the Gauss points and the differences to them
// are subnormal, where dx * dx would underflow in single precision.
const Element kElements[] = {
    {0.0f, 0.0f, 1.0f, 0.0f},          {0.3f, -1.7f, -2.9f, 4.1f},
    {1e38f, -1e38f, -3e38f, 2e38f},    {3.4e38f, 3.4e38f, -3.4e38f, -3.4e38f},
    {1e-44f, 2e-45f, -3e-44f, 7e-45f}, {1e-38f, 0.0f, 1.2e-38f, -0.0f},
    {0.0f, -0.0f, 0.0f, 5e-45f},       {-2.5f, 1e-40f, 7.75f, 1e-40f},
};

TEST(ElementGauss, PointsAndDistancesHaveTheBitsOfTheFrameFunctions) {
    std::mt19937 rng(7u);
    std::uniform_real_distribution<float> unit(-3.0f, 3.0f);
    for (const Element& e : kElements) {
        const bem::ElementGauss g = bem::element_gauss(e.x1, e.y1, e.x2, e.y2);
        const bem::ElementFrame f = bem::element_frame(e.x1, e.y1, e.x2, e.y2);
        EXPECT_TRUE(same_bits(g.frame.ax, f.ax) && same_bits(g.frame.bx, f.bx) && same_bits(g.frame.ay, f.ay) &&
                    same_bits(g.frame.by, f.by) && same_bits(g.frame.sl, f.sl));
        for (int k = 1; k <= bem::kGaussCount; ++k) {
            for (int t = 0; t < 20; ++t) {
                const float xp = unit(rng);
                const float yp = unit(rng);
                float xc, yc;
                const float r = bem::gauss_point_distance(f, k, xp, yp, xc, yc);
                EXPECT_TRUE(same_bits(g.xc[k], xc));
                EXPECT_TRUE(same_bits(g.yc[k], yc));
                EXPECT_TRUE(same_bits(bem::gauss_distance(g, k, xp, yp), r));
            }
        }
    }
}

TEST(ElementGauss, ComparingCoordinatesIsTheTestOfDistanceZero) {
    // Every Gauss point itself, its neighbours a few units in the last place
    // away in x, in y and in both, and the same with the signs of zeros
    // flipped; both forms of the test must agree on each.
    int on = 0;
    int off = 0;
    for (const Element& e : kElements) {
        const bem::ElementGauss g = bem::element_gauss(e.x1, e.y1, e.x2, e.y2);
        for (int k = 1; k <= bem::kGaussCount; ++k) {
            for (int sx = -3; sx <= 3; ++sx) {
                for (int sy = -3; sy <= 3; ++sy) {
                    const float up = std::numeric_limits<float>::infinity();
                    float xp = g.xc[k];
                    float yp = g.yc[k];
                    for (int s = 0; s < std::abs(sx); ++s) xp = std::nextafter(xp, sx > 0 ? up : -up);
                    for (int s = 0; s < std::abs(sy); ++s) yp = std::nextafter(yp, sy > 0 ? up : -up);
                    const float zeros[] = {xp, xp == 0.0f ? -xp : xp};
                    for (float x : zeros) {
                        const bool expected = at_distance_zero(g.frame, x, yp);
                        EXPECT_EQ(bem::on_gauss_point(g, x, yp), expected) << x << " " << yp;
                        EXPECT_EQ(bem::on_gauss_point(g.frame, x, yp), expected) << x << " " << yp;
                        (expected ? on : off) += 1;
                    }
                }
            }
        }
    }
    // The table holds points on and off the Gauss points.
    EXPECT_GT(on, 32);
    EXPECT_GT(off, 1000);
}

}  // namespace
