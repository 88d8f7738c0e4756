// Result rows of the four reports, and their errors against the exact solution.
#include "verification/report_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace bem_verify {
namespace {

// max that keeps kNotMeasured until a first value arrives
void raise(double& worst, double error) { worst = std::isnan(worst) ? error : std::max(worst, error); }

// The callers find a row by its position, so a missing or extra row has to stop the comparison
// here; otherwise values would be compared with the exact solution at the wrong point.
std::vector<std::vector<double>> rows_checked(const std::string& report, std::size_t expected, std::size_t min_values) {
    std::vector<std::vector<double>> rows = result_rows(report);
    if (rows.size() != expected)
        throw std::runtime_error("report has " + std::to_string(rows.size()) + " result rows, expected " +
                                 std::to_string(expected));
    for (const auto& r : rows)
        if (r.size() < min_values) throw std::runtime_error("report row with too few numbers");
    return rows;
}

// The derivative along n. The normal is passed separately because a corner point has one gradient
// but a different flux on each side.
double flux(const PotentialField& f, Point p, Point n) {
    const Point g = f.grad(p);
    return g.x * n.x + g.y * n.y;
}

void interior_potential_errors(const PotentialProblem& problem, const std::vector<std::vector<double>>& rows,
                               std::size_t first, Errors& e) {
    const double a = problem.amplitude;
    for (std::size_t p = 0; p < problem.interior.size(); ++p) {
        // `first` is the number of boundary rows, as the interior points follow them in the order
        // of the input.
        const std::vector<double>& r = rows[first + p];
        const Point x = problem.interior[p];
        const Point g = problem.exact.grad(x);
        // The program solved amplitude * u, so its numbers are scaled back first: a printed 1250.4
        // with amplitude 1000 and an exact 1.25 is an error of 0.0004.
        raise(e.interior_value, std::abs(r[2] / a - problem.exact.u(x)));
        raise(e.interior_derivative, std::max(std::abs(r[3] / a - g.x), std::abs(r[4] / a - g.y)));
    }
}

}  // namespace

// Recognises a result row by an opening parenthesis in its first column, which passes over
// headings, blank lines and indented text. A row such as "(1.0, 2.0) 3.5" yields 1, 2 and 3.5, so
// the coordinates take indices 0 and 1 and the results start at index 2.
std::vector<std::vector<double>> result_rows(const std::string& report) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '(') continue;
        for (char& c : line)
            if (c == '(' || c == ')' || c == ',') c = ' ';
        // Reading stops at the first field that is not a number, and the rest of that line is
        // dropped; the shorter row is then left to the callers' length checks.
        std::istringstream fields(line);
        std::vector<double> values;
        double v = 0.0;
        while (fields >> v) values.push_back(v);
        rows.push_back(values);
    }
    return rows;
}

Errors constant_element_errors(const PotentialProblem& problem, const std::string& report) {
    const std::vector<Element> elements = elements_of(problem.boundaries);
    const auto rows = rows_checked(report, elements.size() + problem.interior.size(), 4);
    Errors e;
    const double a = problem.amplitude;
    for (std::size_t j = 0; j < elements.size(); ++j) {
        const Element& el = elements[j];
        // Compares the quantity that was solved for: the potential in column 2 where the flux was
        // given, else the flux in column 3. The other column merely repeats the input, and its
        // tiny error would say nothing about the solver.
        if (problem.flux_prescribed(el, -1))
            raise(e.node_value, std::abs(rows[j][2] / a - problem.exact.u(el.mid)));
        else
            raise(el.start_is_corner || el.end_is_corner ? e.corner_flux : e.node_flux,
                  std::abs(rows[j][3] / a - flux(problem.exact, el.mid, el.normal)));
    }
    interior_potential_errors(problem, rows, elements.size(), e);
    return e;
}

// Pairs each row with the node at the start of the element of the same number. The neighbour
// before it wraps around the whole element list, so the problem must have a single closed
// boundary.
Errors linear_element_errors(const PotentialProblem& problem, const std::string& report) {
    const std::vector<Element> elements = elements_of(problem.boundaries);
    const std::size_t n = elements.size();
    const auto rows = rows_checked(report, n + problem.interior.size(), 5);
    Errors e;
    const double a = problem.amplitude;
    for (std::size_t node = 0; node < n; ++node) {
        // Node `node` is the second end of the element before it and the first end of its own.
        const Element& before = elements[(node + n - 1) % n];
        const Element& after = elements[node];
        const bool pre_flux = problem.flux_prescribed(before, 1);
        const bool post_flux = problem.flux_prescribed(after, 0);
        // The potential is unknown at a node just when the flux is given on both sides of it; a
        // potential given on either side fixes it.
        if (pre_flux && post_flux) raise(e.node_value, std::abs(rows[node][2] / a - problem.exact.u(after.start)));
        // A corner with the potential on both sides has one flux for two
        // values, and its error spills onto the next node: both count as corner nodes.
        const bool near_corner = before.start_is_corner || after.start_is_corner || after.end_is_corner;
        // The three flags stand for the previous node, this node and the next one, so a corner
        // also claims the nodes next to it.
        double& worst = near_corner ? e.corner_flux : e.node_flux;
        // Column 3 is the flux on the side of the element before the node and column 4 that of the
        // element after it. Each is compared using its own element's normal, and just where it was
        // not prescribed.
        if (!pre_flux) raise(worst, std::abs(rows[node][3] / a - flux(problem.exact, after.start, before.normal)));
        if (!post_flux) raise(worst, std::abs(rows[node][4] / a - flux(problem.exact, after.start, after.normal)));
    }
    interior_potential_errors(problem, rows, n, e);
    return e;
}

Errors elastic_errors(const ElasticProblem& problem, const std::string& report) {
    const std::vector<Element> elements = elements_of(problem.boundaries);
    const std::size_t n = elements.size(), l = problem.interior.size();
    // The report holds n boundary rows, then l displacement rows, then l stress rows. With n = 16
    // and l = 3 these are rows 0 to 15, 16 to 18 and 19 to 21. Four values are enough for the
    // displacement rows; the other two blocks are checked for more below.
    const auto rows = rows_checked(report, n + 2 * l, 4);
    for (std::size_t j = 0; j < n; ++j)
        if (rows[j].size() < 6) throw std::runtime_error("boundary row with too few numbers");
    for (std::size_t p = 0; p < l; ++p)
        if (rows[n + l + p].size() < 5) throw std::runtime_error("stress row with too few numbers");
    Errors e;
    const double s = problem.scale;
    // Stress-only fields give no displacement to compare with, so both displacement measures are
    // left untouched for them.
    const bool has_u = static_cast<bool>(problem.exact.displacement);
    for (std::size_t j = 0; j < n; ++j) {
        const Element& el = elements[j];
        const Point t = traction(problem.exact.stress(el.mid), el.normal);
        for (int d = 0; d < 2; ++d) {
            // Adding the direction picks the column: 2 and 3 hold the displacements, 4 and 5 the
            // tractions. As the direction decides separately, one element can count towards both
            // measures.
            const auto k = static_cast<std::size_t>(d);
            if (problem.traction_prescribed(el, d)) {
                if (has_u) {
                    const Point u = problem.exact.displacement(el.mid);
                    raise(e.node_value, std::abs(rows[j][2 + k] / s - (d == 0 ? u.x : u.y) / s));
                }
            } else {
                raise(el.start_is_corner || el.end_is_corner ? e.corner_flux : e.node_flux,
                      std::abs(rows[j][4 + k] / s - (d == 0 ? t.x : t.y) / s));
            }
        }
    }
    for (std::size_t p = 0; p < l; ++p) {
        const Point x = problem.interior[p];
        if (has_u) {
            const Point u = problem.exact.displacement(x);
            const std::vector<double>& r = rows[n + p];
            // Unlike the potential measures, the program's value is compared directly with the
            // exact one and the difference is divided by the load afterwards.
            raise(e.interior_value, std::max(std::abs(r[2] - u.x), std::abs(r[3] - u.y)) / s);
        }
        const Stress st = problem.exact.stress(x);
        // Skips the boundary and displacement blocks. Columns 2, 3 and 4 are xx, xy and yy, and
        // the worst of the three counts.
        const std::vector<double>& r = rows[n + l + p];
        raise(e.interior_derivative,
              std::max({std::abs(r[2] - st.xx), std::abs(r[3] - st.xy), std::abs(r[4] - st.yy)}) / s);
    }
    return e;
}

}  // namespace bem_verify
