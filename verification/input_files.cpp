// Input file texts for pot_const, pot_multi, pot_linear and elastic2d.
#include "verification/input_files.hpp"

#include <cstddef>
#include <cstdio>
#include <sstream>

namespace bem_verify {
namespace {

// Nine significant digits: every value reaches the program as the float
// nearest to the exact one.
std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::size_t element_count(const std::vector<Boundary>& boundaries) {
    std::size_t n = 0;
    for (const Boundary& b : boundaries) n += b.size();
    return n;
}

void write_points(std::ostringstream& out, const std::vector<Boundary>& boundaries) {
    for (const Boundary& b : boundaries)
        for (const Point& p : b) out << num(p.x) << " " << num(p.y) << "\n";
}

void write_interior(std::ostringstream& out, const std::vector<Point>& interior) {
    for (const Point& p : interior) out << num(p.x) << " " << num(p.y) << "\n";
}

double normal_flux(const PotentialField& f, Point p, Point n) {
    const Point g = f.grad(p);
    return g.x * n.x + g.y * n.y;
}

}  // namespace

std::string constant_element_input(const PotentialProblem& problem, bool several) {
    std::ostringstream out;
    out << problem.title << "\n" << element_count(problem.boundaries) << " " << problem.interior.size();
    if (several) {
        out << " " << problem.boundaries.size() << "\n";
        std::size_t last = 0;
        for (const Boundary& b : problem.boundaries) {
            last += b.size();
            out << last << "\n";
        }
    } else {
        out << "\n";
    }
    write_points(out, problem.boundaries);
    for (const Element& e : elements_of(problem.boundaries)) {
        const bool flux = problem.flux_prescribed(e, -1);
        const double v = flux ? normal_flux(problem.exact, e.mid, e.normal) : problem.exact.u(e.mid);
        out << (flux ? 1 : 0) << " " << num(problem.amplitude * v) << "\n";
    }
    write_interior(out, problem.interior);
    return out.str();
}

std::string linear_element_input(const PotentialProblem& problem) {
    std::ostringstream out;
    out << problem.title << "\n" << element_count(problem.boundaries) << " " << problem.interior.size() << "\n";
    write_points(out, problem.boundaries);
    for (const Element& e : elements_of(problem.boundaries)) {
        for (int end = 0; end < 2; ++end) {
            const Point p = end == 0 ? e.start : e.end;
            const bool flux = problem.flux_prescribed(e, end);
            const double v = flux ? normal_flux(problem.exact, p, e.normal) : problem.exact.u(p);
            out << (end == 0 ? "" : "  ") << (flux ? 1 : 0) << " " << num(problem.amplitude * v);
        }
        out << "\n";
    }
    write_interior(out, problem.interior);
    return out.str();
}

std::string elastic_input(const ElasticProblem& problem) {
    std::ostringstream out;
    out << problem.title << "\n" << element_count(problem.boundaries) << " " << problem.interior.size() << " "
        << problem.boundaries.size() << "\n";
    // Five last nodes always; those past the boundary count repeat N.
    std::size_t last = 0;
    for (std::size_t b = 0; b < 5; ++b) {
        if (b < problem.boundaries.size()) last += problem.boundaries[b].size();
        out << last << (b < 4 ? " " : "\n");
    }
    out << num(problem.shear_modulus) << " " << num(problem.poisson) << "\n";
    write_points(out, problem.boundaries);
    for (const Element& e : elements_of(problem.boundaries)) {
        const Stress s = problem.exact.stress(e.mid);
        const Point t = problem.traction_data ? problem.traction_data(e) : traction(s, e.normal);
        const Point u = problem.exact.displacement ? problem.exact.displacement(e.mid) : Point{};
        for (int d = 0; d < 2; ++d) {
            const bool given_traction = problem.traction_prescribed(e, d);
            const double v = given_traction ? (d == 0 ? t.x : t.y) : (d == 0 ? u.x : u.y);
            out << (d == 0 ? "" : "  ") << (given_traction ? 1 : 0) << " " << num(v);
        }
        out << "\n";
    }
    write_interior(out, problem.interior);
    return out.str();
}

}  // namespace bem_verify
