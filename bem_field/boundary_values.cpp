/*
 * Computes the field on an element from the solved values alone, without integrating over the
 * boundary. Potentials combine the normal flux with a slope along the element; elastic stress
 * combines the traction with a tangential strain. Constant elements carry no slope of their own,
 * so it is taken across the neighbours linked in the element table.
 */
#include "bem_field/boundary_values.hpp"

#include "bem_field/field_values.hpp"

namespace bem_field {
namespace {

// d/ds of a node value, by the difference of the neighbouring nodes over the
// distance between them along the boundary.
double node_slope(const ElementTable& e, size_t j, double before_value, double after_value) {
    const auto before = static_cast<size_t>(e.previous[j]);
    const auto after = static_cast<size_t>(e.next[j]);
    // The nodes are mid-element: lengths 1, 2 and 3 give 0.5 + 2 + 1.5 = 4.
    const double span = 0.5 * e.length[before] + e.length[j] + 0.5 * e.length[after];
    return (after_value - before_value) / span;
}

}  // namespace

void boundary_values(const SolvedBoundary& b, const ElementTable& e, int element, double position, double* out) {
    const auto j = static_cast<size_t>(element);
    const double tx = e.tx[j];
    const double ty = e.ty[j];
    const double nx = e.nx[j];
    const double ny = e.ny[j];
    if (b.family != Family::elastic) {
        double u, q, slope;
        if (b.family == Family::linear_potential) {
            u = (1.0 - position) * b.u_first[j] + position * b.u_second[j];
            q = (1.0 - position) * b.q_first[j] + position * b.q_second[j];
            slope = (b.u_second[j] - b.u_first[j]) / e.length[j];
        } else {
            u = b.u_first[j];
            q = b.q_first[j];
            slope = node_slope(e, j, b.u_first[static_cast<size_t>(e.previous[j])],
                               b.u_first[static_cast<size_t>(e.next[j])]);
        }
        // The gradient is rotated from the normal and tangent axes to x and y.
        out[0] = u;
        out[1] = q * nx + slope * tx;
        out[2] = q * ny + slope * ty;
        return;
    }
    // The neighbours' displacements along this element's tangent.
    const auto before = static_cast<size_t>(e.previous[j]);
    const auto after = static_cast<size_t>(e.next[j]);
    // Both neighbours are projected on this element's tangent, so the difference is of one
    // component even where the boundary bends.
    const double strain_tt =
        node_slope(e, j, b.ux[before] * tx + b.uy[before] * ty, b.ux[after] * tx + b.uy[after] * ty);
    const double s_nn = b.tx[j] * nx + b.ty[j] * ny;
    const double s_nt = b.tx[j] * tx + b.ty[j] * ty;
    const double nu = b.poisson_ratio;
    // With shear modulus 1, nu 0.3, strain 0.01 and s_nn 1 this is 0.32 / 0.7, about 0.457.
    const double s_tt = (2.0 * b.shear_modulus * strain_tt + nu * s_nn) / (1.0 - nu);
    out[0] = b.ux[j];
    out[1] = b.uy[j];
    out[2] = s_nn * nx * nx + s_tt * tx * tx + 2.0 * s_nt * nx * tx;
    out[3] = s_nn * nx * ny + s_tt * tx * ty + s_nt * (nx * ty + ny * tx);
    out[4] = s_nn * ny * ny + s_tt * ty * ty + 2.0 * s_nt * ny * ty;
    // Comes last because it reads the three stresses just stored.
    out[5] = von_mises(out[2], out[3], out[4], sigma_z_ratio(b));
}

}  // namespace bem_field
