/*
 * Checks that signed_distance returns the same float, bit for bit, from a prepared KelvinElement
 * as from the raw end coordinates with an ElementFrame. Each element of the table is prepared in
 * both forms, then 36 points go through both overloads, the coordinate form giving the expected
 * value. There is no tolerance, so a different order of rounding in one form is enough to fail.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "elastostatics/element_geometry.hpp"

namespace {

using elastostatics::KelvinElement;

struct Element {
    float x1, y1, x2, y2;
};

// Ordinary, vertical, horizontal, nearly vertical with a slope beyond
// single precision, tiny and huge elements, in both directions.
const Element kElements[] = {
    {0.0f, 0.0f, 2.0f, 0.0f},          {2.0f, 0.0f, 2.0f, 2.0f},       {0.3f, -1.7f, -2.9f, 4.1f},
    {0.0f, 0.0f, 1e-40f, 1.0f},        {1e-40f, 1.0f, 0.0f, 0.0f},     {1.0f, 1.0f, 1.0f + 1e-6f, -3.0f},
    {1e-30f, 2e-30f, -1e-30f, 5e-30f}, {3e37f, -1e38f, -2e38f, 1e37f}, {-1.0f, 5.0f, 4.0f, 5.0f},
};

// Stricter than == for zeros, as 0.0f and -0.0f differ here, but a NaN matches a NaN of the same
// bits.
bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

TEST(KelvinElement, SignedDistanceHasTheBitsOfTheFormulaOnTheCoordinates) {
    std::mt19937 rng(50u);
    std::uniform_real_distribution<float> unit(-4.0f, 4.0f);
    for (const Element& e : kElements) {
        const elastostatics::ElementFrame frame = elastostatics::element_frame(e.x1, e.y1, e.x2, e.y2);
        const KelvinElement k = elastostatics::kelvin_element(e.x1, e.y1, e.x2, e.y2);
        // Random points, the two ends, the mid-point and points on the line.
        float points[40][2];
        int count = 0;
        for (; count < 32; ++count) points[count][0] = unit(rng), points[count][1] = unit(rng);
        points[count][0] = e.x1, points[count++][1] = e.y1;
        points[count][0] = e.x2, points[count++][1] = e.y2;
        points[count][0] = frame.bx, points[count++][1] = frame.by;
        // The first end mirrored in the second: (4, 0) for the element from (0, 0) to (2, 0),
        // beyond it but on its line.
        points[count][0] = 2.0f * e.x2 - e.x1, points[count++][1] = 2.0f * e.y2 - e.y1;
        for (int p = 0; p < count; ++p) {
            const float xp = points[p][0];
            const float yp = points[p][1];
            const float expected = elastostatics::signed_distance(xp, yp, e.x1, e.y1, e.x2, e.y2, frame);
            EXPECT_TRUE(same_bits(elastostatics::signed_distance(xp, yp, k), expected))
                << e.x1 << " " << e.y1 << " " << e.x2 << " " << e.y2 << " at " << xp << " " << yp;
        }
    }
}

}  // namespace
