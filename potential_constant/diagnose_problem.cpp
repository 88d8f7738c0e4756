#include "potential_constant/diagnose_problem.hpp"

#include <cmath>

#include "common/diagnose_geometry.hpp"
#include "common/warn_no_potential.hpp"

namespace potential_constant {

void diagnose_problem(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                      const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                      const InteriorVector& int_x, const InteriorVector& int_y) {
    const char* file = counts.input_name.c_str();
    const int n = counts.num_elements;
    const bem::BoundaryLoops loops = bem::boundary_loops(n, counts.num_boundaries, counts.last_node);
    const bem::GeometryDiagnosis geometry = bem::diagnose_geometry(program, file, loops, point_x.slot, point_y.slot,
                                                                   counts.num_interior, int_x.slot, int_y.slot);
    if (!geometry.bounded) return;
    double net = 0.0;
    double total = 0.0;
    for (int b = 1; b <= loops.count; ++b) {
        for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
            if (code[j] <= 0) return;  // a potential is prescribed
            const int e = bem::loop_next(loops, b, j);
            const double length =
                std::hypot(static_cast<double>(point_x[e]) - point_x[j], static_cast<double>(point_y[e]) - point_y[j]);
            net += bc_value[j] * length;
            total += std::fabs(bc_value[j]) * length;
        }
    }
    bem::warn_no_potential(program, file, net, total);
}

}  // namespace potential_constant
