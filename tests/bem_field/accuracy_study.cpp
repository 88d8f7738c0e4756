/*
 * Measures how the error of two evaluations grows towards the boundary. For a probe it takes a
 * verification problem, places interior points at set distances from one element, writes the input
 * file, has the program solve it and then evaluates bem_field at the same points. Both results are
 * compared with the problem's exact field and become the rows of one case, potential or elastic.
 * Interior points go into the problem before its input text is made, and the results are matched
 * to the distances by index, so the order of the points has to hold from end to end.
 */
#include "tests/bem_field/accuracy_study.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "bem_field/element_table.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/solve_boundary.hpp"
#include "cli/messages.hpp"
#include "verification/catalogue.hpp"
#include "verification/input_files.hpp"

namespace bem_field_test {
namespace {

using bem_verify::Element;
using bem_verify::Point;

// One line of points to test: which study and level, which element, where on it the line starts
// and how far it may reach.
struct Probe {
    std::string name;
    std::string study;
    int level;
    bool replace_with_saddle;  // the L-shape study's field replaced by x^2 - y^2
    int element;               // the element probed (its index in the programs' numbering, 0-based)
    double along;              // the foot, as a fraction of the element from its start
    double max_distance;       // in element lengths, to stay in the region
};

// Linear interpolation between the ends: along = 0 is the start, 0.5 the mid-point and 0.25 a
// quarter of the way.
Point foot_of(const Element& e, double along) {
    return {e.start.x + along * (e.end.x - e.start.x), e.start.y + along * (e.end.y - e.start.y)};
}

// Keeps the table's order, largest distance first. A limit of 1.0 drops the 3.0 and leaves seven
// distances; a limit of 3.0 keeps all eight.
std::vector<double> probe_distances(const Probe& probe) {
    std::vector<double> d;
    for (const double v : table_distances())
        if (v <= probe.max_distance) d.push_back(v);
    return d;
}

// One point for each distance, in the same order, which the case functions rely on when they pair
// point i with distance i. The step goes against the element's normal and is scaled by its length:
// d = 0.1 on an element 0.25 long moves the point by 0.025.
std::vector<Point> probe_points(const Element& e, const Probe& probe) {
    std::vector<Point> pts;
    const Point foot = foot_of(e, probe.along);
    for (const double d : probe_distances(probe)) {
        pts.push_back({foot.x - d * e.length * e.normal.x, foot.y - d * e.length * e.normal.y});
    }
    return pts;
}

// Writes the input text to a file, since the solver takes a path, and returns the solved boundary.
// A non-zero status becomes an exception, so a case that cannot be solved stops the whole study
// instead of leaving a gap in the table.
bem_field::SolvedBoundary solve(problem_files::Program program, const std::string& text, const std::string& file) {
    {
        // The inner block closes the stream, which flushes the text to disk before solve_boundary
        // opens the same file.
        std::ofstream out(file);
        out << text;
    }
    bem_field::SolvedBoundary b;
    if (bem_field::solve_boundary(program, file, b) != 0) throw std::runtime_error("not solved: " + file);
    return b;
}

AccuracyCase potential_case(const Probe& probe, const std::string& scratch) {
    const bem_verify::Study study = bem_verify::find_study(probe.study);
    bem_verify::PotentialProblem p = study.potential(probe.level);
    // Has to come before the input text is made from p; the comparisons below read the same
    // p.exact.
    if (probe.replace_with_saddle) p.exact = bem_verify::saddle();
    const std::vector<Element> elements = bem_verify::elements_of(p.boundaries);
    const Element& e = elements[static_cast<size_t>(probe.element)];
    // The probes replace the interior points the study came with, so that the program's own
    // interior stage reports at exactly these places.
    p.interior = probe_points(e, probe);
    problem_files::Program program;
    std::string text;
    // The input format follows the study's program; whatever is neither pot_const nor pot_multi is
    // written and solved as linear elements.
    switch (study.program) {
        case bem_verify::Program::pot_const:
            program = problem_files::Program::pot_const;
            text = bem_verify::constant_element_input(p, false);
            break;
        case bem_verify::Program::pot_multi:
            program = problem_files::Program::pot_multi;
            text = bem_verify::constant_element_input(p, true);
            break;
        default: program = problem_files::Program::pot_linear; text = bem_verify::linear_element_input(p);
    }
    const bem_field::SolvedBoundary b = solve(program, text, scratch + "/" + probe.name + ".dat");
    const bem_field::ElementTable table = bem_field::build_element_table(b);
    AccuracyCase c;
    c.name = probe.name;
    c.program = problem_files::program_name(program);
    c.elements = b.num_elements;
    // The exact field is multiplied by the amplitude before comparing, and the difference is
    // divided by it again, which makes errors of differently scaled problems comparable.
    const double a = p.amplitude;
    // The boundary solution at the foot: the node value, or the linear one between the ends.
    const auto k = static_cast<size_t>(probe.element);
    // At along = 0.25 this is 0.75 of the first end's value plus 0.25 of the second's; at along =
    // 0 it is the first end's value alone.
    const double at_foot = (1.0 - probe.along) * b.u_first[k] + probe.along * b.u_second[k];
    c.boundary_error = std::fabs(at_foot - a * p.exact.u(foot_of(e, probe.along))) / a;
    for (size_t i = 0; i < p.interior.size(); ++i) {
        // The point as the program read it, in single precision.
        const Point q{b.interior_x[i], b.interior_y[i]};
        // Value, then the x and y derivatives: the same layout as the three numbers per point in
        // interior_values.
        double v[3];
        // A potential problem has no elastic material, so default constants fill the argument.
        bem_field::evaluate_point(b, table, exact_kernels::ElasticConstants{}, q.x, q.y, v);
        const double* s = &b.interior_values[3 * i];
        const double u = a * p.exact.u(q);
        const Point g = p.exact.grad(q);
        DistanceRow r;
        // The nominal distance, not one recomputed from the rounded point: the tests look rows up
        // with ==, so it must be the very number from table_distances().
        r.distance = probe_distances(probe)[i];
        r.stage_value = std::fabs(s[0] - u) / a;
        r.field_value = std::fabs(v[0] - u) / a;
        // The length of the error vector, so an error in the direction of the gradient counts as
        // well as one in its size.
        r.stage_gradient = std::hypot(s[1] - a * g.x, s[2] - a * g.y) / a;
        r.field_gradient = std::hypot(v[1] - a * g.x, v[2] - a * g.y) / a;
        c.rows.push_back(r);
    }
    return c;
}

// The elastic counterpart of potential_case, with the same steps. The exact displacement and
// stress are used as they come, without a factor, and their differences are divided by the
// problem's scale.
AccuracyCase elastic_case(const Probe& probe, const std::string& scratch) {
    const bem_verify::Study study = bem_verify::find_study(probe.study);
    bem_verify::ElasticProblem p = study.elastic(probe.level);
    const std::vector<Element> elements = bem_verify::elements_of(p.boundaries);
    const Element& e = elements[static_cast<size_t>(probe.element)];
    p.interior = probe_points(e, probe);
    const bem_field::SolvedBoundary b =
        solve(problem_files::Program::elastic2d, bem_verify::elastic_input(p), scratch + "/" + probe.name + ".inp");
    const bem_field::ElementTable table = bem_field::build_element_table(b);
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(b.shear_modulus, b.poisson_ratio);
    AccuracyCase c;
    c.name = probe.name;
    c.program = "elastic2d";
    c.elements = b.num_elements;
    const double s = p.scale;
    const auto k = static_cast<size_t>(probe.element);
    const Point at_foot = p.exact.displacement(foot_of(e, probe.along));
    // The element's displacement is taken without interpolation and compared with the exact one at
    // the foot, wherever along puts it.
    c.boundary_error = std::hypot(b.ux[k] - at_foot.x, b.uy[k] - at_foot.y) / s;
    for (size_t i = 0; i < p.interior.size(); ++i) {
        // The point as the program read it, in single precision.
        const Point q{b.interior_x[i], b.interior_y[i]};
        // The first five entries are compared: two displacements, then the stresses xx, xy and yy.
        // The program's own results have five numbers per point, hence the stride of 5 below.
        double v[6];
        bem_field::evaluate_point(b, table, m, q.x, q.y, v);
        const double* st = &b.interior_values[5 * i];
        const Point u = p.exact.displacement(q);
        const bem_verify::Stress x = p.exact.stress(q);
        DistanceRow r;
        r.distance = probe_distances(probe)[i];
        r.stage_value = std::hypot(st[0] - u.x, st[1] - u.y) / s;
        r.field_value = std::hypot(v[0] - u.x, v[1] - u.y) / s;
        // The largest of the three component errors, not a norm as for the potential gradient.
        r.stage_gradient = std::max({std::fabs(st[2] - x.xx), std::fabs(st[3] - x.xy), std::fabs(st[4] - x.yy)}) / s;
        r.field_gradient = std::max({std::fabs(v[2] - x.xx), std::fabs(v[3] - x.xy), std::fabs(v[4] - x.yy)}) / s;
        c.rows.push_back(r);
    }
    return c;
}

}  // namespace

// Largest first, so rows.front() is a case's farthest point; a test depends on that. A new
// distance must also fit the x range of the plot.
std::vector<double> table_distances() { return {3.0, 1.0, 0.3, 0.1, 0.03, 0.01, 1e-3, 1e-4}; }

// Solves the potential cases first, then the elastic ones, and keeps that order in the result. The
// scratch directory must exist already, because opening an output stream does not create it. Quiet
// mode is left on afterwards.
std::vector<AccuracyCase> accuracy_cases(const std::string& scratch) {
    // The points are near the boundary on purpose: no warnings about it.
    cli::set_quiet(true);
    // Elements in the middle of a side where the potential is prescribed
    // (or, on the annulus, of the outer circle), probed from their
    // mid-point and from a quarter of their length.
    const std::vector<Probe> potential = {
        {"annulus ln r, outer circle, mid-point", "multi/annulus/log/mixed", 32, false, 4, 0.5, 1.0},
        {"annulus ln r, outer circle, quarter", "multi/annulus/log/mixed", 32, false, 4, 0.25, 1.0},
        {"annulus ln r, hole (flux prescribed), mid-point", "multi/annulus/log/mixed", 32, false, 36, 0.5, 1.0},
        {"square x^2-y^2, mid-point", "const/square/saddle/Dirichlet", 16, false, 7, 0.5, 3.0},
        {"square x^2-y^2, quarter", "const/square/saddle/Dirichlet", 16, false, 7, 0.25, 3.0},
        {"square x^2-y^2, element end", "const/square/saddle/Dirichlet", 16, false, 7, 0.0, 3.0},
        {"L-shape x^2-y^2, re-entrant side, mid-point", "const/lshape/expcos/fully mixed", 8, true, 28, 0.5, 3.0},
        {"square x^2-y^2, linear elements, mid-point", "linear/square/saddle/Dirichlet", 16, false, 7, 0.5, 3.0},
        {"L-shape x^2-y^2, linear elements, mid-point", "linear/lshape/expcos/fully mixed", 8, true, 28, 0.5, 3.0},
    };
    const std::vector<Probe> elastic = {
        {"Lame cylinder, outer circle, mid-point", "elastic/cylinder/lame", 16, false, 3, 0.5, 1.0},
        {"Lame cylinder, hole (traction prescribed), mid-point", "elastic/cylinder/lame", 16, false, 20, 0.5, 1.0},
        {"uniform tension, square, mid-point", "elastic/square/tension", 6, false, 9, 0.5, 3.0},
        {"uniform tension, square, quarter", "elastic/square/tension", 6, false, 9, 0.25, 3.0},
    };
    std::vector<AccuracyCase> out;
    for (const Probe& p : potential) out.push_back(potential_case(p, scratch));
    for (const Probe& p : elastic) out.push_back(elastic_case(p, scratch));
    return out;
}

// One Markdown table per case, under a heading line with the boundary error. The blank lines
// around the heading separate it from the table before and after it.
std::string accuracy_table(const std::vector<AccuracyCase>& cases) {
    std::string o;
    char buf[256];
    for (const AccuracyCase& c : cases) {
        // Elastic cases are recognised by the program name that elastic_case sets; this changes
        // the column titles, while the numbers come from the same fields.
        const bool el = c.program == "elastic2d";
        std::snprintf(buf, sizeof buf,
                      "\n**%s** (`%s`, %d elements; error of the boundary solution at the foot %.1e)\n\n",
                      c.name.c_str(), c.program.c_str(), c.elements, c.boundary_error);
        o += buf;
        o += el ? "| distance / L | displacement, 4-point rule | displacement, bem_field | stress, 4-point rule | "
                  "stress, bem_field |\n"
                : "| distance / L | u, 4-point rule | u, bem_field | grad u, 4-point rule | grad u, bem_field |\n";
        o += "|---:|---:|---:|---:|---:|\n";
        for (const DistanceRow& r : c.rows) {
            // %g prints the distances as short decimals, 1e-4 as 0.0001, and the errors keep two
            // significant digits.
            std::snprintf(buf, sizeof buf, "| %g | %.1e | %.1e | %.1e | %.1e |\n", r.distance, r.stage_value,
                          r.field_value, r.stage_gradient, r.field_gradient);
            o += buf;
        }
    }
    return o;
}

}  // namespace bem_field_test
