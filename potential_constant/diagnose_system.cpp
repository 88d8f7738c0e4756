#include "potential_constant/diagnose_system.hpp"

#include <cmath>

#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/logarithmic_capacity.hpp"
#include "diagnosis/warn_condition.hpp"

namespace potential_constant {

void diagnose_system(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                     const PointVector& point_y, const CodeArray& code, diagnosis::ConditionWorkspace& cw) {
    const double condition = diagnosis::condition_estimate(cw);
    const int n = counts.num_elements;
    bool dirichlet = cw.factored;
    for (int j = 1; j <= n; ++j) dirichlet = dirichlet && code[j] <= 0;
    double capacity = 0.0;
    if (dirichlet) {
        const diagnosis::BoundaryLoops loops =
            diagnosis::boundary_loops(n, counts.num_boundaries, counts.last_node, point_x.slot, point_y.slot);
        double length[diagnosis::kMaxSystemOrder + 1];
        for (int b = 1; b <= loops.count; ++b) {
            for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
                const int e = diagnosis::loop_next(loops, b, j);
                length[j] = std::hypot(static_cast<double>(point_x[e]) - point_x[j],
                                       static_cast<double>(point_y[e]) - point_y[j]);
            }
        }
        capacity = diagnosis::logarithmic_capacity(cw, length, 1.0);
    }
    diagnosis::warn_condition(program, counts.input_name.c_str(), condition, capacity);
}

}  // namespace potential_constant
