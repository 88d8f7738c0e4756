#include "potential_constant/diagnose_problem.hpp"

#include <cmath>

#include "diagnosis/diagnose_geometry.hpp"
#include "diagnosis/warn_no_potential.hpp"

namespace potential_constant {

void diagnose_problem(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                      const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                      const InteriorVector& int_x, const InteriorVector& int_y) {
    const char* file = counts.input_name.c_str();
    const int n = counts.num_elements;
    const diagnosis::BoundaryLoops loops =
        diagnosis::boundary_loops(n, counts.num_boundaries, counts.last_node, point_x.slot, point_y.slot);
    const diagnosis::GeometryDiagnosis found =
        diagnosis::diagnose_geometry(program, file, loops, counts.num_interior, int_x.slot, int_y.slot);
    if (!found.bounded) return;
    double net = 0.0;
    double total = 0.0;
    for (int b = 1; b <= loops.count; ++b) {
        for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
            if (code[j] <= 0) return;  // a potential is prescribed
            const int e = diagnosis::loop_next(loops, b, j);
            const double length =
                std::hypot(static_cast<double>(point_x[e]) - point_x[j], static_cast<double>(point_y[e]) - point_y[j]);
            net += bc_value[j] * length;
            total += std::fabs(bc_value[j]) * length;
        }
    }
    diagnosis::warn_no_potential(program, file, net, total);
}

}  // namespace potential_constant
