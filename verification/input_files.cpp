// The problems' conditions from their exact solutions, and their input files.
#include "verification/input_files.hpp"

#include "problem_files/constant_element_file.hpp"
#include "problem_files/elastic_file.hpp"
#include "problem_files/linear_element_file.hpp"

namespace bem_verify {
namespace {

using problem_files::Condition;
using problem_files::ProblemDescription;
using problem_files::Program;

// The condition of an element at its node (end -1) or at its first (0) or
// second (1) end, from the exact field.
Condition potential_condition(const PotentialProblem& problem, const Element& e, int end) {
    const Point p = end < 0 ? e.mid : end == 0 ? e.start : e.end;
    // The same `end` is passed on, so one linear element may have the potential given at one end
    // and the flux at the other.
    const bool flux = problem.flux_prescribed(e, end);
    if (!flux) return {0, problem.amplitude * problem.exact.u(p)};
    const Point g = problem.exact.grad(p);
    // The flux uses this element's own normal, so two elements meeting at a corner get different
    // values at the same point.
    return {1, problem.amplitude * (g.x * e.normal.x + g.y * e.normal.y)};
}

// The description with one condition per node (constant elements) or per
// element end (pot_linear).
ProblemDescription potential_description(const PotentialProblem& problem, Program program) {
    // Copies just the description part of the problem; the caller's problem stays unchanged while
    // the program and conditions are replaced.
    ProblemDescription d = problem;
    d.program = program;
    d.conditions.clear();
    for (const Element& e : elements_of(problem.boundaries)) {
        if (program == Program::pot_linear) {
            // First end before second, element after element: the position in the list is what
            // ties a condition to its node.
            d.conditions.push_back(potential_condition(problem, e, 0));
            d.conditions.push_back(potential_condition(problem, e, 1));
        } else {
            d.conditions.push_back(potential_condition(problem, e, -1));
        }
    }
    return d;
}

}  // namespace

std::string constant_element_input(const PotentialProblem& problem, bool several) {
    return problem_files::constant_element_file(
        potential_description(problem, several ? Program::pot_multi : Program::pot_const));
}

std::string linear_element_input(const PotentialProblem& problem) {
    return problem_files::linear_element_file(potential_description(problem, Program::pot_linear));
}

std::string elastic_input(const ElasticProblem& problem) {
    ProblemDescription d = problem;
    d.program = Program::elastic2d;
    d.conditions.clear();
    for (const Element& e : elements_of(problem.boundaries)) {
        const Stress s = problem.exact.stress(e.mid);
        // Tractions given by the problem take precedence over those of the exact stress, for loads
        // that differ from the exact field's.
        const Point t = problem.traction_data ? problem.traction_data(e) : traction(s, e.normal);
        // With a stress-only field any prescribed displacement becomes zero, so such a problem can
        // fix displacements to zero but not to other values.
        const Point u = problem.exact.displacement ? problem.exact.displacement(e.mid) : Point{};
        for (int dir = 0; dir < 2; ++dir) {
            const bool given_traction = problem.traction_prescribed(e, dir);
            const double v = given_traction ? (dir == 0 ? t.x : t.y) : (dir == 0 ? u.x : u.y);
            // Two conditions per element, x then y, each with its own kind: 1 for a traction, 0
            // for a displacement. The values are not multiplied by `scale`, unlike the potential
            // problems' amplitude; the exact field must already carry the full load.
            d.conditions.push_back({given_traction ? 1 : 0, v});
        }
    }
    return problem_files::elastic_file(d);
}

}  // namespace bem_verify
