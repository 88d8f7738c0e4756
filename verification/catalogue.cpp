// Verification problems: exact solutions on squares, an L-shape, circles
// and a plate with a hole, with the data that the programs are given.
#include "verification/catalogue.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "geometry/arc_points.hpp"
#include "geometry/graded_side.hpp"
#include "geometry/subdivided_polygon.hpp"

namespace bem_verify {
namespace {

using geometry::arc_points;
using geometry::graded_side;
using geometry::subdivided_polygon;

// Builds the list of verification studies, each joining a program to a closed-form field, a
// boundary shape, a rule for what is prescribed where, and the levels to run. The add_ functions
// combine shapes, points and rules and append to one vector, which all_studies returns and
// find_study searches. Listing a study makes no mesh: it stores a callback that builds the whole
// problem for a given level. Callbacks outlive the add_ functions, so they hold copies of their
// fields, or a pointer to a rule at namespace scope. Boundaries keep the body on their left, since
// several rules recognise sides by the outward normal.
constexpr double kPi = std::numbers::pi;

// Conditions of the potential problems, as functions of an element (and,
// for linear elements, of its end).
using FluxRule = std::function<bool(const Element&, int)>;

// True means the flux is given and the potential is solved for; false means the reverse. side_name
// tells these rules apart by address, so hand on the objects themselves by reference or pointer,
// not copies.
const FluxRule kDirichlet = [](const Element&, int) { return false; };
// Potential on the side facing down (normal (0, -1)), flux everywhere else.
const FluxRule kNeumannMixed = [](const Element& e, int) { return !(e.normal.y < -0.5); };
// Constant elements alternate element by element; linear elements take the
// potential at every first end and the flux at every second end, so that
// every node has one of each.
const FluxRule kFullyMixed = [](const Element& e, int end) { return end < 0 ? e.index % 2 == 1 : end == 1; };

// Unit square, m elements a side, anticlockwise from the origin.
Boundary unit_square(int m) { return subdivided_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {m, m, m, m}); }

// Thirteen points, a 3 by 3 grid and four points between, under the 20 that the tests allow. They
// do not depend on the level, so errors of successive meshes are taken at the same places.
std::vector<Point> square_points() {
    std::vector<Point> p;
    for (double x : {0.25, 0.5, 0.75})
        for (double y : {0.25, 0.5, 0.75}) p.push_back({x, y});
    for (double x : {0.375, 0.625})
        for (double y : {0.375, 0.625}) p.push_back({x, y});
    return p;
}

// [0,1]^2 without [0.5,1]^2: element length 0.5 / m everywhere.
Boundary l_shape(int m) {
    // The two sides of length 1 take 2m elements and the four of length 0.5 take m, 8m in all: m =
    // 12 gives 96 constant elements, m = 10 gives 80 linear ones.
    return subdivided_polygon({{0, 0}, {1, 0}, {1, 0.5}, {0.5, 0.5}, {0.5, 1}, {0, 1}}, {2 * m, m, m, m, m, 2 * m});
}

// Eight points that stay out of the removed quadrant. The closest to the boundary, such as (0.375,
// 0.625), are 0.125 from a side that meets the re-entrant corner.
std::vector<Point> l_shape_points() {
    return {{0.25, 0.25}, {0.25, 0.5},    {0.25, 0.75},   {0.5, 0.25},
            {0.75, 0.25}, {0.375, 0.375}, {0.375, 0.625}, {0.625, 0.375}};
}

// Compares addresses because std::function objects cannot be compared by value. Any rule other
// than the first two, including a copy of either, comes out as "fully mixed", and the name goes
// into the study's id.
std::string side_name(const FluxRule& rule) {
    if (&rule == &kDirichlet) return "Dirichlet";
    if (&rule == &kNeumannMixed) return "Neumann-mixed";
    return "fully mixed";
}

// Fills only the potential callback. A caller must look at the program first and use the elastic
// callback for elastic2d alone, as the other one stays unset.
Study potential_study(std::string id, Program program, std::string description, std::vector<int> levels,
                      std::function<PotentialProblem(int)> make) {
    Study s;
    s.id = std::move(id);
    s.program = program;
    s.description = std::move(description);
    s.levels = std::move(levels);
    s.potential = std::move(make);
    return s;
}

// The elastic counterpart: the program is fixed to elastic2d, and only the elastic callback is
// set.
Study elastic_study(std::string id, std::string description, std::vector<int> levels,
                    std::function<ElasticProblem(int)> make) {
    Study s;
    s.id = std::move(id);
    s.program = Program::elastic2d;
    s.description = std::move(description);
    s.levels = std::move(levels);
    s.elastic = std::move(make);
    return s;
}

// The square and L-shape families, for constant (m = side divisions up to
// 100 elements) or linear elements (up to 80).
void add_single_polygon_studies(std::vector<Study>& out, Program program) {
    // Appends eight studies per call: two fields times three rules on the square, then two on the
    // L-shape. The tag starts every id, which keeps the two calls, for constant and for linear
    // elements, from producing equal ids.
    const bool linear = program == Program::pot_linear;
    const std::string tag = linear ? "linear" : "const";
    // The last level fills the program: 4 * 25 = 100 constant or 4 * 20 = 80 linear elements. A
    // larger level would break the capacity test.
    const std::vector<int> square_levels = linear ? std::vector<int>{2, 4, 8, 16, 20} : std::vector<int>{4, 8, 16, 25};
    const std::vector<int> l_levels = linear ? std::vector<int>{1, 2, 4, 8, 10} : std::vector<int>{2, 4, 8, 12};

    struct Field {
        std::string key;
        PotentialField (*make)();
    };
    for (const Field& f : {Field{"saddle", saddle}, Field{"expcos", exp_cos}}) {
        for (const FluxRule* rule : {&kDirichlet, &kNeumannMixed, &kFullyMixed}) {
            const std::string bc = side_name(*rule);
            const PotentialField exact = f.make();
            // The field and the name are captured by value because the callback runs after this
            // loop has ended. The rule is captured as a pointer, which stays valid since it points
            // to an object at namespace scope, not to the loop's list.
            out.push_back(potential_study(
                tag + "/square/" + f.key + "/" + bc, program, "u = " + exact.formula + ", unit square, " + bc,
                square_levels, [exact, rule, bc](int m) {
                    PotentialProblem p;
                    p.title = "Unit square, u = " + exact.formula + ", " + bc + ", " + std::to_string(m) + " a side";
                    p.boundaries = {unit_square(m)};
                    p.flux_prescribed = *rule;
                    p.interior = square_points();
                    p.exact = exact;
                    return p;
                }));
        }
    }
    // This field is smooth at the re-entrant corner, so the study tries the shape without a
    // singular solution; the next one adds the singularity.
    const PotentialField e = exp_cos();
    out.push_back(potential_study(tag + "/lshape/expcos/fully mixed", program,
                                  "u = e^x cos y, L-shape [0,1]^2 \\ [0.5,1]^2, fully mixed", l_levels, [e](int m) {
                                      PotentialProblem p;
                                      p.title = "L-shape, u = e^x cos y, fully mixed";
                                      p.boundaries = {l_shape(m)};
                                      p.flux_prescribed = kFullyMixed;
                                      p.interior = l_shape_points();
                                      p.exact = e;
                                      return p;
                                  }));
    // The field is zero on both sides that meet at (0.5, 0.5), but its gradient grows like
    // r^(-1/3) towards that point, so the flux to be solved for is unbounded there.
    const PotentialField c = reentrant_corner({0.5, 0.5});
    out.push_back(potential_study(tag + "/lshape/corner/Dirichlet", program,
                                  "u = r^(2/3) sin(2 phi/3) about the re-entrant corner, L-shape, Dirichlet", l_levels,
                                  [c](int m) {
                                      PotentialProblem p;
                                      p.title = "L-shape, corner singularity r^(2/3), Dirichlet";
                                      p.boundaries = {l_shape(m)};
                                      p.flux_prescribed = kDirichlet;
                                      p.interior = l_shape_points();
                                      p.exact = c;
                                      return p;
                                  }));
}

// The square [-1,1]^2 listed clockwise: the region outside it.
void add_exterior_study(std::vector<Study>& out) {
    // The dipole's singular point, the origin, lies inside the square and so outside the region
    // solved. Listing the corners clockwise turns the normals into the square.
    const PotentialField d = dipole();
    out.push_back(potential_study(
        "linear/exterior/dipole/fully mixed", Program::pot_linear,
        "u = x/r^2 outside the square [-1,1]^2 (clockwise), fully mixed", {2, 4, 8, 16, 20}, [d](int m) {
            PotentialProblem p;
            p.title = "Outside the square [-1,1]^2, u = x/r^2, fully mixed";
            p.boundaries = {subdivided_polygon({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, {m, m, m, m})};
            p.flux_prescribed = kFullyMixed;
            // Each point has a coordinate larger than 1 in size, which puts it outside the square.
            p.interior = {{2.5, 0.3}, {0, 3}, {-2, -2}, {1.5, 1.5}, {-1.6, 0.4}, {0.5, -1.8}};
            p.exact = d;
            return p;
        }));
}

void add_multi_boundary_studies(std::vector<Study>& out) {
    const PotentialField lr = log_radius({0, 0});
    // k chords on the outer circle r = 2, k / 2 on the hole r = 1 (clockwise).
    out.push_back(
        potential_study("multi/annulus/log/mixed", Program::pot_multi,
                        "u = ln r, annulus 1 < r < 2 (polygons), potential on the outer circle, flux on the hole",
                        {16, 32, 64}, [lr](int k) {
                            PotentialProblem p;
                            p.title = "Annulus 1 < r < 2, u = ln r, potential outside, flux on the hole";
                            // The hole takes k / 2 chords, so the levels must be even; k = 64
                            // gives 64 + 32 = 96 elements. Chord mid-points lie off the circles,
                            // at k = 16 at radius 2 cos(pi/16) = 1.96 and cos(pi/8) = 0.92. ln r
                            // is harmonic everywhere but at the origin, so it still solves the
                            // problem on these polygons exactly.
                            p.boundaries = {arc_points({0, 0}, 2.0, 0.0, 2.0 * kPi, k),
                                            arc_points({0, 0}, 1.0, 0.0, -2.0 * kPi, k / 2)};
                            // Boundary numbers follow the order of the list above: 0 is the outer
                            // circle, 1 the hole. Swapping the two would swap the conditions.
                            p.flux_prescribed = [](const Element& e, int) { return e.boundary == 1; };
                            for (double r : {1.25, 1.5, 1.75})
                                for (double a : {0.3, 2.2, 4.0})
                                    p.interior.push_back({r * std::cos(a), r * std::sin(a)});
                            p.exact = lr;
                            return p;
                        }));
    // Both logarithmic singularities sit at the centres of the holes, outside the region solved.
    const PotentialField ss = source_sink({-1, 0}, {1, 0});
    // m elements a side on the square [-2,2]^2, 2m on each circular hole.
    out.push_back(potential_study(
        "multi/twoholes/sourcesink/mixed", Program::pot_multi,
        "u = ln r1 - ln r2 + x/4, square [-2,2]^2 with holes r = 0.5 about (-1,0) and (1,0), potential outside, "
        "flux on the holes",
        {3, 6, 12}, [ss](int m) {
            PotentialProblem p;
            p.title = "Square with two holes, u = ln r1 - ln r2 + x/4";
            // The total is 4m + 2m + 2m = 8m elements, 96 at m = 12. The square has to stay first,
            // because the rule below takes every later boundary for a hole.
            p.boundaries = {subdivided_polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {m, m, m, m}),
                            arc_points({-1, 0}, 0.5, 0.0, -2.0 * kPi, 2 * m),
                            arc_points({1, 0}, 0.5, 0.0, -2.0 * kPi, 2 * m)};
            p.flux_prescribed = [](const Element& e, int) { return e.boundary > 0; };
            p.interior = {{0, 0},     {0, 1},       {0, -1.2},  {-1, 1.2},  {1, -1.2},
                          {1.5, 1.5}, {-1.5, -1.5}, {0.3, 0.4}, {-1.6, 0.6}};
            p.exact = ss;
            return p;
        }));
}

// The count elements from a to b, the first of length `first`, growing geometrically.
std::vector<Point> graded_from(Point a, Point b, int count, double first) {
    // Finds the growth ratio q by bisection: the lengths first * (1 + q + ... + q^(count-1)) must
    // add up to the distance from a to b, and that sum rises with q. For first = 0.196, count = 4
    // and distance 9, q is about 3.16 and the lengths are 0.196, 0.621, 1.97 and 6.22.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // The ratio is sought between 1 and 10 only. If count * first already exceeds the distance, q
    // runs down to 1 and the first element no longer has the length asked for.
    double lo = 1.0, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double q = (lo + hi) / 2.0;
        const double total = first * (std::pow(q, count) - 1.0) / (q - 1.0);
        (total > length ? hi : lo) = q;
    }
    return graded_side(a, b, count, (lo + hi) / 2.0);
}

// Quarter of the plate [-W,W]^2 with a hole of radius 1, by symmetry: from
// (1,0) along the x axis, up the loaded side x = W, along the top, down the
// y axis and round the hole clockwise. s sets the counts (10 s elements).
Boundary quarter_plate(int s, double w) {
    const int arc = 4 * s;
    const double first = kPi / 2.0 / arc;  // near the hole, as long as the arc's elements
    // Graded points include the start but not the end, so (w, 0) is added by the first pass of the
    // next loop. The count is 2s + s + s + 2s + 4s = 10s, which at s = 5 is the 50 that elastic2d
    // takes.
    Boundary b = graded_from({1, 0}, {w, 0}, 2 * s, first);
    for (int i = 0; i < s; ++i) b.push_back({w, w * i / s});
    for (int i = 0; i < s; ++i) b.push_back({w - w * i / s, w});
    b.push_back({0, w});
    // Graded upwards so that the short elements lie at the hole, then appended backwards because
    // the boundary runs down this axis.
    const std::vector<Point> left = graded_from({0, 1}, {0, w}, 2 * s, first);  // upwards from (0,1)
    // Stops before the last reversed point, (0, 1), which the arc supplies as its first. Adding it
    // here too would give an element of zero length. For s = 2 and w = 10 the heights added are
    // about 3.78, 1.82 and 1.20.
    for (auto it = left.rbegin(); it + 1 != left.rend(); ++it) b.push_back(*it);
    for (Point p : arc_points({0, 0}, 1.0, kPi / 2.0, 0.0, arc)) b.push_back(p);
    return b;
}

// Symmetry on the axes (no normal displacement, no shear traction),
// tractions elsewhere.
bool quarter_plate_traction(const Element& e, int d) {
    // The normal alone is not enough: on the hole at 45 degrees it is about (-0.71, -0.71) and
    // would pass both tests. The mid-point on the axis is what keeps the hole's elements out.
    const bool on_x_axis = std::abs(e.mid.y) < 1e-12 && e.normal.y < -0.5;
    const bool on_y_axis = std::abs(e.mid.x) < 1e-12 && e.normal.x < -0.5;
    // d is the direction, 0 for x and 1 for y. On the x axis the x traction is given and the y
    // displacement is held; the y axis is the other way round. Together they also rule out rigid
    // motion of the plate.
    if (on_x_axis) return d == 0;
    if (on_y_axis) return d == 1;
    return true;
}

// Twelve points within three radii of the hole, where the stress varies most. They lie inside even
// the smallest plate, W = 5, so every width is compared at the same places.
std::vector<Point> hole_points() {
    std::vector<Point> p;
    for (double r : {1.25, 1.5, 2.0, 3.0})
        for (double a : {kPi / 8.0, kPi / 4.0, 3.0 * kPi / 8.0}) p.push_back({r * std::cos(a), r * std::sin(a)});
    return p;
}

void add_elastic_studies(std::vector<Study>& out) {
    constexpr double mu = 1.0, nu = 0.3, load = 1000.0;
    const ElasticField tension = uniform_stress({load, 0.0, 0.0}, mu, nu);
    out.push_back(elastic_study("elastic/square/tension",
                                "uniform tension along x, unit square, symmetry on the left and bottom sides",
                                {3, 6, 12}, [tension](int m) {
                                    ElasticProblem p;
                                    p.title = "Unit square, uniform tension along x";
                                    p.boundaries = {unit_square(m)};
                                    // The displacement field is zero at the origin and linear, so
                                    // u_y = 0 on the bottom and u_x = 0 on the left agree with it
                                    // exactly.
                                    p.traction_prescribed = [](const Element& e, int d) {
                                        if (e.normal.y < -0.5) return d == 0;  // bottom: u_y = 0, t_x = 0
                                        if (e.normal.x < -0.5) return d == 1;  // left: u_x = 0, t_y = 0
                                        return true;
                                    };
                                    p.interior = square_points();
                                    p.exact = tension;
                                    return p;
                                }));
    const ElasticField shear = uniform_stress({0.0, load, 0.0}, mu, nu);
    out.push_back(elastic_study("elastic/square/shear",
                                "pure shear, unit square, displacements on the bottom side, tractions elsewhere",
                                {3, 6, 12}, [shear](int m) {
                                    ElasticProblem p;
                                    p.title = "Unit square, pure shear";
                                    p.boundaries = {unit_square(m)};
                                    // The bottom is not clamped: the exact displacement there is
                                    // (0, 500 x), from load / (2 mu) = 1000 / 2.
                                    p.traction_prescribed = [](const Element& e, int) { return !(e.normal.y < -0.5); };
                                    p.interior = square_points();
                                    p.exact = shear;
                                    return p;
                                }));
    const ElasticField lame = lame_cylinder(1.0, 2.0, load, mu, nu);
    out.push_back(elastic_study(
        "elastic/cylinder/lame",
        "thick cylinder 1 < r < 2, internal pressure, outer displacements and inner tractions of the exact field",
        {8, 16, 25}, [lame](int k) {
            ElasticProblem p;
            p.title = "Thick cylinder 1 < r < 2 under internal pressure";
            // Both circles take k chords, so k = 25 reaches the limit of 50 elements.
            p.boundaries = {arc_points({0, 0}, 2.0, 0.0, 2.0 * kPi, k), arc_points({0, 0}, 1.0, 0.0, -2.0 * kPi, k)};
            // Displacements on the outer circle fix the rigid motion, which tractions on both
            // circles would leave undetermined.
            p.traction_prescribed = [](const Element& e, int) { return e.boundary == 1; };
            for (double r : {1.4, 1.5, 1.6})
                for (double a : {0.4, 2.5, 4.4}) p.interior.push_back({r * std::cos(a), r * std::sin(a)});
            p.exact = lame;
            return p;
        }));
    const ElasticField kirsch = kirsch_hole(1.0, load);
    out.push_back(elastic_study(
        "elastic/hole/kirsch-data",
        "quarter plate |x|,|y| < 10 with a hole r = 1, tractions of the infinite-plate field on the outer sides "
        "and the hole",
        {2, 3, 4, 5}, [kirsch](int s) {
            ElasticProblem p;
            p.title = "Quarter plate with a hole, infinite-plate tractions";
            p.boundaries = {quarter_plate(s, 10.0)};
            p.traction_prescribed = quarter_plate_traction;
            p.interior = hole_points();
            p.exact = kirsch;
            return p;
        }));
    out.push_back(elastic_study("elastic/hole/remote-tension",
                                "the same plate pulled by a uniform traction on x = 10, other sides and the hole free, "
                                "against the infinite-plate solution",
                                {2, 3, 4, 5}, [kirsch](int s) {
                                    ElasticProblem p;
                                    p.title = "Quarter plate with a hole, uniform tension on x = 10";
                                    p.boundaries = {quarter_plate(s, 10.0)};
                                    p.traction_prescribed = quarter_plate_traction;
                                    p.interior = hole_points();
                                    // The file gets the uniform tension on x = 10 and free surfaces
                                    // elsewhere; the comparison is with the infinite plate.
                                    p.exact = kirsch;
                                    // Replaces the tractions of the exact field in the data only.
                                    // The difference between a finite and an infinite plate
                                    // therefore stays in the errors however fine the mesh is.
                                    p.traction_data = [](const Element& e) {
                                        // Only the side x = 10 has a normal with a positive x
                                        // part: it is zero along the top and not positive on the
                                        // hole, whose normals point to the origin.
                                        return e.normal.x > 0.5 ? Point{load, 0.0} : Point{0.0, 0.0};
                                    };
                                    return p;
                                }));
}

// The plate with a hole at its largest mesh (50 elements), for several
// plate half-widths W (hole radius 1).
void add_plate_width_studies(std::vector<Study>& out) {
    constexpr double load = 1000.0;
    const ElasticField kirsch = kirsch_hole(1.0, load);
    // The same plates with the infinite-plate tractions on the outer sides
    // (discretisation error alone) or with plain tension on x = W.
    const auto study = [&out, kirsch](const char* id, const char* description, const std::string& title,
                                      bool remote_tension) {
        // The level is the half-width W here, not a refinement, so errors across levels show the
        // effect of the width and not an order of convergence. The title is copied into the
        // callback because the argument is gone when it runs.
        Study s = elastic_study(id, description, {5, 10, 20}, [kirsch, title, remote_tension](int w) {
            ElasticProblem p;
            p.title = title + std::to_string(w);
            // With s fixed at 5 the elements at the hole start at pi / 40 = 0.079 for every W; a
            // wider plate only raises the growth ratio along the axes.
            p.boundaries = {quarter_plate(5, w)};
            p.traction_prescribed = quarter_plate_traction;
            p.interior = hole_points();
            p.exact = kirsch;
            if (remote_tension) {
                p.traction_data = [](const Element& e) {
                    return e.normal.x > 0.5 ? Point{load, 0.0} : Point{0.0, 0.0};
                };
            }
            return p;
        });
        s.level_label = "W/a";
        out.push_back(s);
    };
    study("elastic/hole-width/kirsch-data",
          "plate with a hole, 50 elements, for several half-widths W: infinite-plate tractions (discretisation "
          "error alone)",
          "Quarter plate with a hole, infinite-plate tractions, W = ", false);
    study("elastic/hole-width/remote-tension",
          "plate with a hole, 50 elements, for several half-widths W: uniform tension on x = W against the "
          "infinite plate",
          "Quarter plate with a hole, uniform tension, W = ", true);
}

// u = x - y + 3 is reproduced exactly by linear elements: what is left is
// rounding and the four-point rule, the floor that single precision sets.
void add_linear_field_study(std::vector<Study>& out) {
    // The gradient is constant, so the flux is constant on each side: 1 on the bottom and right,
    // -1 on the top and left.
    const PotentialField f{"x - y + 3", [](Point p) { return p.x - p.y + 3.0; },
                           [](Point) {
                               return Point{1.0, -1.0};
                           }};
    out.push_back(potential_study("linear/square/linear/fully mixed", Program::pot_linear,
                                  "u = x - y + 3, unit square, fully mixed (represented exactly by the elements)",
                                  {2, 4, 8, 16, 20}, [f](int m) {
                                      PotentialProblem p;
                                      p.title = "Unit square, u = x - y + 3, fully mixed";
                                      p.boundaries = {unit_square(m)};
                                      p.flux_prescribed = kFullyMixed;
                                      p.interior = square_points();
                                      p.exact = f;
                                      return p;
                                  }));
}

}  // namespace

// Builds a new list on every call, and its order is that of the calls below. The callbacks are
// only stored here, so a level is not tried until someone asks for its problem.
std::vector<Study> all_studies() {
    std::vector<Study> out;
    add_single_polygon_studies(out, Program::pot_const);
    add_multi_boundary_studies(out);
    add_single_polygon_studies(out, Program::pot_linear);
    add_exterior_study(out);
    add_linear_field_study(out);
    add_elastic_studies(out);
    add_plate_width_studies(out);
    return out;
}

Study find_study(const std::string& id) {
    // The temporary list lives until the loop ends, and the match is returned as a copy, so the
    // result does not refer to it. The first match wins, so a repeated id would hide the later
    // study.
    for (Study& s : all_studies())
        if (s.id == id) return s;
    throw std::out_of_range("no study " + id);
}

}  // namespace bem_verify
