/*
 * Works out the length and Gauss points of each element, then tests every element midpoint and
 * every interior point against them. The first loop has to finish before the others start, because
 * they read its table for all elements. The first hit ends the check, so loop order decides which
 * refusal is reported.
 */
#include "elastostatics/check_geometry.hpp"

#include "common/input_reader.hpp"
#include "elastostatics/element_geometry.hpp"

namespace elastostatics {
namespace {

// The input point that ends element k (N + 1 is point 1).
int end_point(const ProblemModel& model, int k) {
    const int e = element_end(model, k);
    // The closing copy in slot N + 1 may not be filled yet, so its number is turned back into 1:
    // with 4 elements on one boundary, element 4 ends at slot 5, read as point 1.
    return e == model.num_elements + 1 ? 1 : e;
}

bem::ElementGauss gauss_of(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y, int k) {
    const int e = end_point(model, k);
    return bem::element_gauss(point_x[k], point_y[k], point_x[e], point_y[e]);
}

}  // namespace

cli::Refusal check_geometry(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                            const InteriorVector& int_x, const InteriorVector& int_y) {
    const int n = model.num_elements;
    // The Gauss points once per element, then compared with every point.
    bem::ElementGauss gauss[kMaxElements + 1];
    for (int k = 1; k <= n; ++k) {
        gauss[k] = gauss_of(model, point_x, point_y, k);
        if (gauss[k].frame.sl == 0.0f) {
            return bem::zero_length_refusal(k, k, end_point(model, k));
        }
    }
    for (int j = 1; j <= n; ++j) {
        const int e = end_point(model, j);
        // place_nodes uses the same midpoint function, so the point tested here carries the same
        // rounding as the node used later.
        const float xp = midpoint(point_x[j], point_x[e]);
        const float yp = midpoint(point_y[j], point_y[e]);
        for (int k = 1; k <= n; ++k) {
            if (k == j) continue;  // its own element is integrated in closed form
            if (bem::on_gauss_point(gauss[k], xp, yp)) {
                return bem::on_gauss_point_refusal("node", j, k);
            }
        }
    }
    // An interior point belongs to no element, so none is skipped here.
    for (int i = 1; i <= model.num_interior; ++i) {
        for (int k = 1; k <= n; ++k) {
            if (bem::on_gauss_point(gauss[k], int_x[i], int_y[i])) {
                return bem::on_gauss_point_refusal("interior point", i, k);
            }
        }
    }
    return cli::accepted();
}

}  // namespace elastostatics
