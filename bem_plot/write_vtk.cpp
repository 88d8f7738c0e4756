// write_vtk: Report in, VTK XML PolyData text out (see the header): the
// report's points, cells and values as the arrays of the PolyData writer.
#include "bem_plot/write_vtk.hpp"

#include "bem_plot/derive_values.hpp"
#include "pictures/vtk_poly_data.hpp"

namespace bem_plot {
namespace {

using pictures::push_tuple;
using pictures::VtkArray;

}  // namespace

// The arrays carry no indices, so the order of pushing is what ties a value to its place. Point
// arrays take the nb boundary points and then the ni interior points; cell arrays take the ni
// vertices and then the ne elements. A new array has to follow the same order and fill both parts.
std::string write_vtk(const Report& r) {
    const size_t nb = r.points.size();
    const size_t ni = r.interior.size();
    const size_t ne = r.elements.size();
    const bool elas = elastic(r.program);
    const bool linear = r.program == Program::pot_linear;

    pictures::PolyData poly;
    poly.comment = std::string(program_name(r.program)) + ": " + r.title;
    poly.points = r.points;
    for (const InteriorResult& p : r.interior) poly.points.push_back(p.at);
    // Interior point p follows the boundary points, so with nb = 4 the first one is point 4. The
    // elements can use their own indices unchanged because the boundary points come first.
    for (size_t p = 0; p < ni; ++p) poly.vertices.push_back(nb + p);
    for (const Element& e : r.elements)
        poly.lines.push_back({static_cast<size_t>(e.first), static_cast<size_t>(e.second)});

    // Point data.
    std::vector<VtkArray>& point_data = poly.point_data;
    VtkArray interior{"interior", 1, {}};
    for (size_t i = 0; i < nb; ++i) push_tuple(interior, {0.0});
    for (size_t p = 0; p < ni; ++p) push_tuple(interior, {1.0});
    if (elas) {
        VtkArray disp{"displacement", 3, {}}, stress{"stress", 3, {}},
            mises{r.plane_stress ? "von_mises_plane_stress" : "von_mises", 1, {}};
        for (size_t i = 0; i < nb; ++i) {
            const Point d = end_displacement(r, i);
            push_tuple(disp, {d.x, d.y, 0.0});
            push_tuple(stress, {0.0, 0.0, 0.0});
            push_tuple(mises, {0.0});
        }
        for (const InteriorResult& p : r.interior) {
            push_tuple(disp, {p.ux, p.uy, 0.0});
            // The order xx, xy, yy is the one spelled out in the array's final name, set below.
            push_tuple(stress, {p.sx, p.txy, p.sy});
            push_tuple(mises, {von_mises(p, sigma_z_ratio(r))});
        }
        // Has to come before the next line, which copies the arrays into the list.
        stress.name = "stress_xx_xy_yy";
        point_data = {disp, stress, mises, interior};
    } else {
        VtkArray u{"u", 1, {}}, flux{"flux", 3, {}};
        for (size_t i = 0; i < nb; ++i) {
            // pot_linear knows u at its nodes; constant elements only at the
            // mid-points, so an end point takes the mean of its two elements.
            const double ui = linear ? r.nodes[i].u : 0.5 * (r.nodes[i].u + r.nodes[element_ending_at(r, i)].u);
            push_tuple(u, {ui});
            push_tuple(flux, {0.0, 0.0, 0.0});
        }
        for (const InteriorResult& p : r.interior) {
            push_tuple(u, {p.u});
            push_tuple(flux, {p.qx, p.qy, 0.0});
        }
        point_data = {u, flux, interior};
    }
    // Has to repeat the name given to the array above, including the choice for plane stress,
    // since the name is the link between the two.
    poly.point_scalars = elas ? (r.plane_stress ? "von_mises_plane_stress" : "von_mises") : "u";
    poly.point_vectors = elas ? "displacement" : "flux";

    // Cell data: vertices first, then the elements.
    std::vector<VtkArray>& cell_data = poly.cell_data;
    VtkArray number{"element", 1, {}};
    for (size_t p = 0; p < ni; ++p) push_tuple(number, {0.0});
    // Counted from 1, so that 0 is free to mark the vertices, which belong to no element. The
    // boundary numbers below work the same way.
    for (size_t e = 0; e < ne; ++e) push_tuple(number, {static_cast<double>(e + 1)});
    VtkArray boundary{"boundary", 1, {}};
    for (size_t p = 0; p < ni; ++p) push_tuple(boundary, {0.0});
    for (size_t e = 0; e < ne; ++e) push_tuple(boundary, {static_cast<double>(r.elements[e].boundary + 1)});
    if (elas) {
        VtkArray disp{"displacement", 3, {}}, trac{"traction", 3, {}};
        for (size_t p = 0; p < ni; ++p) {
            push_tuple(disp, {0.0, 0.0, 0.0});
            push_tuple(trac, {0.0, 0.0, 0.0});
        }
        // With one node per element the node order is also the cell order.
        for (const NodeResult& n : r.nodes) {
            push_tuple(disp, {n.ux, n.uy, 0.0});
            push_tuple(trac, {n.tx, n.ty, 0.0});
        }
        cell_data = {disp, trac};
    } else if (linear) {
        // A linear element carries its two end values; its mean is the
        // element's average of the linear variation.
        VtkArray u{"u", 1, {}}, q{"q", 1, {}}, ends_u{"u_ends", 2, {}}, ends_q{"q_ends", 2, {}};
        for (size_t p = 0; p < ni; ++p) {
            push_tuple(u, {0.0});
            push_tuple(q, {0.0});
            push_tuple(ends_u, {0.0, 0.0});
            push_tuple(ends_q, {0.0, 0.0});
        }
        for (size_t e = 0; e < ne; ++e) {
            // Linear nodes sit at the boundary points, so the element's point indices pick its end
            // values directly.
            const NodeResult& a = r.nodes[static_cast<size_t>(r.elements[e].first)];
            const NodeResult& b = r.nodes[static_cast<size_t>(r.elements[e].second)];
            push_tuple(u, {0.5 * (a.u + b.u)});
            // The flux inside an element is the postnodal value at its start and the prenodal one
            // at its end; the other two belong to its neighbours. With 1 at the start and 3 at the
            // end the mean is 2.
            push_tuple(q, {0.5 * (a.q_post + b.q)});
            push_tuple(ends_u, {a.u, b.u});
            push_tuple(ends_q, {a.q_post, b.q});
        }
        cell_data = {u, q, ends_u, ends_q};
    } else {
        VtkArray u{"u", 1, {}}, q{"q", 1, {}};
        for (size_t p = 0; p < ni; ++p) {
            push_tuple(u, {0.0});
            push_tuple(q, {0.0});
        }
        for (const NodeResult& n : r.nodes) {
            push_tuple(u, {n.u});
            push_tuple(q, {n.q});
        }
        cell_data = {u, q};
    }
    // Added after the branches, because their assignments replace the whole list.
    cell_data.push_back(number);
    cell_data.push_back(boundary);
    (elas ? poly.cell_vectors : poly.cell_scalars) = elas ? "traction" : "q";
    return pictures::vtk_poly_data(poly);
}

}  // namespace bem_plot
