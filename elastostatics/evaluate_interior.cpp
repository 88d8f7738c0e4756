/*
 * Turns the mixed solution vectors into pure displacements and pure tractions, prepares every
 * element once, then adds up each element's contribution at each interior point. The sorting must
 * come first, because the sums take displacements from bc_value and tractions from rhs. The
 * elements in turn need the closing copy of point 1 that place_nodes writes.
 */
#include "elastostatics/evaluate_interior.hpp"

#include "elastostatics/element_geometry.hpp"
#include "elastostatics/element_integrals.hpp"
#include "elastostatics/stress_integrals.hpp"

namespace elastostatics {

using bem::to_single;

void evaluate_interior(const ProblemModel& model, UnknownVector& bc_value, UnknownVector& rhs, const UnknownCodes& code,
                       const InteriorVector& int_x, const InteriorVector& int_y, const PointVector& point_x,
                       const PointVector& point_y, InteriorStresses& int_stress, InteriorDisplacements& int_disp) {
    const short unknowns = static_cast<short>(2 * model.num_elements);
    const double mu = model.material.shear_modulus;
    for (int k = 1; k <= unknowns; ++k) {
        // Here the traction was prescribed and the displacement solved for, so the two entries
        // change places. A second pass would swap them back.
        if (code[k] > 0) {
            const float solved = rhs[k];
            rhs[k] = bc_value[k];
            bc_value[k] = solved;
        } else {
            // The displacement is already in bc_value. The solved traction comes divided by the
            // shear modulus and is scaled back: 0.002 with mu = 1000 becomes 2.
            rhs[k] = to_single(static_cast<double>(rhs[k]) * mu);
        }
    }

    // Each element's frame, Gauss points and normals once, not once per point.
    KelvinElement elements[kMaxElements + 1];
    for (int e = 1; e <= model.num_elements; ++e) {
        const int n = element_end(model, e);
        elements[e] = kelvin_element(point_x[e], point_y[e], point_x[n], point_y[n]);
    }

    for (int i = 1; i <= model.num_interior; ++i) {
        float& disp_x = int_disp[2 * i - 1];
        float& disp_y = int_disp[2 * i];
        float& sigma_x = int_stress[3 * i - 2];
        float& tau_xy = int_stress[3 * i - 1];
        float& sigma_y = int_stress[3 * i];
        // The sums below add to the output slots directly, so old contents must be cleared first.
        disp_x = 0.0f;
        disp_y = 0.0f;
        sigma_x = 0.0f;
        tau_xy = 0.0f;
        sigma_y = 0.0f;
        const float xp = int_x[i];
        const float yp = int_y[i];
        for (int e = 1; e <= model.num_elements; ++e) {
            const double ux = bc_value[2 * e - 1];
            const double uy = bc_value[2 * e];
            const double tx = rhs[2 * e - 1];
            const double ty = rhs[2 * e];

            float h11, h12, h21, h22, g11, g12, g22;
            element_integrals(model.material, xp, yp, elements[e], h11, h12, h21, h22, g11, g12, g22);
            // Tractions enter with plus and displacements with minus. With tx = 2, g11 = 0.1, ux =
            // 0.5, h11 = -0.2 and the rest zero, the element adds 0.2 + 0.1 = 0.3. The products
            // are formed in double and the sum is rounded to single after each element.
            disp_x = to_single(disp_x + ((tx * g11 + ty * g12) - ux * h11 - uy * h12));
            // g12 also serves as G21, the two being equal.
            disp_y = to_single(disp_y + ((tx * g12 + ty * g22) - ux * h21 - uy * h22));

            float d_x_xx, d_y_xx, d_x_xy, d_y_xy, d_x_yy, d_y_yy;
            float s_x_xx, s_y_xx, s_x_xy, s_y_xy, s_x_yy, s_y_yy;
            stress_integrals(model.material, xp, yp, elements[e], d_x_xx, d_y_xx, d_x_xy, d_y_xy, d_x_yy, d_y_yy,
                             s_x_xx, s_y_xx, s_x_xy, s_y_xy, s_x_yy, s_y_yy);
            // The d_ values multiply tractions and the s_ values displacements; the letter after
            // them is the component multiplied, the last pair the stress it adds to.
            sigma_x = to_single(sigma_x + ((tx * d_x_xx + ty * d_y_xx) - ux * s_x_xx - uy * s_y_xx));
            tau_xy = to_single(tau_xy + ((tx * d_x_xy + ty * d_y_xy) - ux * s_x_xy - uy * s_y_xy));
            sigma_y = to_single(sigma_y + ((tx * d_x_yy + ty * d_y_yy) - ux * s_x_yy - uy * s_y_yy));
        }
    }
}

}  // namespace elastostatics
