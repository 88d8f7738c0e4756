// The orientation is the tool's: however a description lists its pieces
// (either way round, from any piece, the hole first), the prepared file has
// the same elements and the program gives the same solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

struct PieceText {
    std::string forward, backward;  // the same piece listed each way
};

// The square [-2,2]^2 with a hole of radius 1 made of two arcs, u = x: the
// potential on the bottom and top, the flux nx on the sides and the hole.
const std::vector<PieceText> kOuter = {
    {"type = \"line\"\nfrom = [-2, -2]\nto = [2, -2]\nelements = 4\nu = \"x\"\n",
     "type = \"line\"\nfrom = [2, -2]\nto = [-2, -2]\nelements = 4\nu = \"x\"\n"},
    {"type = \"line\"\nfrom = [2, -2]\nto = [2, 2]\nelements = 4\nq = \"nx\"\n",
     "type = \"line\"\nfrom = [2, 2]\nto = [2, -2]\nelements = 4\nq = \"nx\"\n"},
    {"type = \"line\"\nfrom = [2, 2]\nto = [-2, 2]\nelements = 4\nu = \"x\"\n",
     "type = \"line\"\nfrom = [-2, 2]\nto = [2, 2]\nelements = 4\nu = \"x\"\n"},
    {"type = \"line\"\nfrom = [-2, 2]\nto = [-2, -2]\nelements = 4\nq = \"nx\"\n",
     "type = \"line\"\nfrom = [-2, -2]\nto = [-2, 2]\nelements = 4\nq = \"nx\"\n"},
};
const std::vector<PieceText> kHole = {
    {"type = \"arc\"\ncentre = [0, 0]\nradius = 1\nstart = 0\nend = 180\nelements = 6\nq = \"nx\"\n",
     "type = \"arc\"\ncentre = [0, 0]\nradius = 1\nstart = 180\nend = 0\nelements = 6\nq = \"nx\"\n"},
    {"type = \"arc\"\nfrom = [-1, 0]\nthrough = [0, -1]\nto = [1, 0]\nelements = 6\nq = \"nx\"\n",
     "type = \"arc\"\nfrom = [1, 0]\nthrough = [0, -1]\nto = [-1, 0]\nelements = 6\nq = \"nx\"\n"},
};

// One boundary from its pieces: listed forwards from piece `first`, or
// backwards (each piece reversed, in the reverse order) ending there.
std::string boundary(const std::vector<PieceText>& pieces, bool backwards, std::size_t first) {
    std::string s = "[[boundary]]\n";
    const std::size_t n = pieces.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = backwards ? (first + n - k) % n : (first + k) % n;
        s += "[[boundary.piece]]\n" + (backwards ? pieces[i].backward : pieces[i].forward);
    }
    return s;
}

std::string description(bool outer_backwards, std::size_t outer_first, bool hole_backwards, bool hole_first) {
    const std::string head = "program = \"pot_multi\"\ntitle = \"Square with a hole\"\n";
    const std::string outer = boundary(kOuter, outer_backwards, outer_first);
    const std::string hole = boundary(kHole, hole_backwards, 0);
    const std::string interior = "[interior]\npoints = [[1.5, 0], [0, 1.5], [-1.2, -1.2], [1.7, 1.7], [0.3, -1.6]]\n";
    return head + (hole_first ? hole + outer : outer + hole) + interior;
}

TEST(Orientation, AnyListingGivesTheSameFileAndSolution) {
    const Prepared reference = prepare(description(false, 0, false, false));
    ASSERT_FALSE(reference.refusal.refused) << reference.refusal.text;
    // The outer boundary anticlockwise, the hole clockwise, outer first.
    ASSERT_EQ(reference.problem.boundaries.size(), 2u);
    EXPECT_EQ(reference.problem.boundaries[0].size(), 16u);
    const auto reference_rows = solve(problem_files::Program::pot_multi, reference.file);
    ASSERT_EQ(reference_rows.size(), 28u + 5u);
    for (std::size_t k = 28; k < reference_rows.size(); ++k)
        EXPECT_NEAR(reference_rows[k][2], reference_rows[k][0],
                    5e-2);  // u = x; 3e-2 off near the corner at 28 elements

    struct Variant {
        const char* what;
        bool outer_backwards;
        std::size_t outer_first;
        bool hole_backwards, hole_first;
    };
    const Variant variants[] = {
        {"outer clockwise", true, 0, false, false},
        {"outer from its third piece", false, 2, false, false},
        {"outer clockwise from its second piece", true, 1, false, false},
        {"hole listed clockwise", false, 0, true, false},
        {"hole listed first", false, 3, true, true},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        const Prepared p = prepare(description(v.outer_backwards, v.outer_first, v.hole_backwards, v.hole_first));
        ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
        EXPECT_EQ(element_set(p), element_set(reference));
        const auto rows = solve(problem_files::Program::pot_multi, p.file);
        ASSERT_EQ(rows.size(), reference_rows.size());
        // The same equations in another order: equal to single-precision rounding.
        for (std::size_t k = 28; k < rows.size(); ++k)
            for (std::size_t c = 2; c < 5; ++c) EXPECT_NEAR(rows[k][c], reference_rows[k][c], 2e-4) << k;
    }
}

}  // namespace
}  // namespace bem_prepare_test
