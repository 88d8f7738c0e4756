#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/solve_system.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/evaluate_interior.hpp"
#include "potential_linear/workspace.hpp"
#include "tests/support/allocation_counter.hpp"

namespace {

using namespace potential_linear;

struct Point {
    double x, y;
};

// A potential with its gradient, known in closed form.
struct Field {
    double (*u)(double, double);
    double (*ux)(double, double);
    double (*uy)(double, double);
};

// What each node prescribes on its prenodal and on its postnodal side:
// 'P' the potential (code 0), 'F' the flux (code 1).
struct NodeSides {
    char pre, post;
};

// The driver's arrays.
using Problem = Workspace;

Problem& problem() {
    static Problem p;
    return p;
}

int prenodal_end(int n, int num) { return n == 1 ? 2 * num : 2 * n - 2; }
int postnodal_end(int n) { return 2 * n - 1; }

// Flux of the field at a point of element e, along the element's normal
// (to the right of its direction).
double flux(const Field& f, const std::vector<Point>& nodes, int e, const Point& at) {
    const int num = static_cast<int>(nodes.size());
    const Point a = nodes[static_cast<std::size_t>(e - 1)];
    const Point b = nodes[static_cast<std::size_t>(e == num ? 0 : e)];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return (f.ux(at.x, at.y) * (b.y - a.y) - f.uy(at.x, at.y) * (b.x - a.x)) / length;
}

// Fills the problem from the exact field: at every end the potential or
// the flux of the field at that end's node.
void set_up(const std::vector<Point>& nodes, const std::vector<NodeSides>& sides, const Field& f,
            const std::vector<Point>& interior) {
    Problem& p = problem();
    const int num = static_cast<int>(nodes.size());
    p.state.num_elements = static_cast<short>(num);
    p.state.num_interior = static_cast<short>(interior.size());
    for (int n = 1; n <= num; ++n) {
        const Point at = nodes[static_cast<std::size_t>(n - 1)];
        p.point_x[n] = static_cast<float>(at.x);
        p.point_y[n] = static_cast<float>(at.y);
        const NodeSides s = sides[static_cast<std::size_t>(n - 1)];
        const int pre = prenodal_end(n, num);
        const int post = postnodal_end(n);
        p.code[pre] = s.pre == 'F' ? 1 : 0;
        p.code[post] = s.post == 'F' ? 1 : 0;
        const int before = n == 1 ? num : n - 1;
        p.bc_value[pre] = static_cast<float>(s.pre == 'F' ? flux(f, nodes, before, at) : f.u(at.x, at.y));
        p.bc_value[post] = static_cast<float>(s.post == 'F' ? flux(f, nodes, n, at) : f.u(at.x, at.y));
    }
    for (std::size_t l = 0; l < interior.size(); ++l) {
        p.int_x[static_cast<int>(l) + 1] = static_cast<float>(interior[l].x);
        p.int_y[static_cast<int>(l) + 1] = static_cast<float>(interior[l].y);
    }
}

bool run_stages() {
    Problem& p = problem();
    assemble_system(p.state, p.point_x, p.point_y, p.matrix_g, p.matrix_h, p.rhs, p.bc_value, p.code);
    const bool solved = bem::solve_system(p.matrix_h, p.rhs, p.det, p.state.num_elements, bem::SingularText::numbered);
    evaluate_interior(p.state, p.rhs, p.bc_value, p.code, p.int_x, p.int_y, p.point_x, p.point_y, p.int_u, p.int_qx,
                      p.int_qy);
    return solved;
}

std::vector<NodeSides> parse_sides(const std::string& text) {
    std::vector<NodeSides> sides;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) sides.push_back({text[i], text[i + 1]});
    return sides;
}

// u = x - y + 3: on the square below its flux is the same on both sides of
// the corners (2, 0) and (0, 2), which may thus prescribe the potential on
// both sides; at (2, 2) and (0, 0) the flux jumps from 1 to -1 and back.
const Field kCornerField = {[](double x, double y) { return x - y + 3.0; }, [](double, double) { return 1.0; },
                            [](double, double) { return -1.0; }};

// Counterclockwise, starting at the corner (2, 0).
const std::vector<Point> kSquare = {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}};

struct SidesCase {
    const char* name;
    const char* sides;  // nodes 1..8; node 3 and node 7 never both 'P'
};

// Every row of the double-flux table at node 1 and at nodes 2..8.
const SidesCase kSidesCases[] = {
    {"node 1 flux/flux", "FF PP FP PF PP FF PF FP"},
    {"node 1 flux/potential", "FP PF FF PP PP FP FF PF"},
    {"node 1 potential/flux", "PF FF FP PP PP PF FP FF"},
    {"node 1 potential/potential", "PP FP FF PF PP FF PF FP"},
};

TEST(LinearDoubleFluxNodes, SolvedAndSortedValuesFollowTheCodesOfBothSides) {
    constexpr float kTolerance = 2e-4f;
    const int num = static_cast<int>(kSquare.size());
    for (const SidesCase& c : kSidesCases) {
        const std::vector<NodeSides> sides = parse_sides(c.sides);
        set_up(kSquare, sides, kCornerField, {});
        Problem& p = problem();
        // With the potential on both sides only one value enters: the prenodal
        // one (the postnodal one for node 1). The other is set wrong on purpose.
        for (int n = 1; n <= num; ++n) {
            const NodeSides s = sides[static_cast<std::size_t>(n - 1)];
            if (s.pre == 'P' && s.post == 'P') p.bc_value[n == 1 ? prenodal_end(n, num) : postnodal_end(n)] = 99.0f;
        }
        const EndVector prescribed = p.bc_value;
        ASSERT_TRUE(run_stages()) << c.name;
        for (int n = 1; n <= num; ++n) {
            const NodeSides s = sides[static_cast<std::size_t>(n - 1)];
            const Point at = kSquare[static_cast<std::size_t>(n - 1)];
            const int pre = prenodal_end(n, num);
            const int post = postnodal_end(n);
            const std::string where = std::string(c.name) + ", node " + std::to_string(n);
            const float u = p.rhs[n];
            EXPECT_NEAR(u, kCornerField.u(at.x, at.y), kTolerance) << where;
            EXPECT_NEAR(p.bc_value[pre], flux(kCornerField, kSquare, n == 1 ? num : n - 1, at), kTolerance) << where;
            EXPECT_NEAR(p.bc_value[post], flux(kCornerField, kSquare, n, at), kTolerance) << where;
            // Prescribed values come back unchanged.
            if (s.pre == 'F') {
                EXPECT_EQ(p.bc_value[pre], prescribed[pre]) << where;
            }
            if (s.post == 'F') {
                EXPECT_EQ(p.bc_value[post], prescribed[post]) << where;
            }
            if (s.pre == 'P' && s.post == 'P') {
                EXPECT_EQ(p.bc_value[pre], p.bc_value[post]) << where;
                EXPECT_EQ(u, prescribed[n == 1 ? post : pre]) << where;
            } else if (s.pre == 'P') {
                EXPECT_EQ(u, prescribed[pre]) << where;
            } else if (s.post == 'P') {
                EXPECT_EQ(u, prescribed[post]) << where;
            }
        }
    }
}

// u = 0.7 x - 1.3 y + 2 on polygons with corners: linear elements hold it
// exactly, so only the rounding and the four-point rule remain.
const Field kLinearField = {[](double x, double y) { return 0.7 * x - 1.3 * y + 2.0; },
                            [](double, double) { return 0.7; }, [](double, double) { return -1.3; }};

// The polygon through the corners, each side cut into pieces of at most
// the given length.
std::vector<Point> subdivide(const std::vector<Point>& corners, double piece) {
    std::vector<Point> nodes;
    for (std::size_t s = 0; s < corners.size(); ++s) {
        const Point a = corners[s];
        const Point b = corners[(s + 1) % corners.size()];
        const int count = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / piece - 1e-9));
        for (int k = 0; k < count; ++k) {
            const double t = static_cast<double>(k) / count;
            nodes.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return nodes;
}

// The pattern repeated over all nodes.
std::vector<NodeSides> repeat_sides(const char* pattern, std::size_t count) {
    const std::vector<NodeSides> one = parse_sides(pattern);
    std::vector<NodeSides> sides;
    for (std::size_t n = 0; n < count; ++n) sides.push_back(one[n % one.size()]);
    return sides;
}

struct PolygonCase {
    const char* name;
    std::vector<Point> corners;
    const char* sides;  // repeated; never 'P' on both sides of a corner
};

TEST(LinearPotential, NodesAndInteriorPointsReproduceIt) {
    const std::vector<Point> l_shape = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {0, 4}};
    const PolygonCase cases[] = {
        {"L shape, potential at first ends", l_shape, "FP"},
        {"L shape, potential at second ends", l_shape, "PF"},
        {"L shape, mixed", l_shape, "FF PF FP FF"},
        {"pentagon, mixed", {{0, 0}, {4, -1}, {6, 2}, {3, 5}, {-1, 3}}, "PF FF FP"},
    };
    const std::vector<Point> interior[] = {
        {{1, 1}, {4.5, 1}, {1, 3}}, {{1, 1}, {4.5, 1}, {1, 3}}, {{1, 1}, {4.5, 1}, {1, 3}}, {{2.5, 1.5}, {1, 2}}};
    // Rounding, and the four-point rule on elements one or two lengths away.
    constexpr float kTolerance = 2e-4f;
    int which = 0;
    for (const PolygonCase& c : cases) {
        const std::vector<Point> nodes = subdivide(c.corners, 0.5);
        const std::vector<Point>& points = interior[which++];
        set_up(nodes, repeat_sides(c.sides, nodes.size()), kLinearField, points);
        ASSERT_TRUE(run_stages()) << c.name;
        Problem& p = problem();
        const int num = static_cast<int>(nodes.size());
        for (int n = 1; n <= num; ++n) {
            const Point at = nodes[static_cast<std::size_t>(n - 1)];
            EXPECT_NEAR(p.rhs[n], kLinearField.u(at.x, at.y), kTolerance) << c.name << ", node " << n;
            EXPECT_NEAR(p.bc_value[prenodal_end(n, num)], flux(kLinearField, nodes, n == 1 ? num : n - 1, at),
                        kTolerance)
                << c.name << ", node " << n;
            EXPECT_NEAR(p.bc_value[postnodal_end(n)], flux(kLinearField, nodes, n, at), kTolerance)
                << c.name << ", node " << n;
        }
        for (std::size_t l = 0; l < points.size(); ++l) {
            const int k = static_cast<int>(l) + 1;
            EXPECT_NEAR(p.int_u[k], kLinearField.u(points[l].x, points[l].y), kTolerance) << c.name;
            EXPECT_NEAR(p.int_qx[k], 0.7, kTolerance) << c.name;
            EXPECT_NEAR(p.int_qy[k], -1.3, kTolerance) << c.name;
        }
    }
}

// u = (x + 0.5 y) / (x^2 + y^2), harmonic outside the origin and decaying,
// around the square [-1, 1]^2 numbered clockwise: the region outside.
const Field kDipole = {[](double x, double y) { return (x + 0.5 * y) / (x * x + y * y); },
                       [](double x, double y) {
                           const double r2 = x * x + y * y;
                           return (r2 - 2.0 * x * (x + 0.5 * y)) / (r2 * r2);
                       },
                       [](double x, double y) {
                           const double r2 = x * x + y * y;
                           return (0.5 * r2 - 2.0 * y * (x + 0.5 * y)) / (r2 * r2);
                       }};

TEST(LinearExteriorProblem, ClockwisePolygonGivesTheFieldOutside) {
    std::vector<Point> nodes;
    const int per_side = 8;                                        // elements of length 0.25
    const Point corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise
    for (int s = 0; s < 4; ++s) {
        const Point a = corners[s];
        const Point b = corners[(s + 1) % 4];
        for (int k = 0; k < per_side; ++k) {
            const double t = static_cast<double>(k) / per_side;
            nodes.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    const std::vector<NodeSides> sides(nodes.size(), NodeSides{'F', 'P'});
    const std::vector<Point> outside = {{2.5, 0.3}, {-0.4, 3.0}, {-2.0, -2.0}, {0.0, -1.6}};
    set_up(nodes, sides, kDipole, outside);
    ASSERT_TRUE(run_stages());
    Problem& p = problem();
    for (std::size_t l = 0; l < outside.size(); ++l) {
        const int k = static_cast<int>(l) + 1;
        const Point at = outside[l];
        EXPECT_NEAR(p.int_u[k], kDipole.u(at.x, at.y), 2e-3) << at.x << ", " << at.y;
        EXPECT_NEAR(p.int_qx[k], kDipole.ux(at.x, at.y), 4e-3) << at.x << ", " << at.y;
        EXPECT_NEAR(p.int_qy[k], kDipole.uy(at.x, at.y), 4e-3) << at.x << ", " << at.y;
    }
    // The solved fluxes, against the exact ones; the field's curvature along
    // the elements limits the agreement, most near the corners.
    const int num = static_cast<int>(nodes.size());
    for (int n = 1; n <= num; ++n) {
        const Point at = nodes[static_cast<std::size_t>(n - 1)];
        EXPECT_NEAR(p.bc_value[postnodal_end(n)], flux(kDipole, nodes, n, at), 0.1) << "node " << n;
    }
}

TEST(LinearComputingStages, AllocateNothing) {
    const std::vector<Point> nodes = {{0, 0}, {1.5, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}};
    set_up(nodes, parse_sides("PF FF PP FP PF FF PF PP FF"), kLinearField, {{0.5, 0.5}, {2.2, 0.5}});
    const long before = bem_test::allocation_count();
    ASSERT_TRUE(run_stages());
    EXPECT_EQ(bem_test::allocation_count(), before);
}

}  // namespace
