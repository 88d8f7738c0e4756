// Conditions per element (or element end) from the pieces' expressions.
#include "bem_prepare/assign_conditions.hpp"

#include <cstddef>

#include "bem_prepare/chain_polygons.hpp"
#include "bem_prepare/expression.hpp"
#include "geometry/elements_of.hpp"
#include "problem_files/plane_stress.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;
using problem_files::Condition;

// The code is stored even when the expression is refused, so callers look at the returned Refusal
// before they use the condition.
Refusal condition_at(int code, const Expression& e, const Parameters& parameters, Point at, Point normal,
                     Condition& out) {
    out.code = code;
    const Refusal r = evaluate_expression(e, parameters, at, normal, out.value);
    out.value += 0.0;  // -0 (a normal's zero component times a factor) is written as 0
    return r;
}

// t = sigma . n, both components prescribed.
Refusal traction_from_stress(const PieceConditions& c, const Parameters& parameters, Point at, Point n, Condition& tx,
                             Condition& ty) {
    // All three stresses are evaluated before anything is stored, so a refusal leaves tx and ty as
    // they were.
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    if (Refusal r = evaluate_expression(c.sxx, parameters, at, n, sxx); r.refused) return r;
    if (Refusal r = evaluate_expression(c.syy, parameters, at, n, syy); r.refused) return r;
    if (Refusal r = evaluate_expression(c.sxy, parameters, at, n, sxy); r.refused) return r;
    // With sxx = 10, sxy = 2, syy = 0 and the normal (1,0) the traction is (10, 2); with (0,1) it
    // is (2, 0). Adding 0.0 turns a -0 into 0.
    tx = {1, sxx * n.x + sxy * n.y + 0.0};
    ty = {1, sxy * n.x + syy * n.y + 0.0};
    return cli::accepted();
}

}  // namespace

// Fills out step by step and stops at the first refusal. By then the header, the boundaries and
// the earlier conditions are already written, so out is complete only when the result is accepted.
cli::Refusal assign_conditions(const Description& d, const Layout& layout, problem_files::ProblemDescription& out) {
    out.program = d.program;
    out.title = d.plane_stress ? d.title + problem_files::kPlaneStressMark : d.title;
    out.shear_modulus = d.shear_modulus;
    out.poisson = d.plane_stress ? problem_files::plane_strain_poisson(d.poisson) : d.poisson;
    out.boundaries = chain_polygons(layout);
    // Flattens the chains to one piece index per element. This must run in the same order as
    // elements_of below, since k indexes both lists.
    std::vector<int> piece_of;
    for (const Chain& c : layout.chains)
        for (const BoundaryElement& e : c.elements) piece_of.push_back(e.piece);
    out.conditions.clear();
    const std::vector<geometry::Element> elements = geometry::elements_of(out.boundaries);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const geometry::Element& e = elements[k];
        const PieceConditions& c = layout.pieces[static_cast<std::size_t>(piece_of[k])].conditions;
        Condition first, second;
        if (d.program == Program::pot_linear) {
            // Both ends use the same expression and the element's own normal. Two elements meeting
            // at a corner can therefore prescribe different values at the same point.
            if (Refusal r = condition_at(c.first_code, c.first, d.parameters, e.start, e.normal, first); r.refused)
                return r;
            if (Refusal r = condition_at(c.first_code, c.first, d.parameters, e.end, e.normal, second); r.refused)
                return r;
        } else if (d.program == Program::elastic2d && c.from_stress) {
            if (Refusal r = traction_from_stress(c, d.parameters, e.mid, e.normal, first, second); r.refused) return r;
        } else {
            if (Refusal r = condition_at(c.first_code, c.first, d.parameters, e.mid, e.normal, first); r.refused)
                return r;
            if (d.program == Program::elastic2d)
                if (Refusal r = condition_at(c.second_code, c.second, d.parameters, e.mid, e.normal, second); r.refused)
                    return r;
        }
        out.conditions.push_back(first);
        // Makes two entries per element for these programs and one for the rest: 12 elements give
        // 24 conditions or 12. Readers of the list have to step accordingly.
        if (problem_files::elastic(d.program) || d.program == Program::pot_linear) out.conditions.push_back(second);
    }
    return cli::accepted();
}

}  // namespace bem_prepare
