// write_vtk: Report in, VTK XML PolyData text out (see the header). ASCII
// arrays, so that the file can be read and checked by eye.
#include "bem_plot/write_vtk.hpp"

#include "bem_plot/derive_values.hpp"
#include "bem_plot/svg_text.hpp"

namespace bem_plot {
namespace {

struct Array {
    std::string name;
    int components = 1;
    std::vector<double> values;  // tuples one after the other
};

std::string data_array(const Array& a) {
    std::string o = "<DataArray type=\"Float64\" Name=\"" + a.name + "\" NumberOfComponents=\"" +
                    std::to_string(a.components) + "\" format=\"ascii\">\n";
    for (size_t i = 0; i < a.values.size(); ++i) {
        o += exact(a.values[i]);
        o += (i + 1) % static_cast<size_t>(a.components) == 0 ? "\n" : " ";
    }
    return o + "</DataArray>\n";
}

std::string int_array(const std::string& name, const std::vector<size_t>& values) {
    std::string o = "<DataArray type=\"Int64\" Name=\"" + name + "\" format=\"ascii\">\n";
    for (size_t i = 0; i < values.size(); ++i) o += std::to_string(values[i]) + (i % 16 == 15 ? "\n" : " ");
    return o + "\n</DataArray>\n";
}

void push(Array& a, std::initializer_list<double> tuple) { a.values.insert(a.values.end(), tuple); }

}  // namespace

std::string write_vtk(const Report& r) {
    const size_t nb = r.points.size();
    const size_t ni = r.interior.size();
    const size_t ne = r.elements.size();
    const bool elas = elastic(r.program);
    const bool linear = r.program == Program::pot_linear;

    std::string o = "<?xml version=\"1.0\"?>\n";
    o += "<!-- " + xml_escape(std::string(program_name(r.program)) + ": " + r.title) + " -->\n";
    o += "<VTKFile type=\"PolyData\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\">\n";
    o += "<PolyData>\n";
    o += "<Piece NumberOfPoints=\"" + std::to_string(nb + ni) + "\" NumberOfVerts=\"" + std::to_string(ni) +
         "\" NumberOfLines=\"" + std::to_string(ne) + "\" NumberOfStrips=\"0\" NumberOfPolys=\"0\">\n";

    Array coords{"Points", 3, {}};
    for (const Point& p : r.points) push(coords, {p.x, p.y, 0.0});
    for (const InteriorResult& p : r.interior) push(coords, {p.at.x, p.at.y, 0.0});
    o += "<Points>\n" + data_array(coords) + "</Points>\n";

    std::vector<size_t> connectivity, offsets;
    for (size_t p = 0; p < ni; ++p) {
        connectivity.push_back(nb + p);
        offsets.push_back(p + 1);
    }
    o += "<Verts>\n" + int_array("connectivity", connectivity) + int_array("offsets", offsets) + "</Verts>\n";
    connectivity.clear();
    offsets.clear();
    for (size_t e = 0; e < ne; ++e) {
        connectivity.push_back(static_cast<size_t>(r.elements[e].first));
        connectivity.push_back(static_cast<size_t>(r.elements[e].second));
        offsets.push_back(2 * (e + 1));
    }
    o += "<Lines>\n" + int_array("connectivity", connectivity) + int_array("offsets", offsets) + "</Lines>\n";

    // Point data.
    std::vector<Array> point_data;
    Array interior{"interior", 1, {}};
    for (size_t i = 0; i < nb; ++i) push(interior, {0.0});
    for (size_t p = 0; p < ni; ++p) push(interior, {1.0});
    if (elas) {
        Array disp{"displacement", 3, {}}, stress{"stress", 3, {}}, mises{"von_mises", 1, {}};
        for (size_t i = 0; i < nb; ++i) {
            const Point d = end_displacement(r, i);
            push(disp, {d.x, d.y, 0.0});
            push(stress, {0.0, 0.0, 0.0});
            push(mises, {0.0});
        }
        for (const InteriorResult& p : r.interior) {
            push(disp, {p.ux, p.uy, 0.0});
            push(stress, {p.sx, p.txy, p.sy});
            push(mises, {von_mises(p, r.poisson_ratio)});
        }
        stress.name = "stress_xx_xy_yy";
        point_data = {disp, stress, mises, interior};
    } else {
        Array u{"u", 1, {}}, flux{"flux", 3, {}};
        for (size_t i = 0; i < nb; ++i) {
            // pot_linear knows u at its nodes; constant elements only at the
            // mid-points, so an end point takes the mean of its two elements.
            const double ui = linear ? r.nodes[i].u : 0.5 * (r.nodes[i].u + r.nodes[element_ending_at(r, i)].u);
            push(u, {ui});
            push(flux, {0.0, 0.0, 0.0});
        }
        for (const InteriorResult& p : r.interior) {
            push(u, {p.u});
            push(flux, {p.qx, p.qy, 0.0});
        }
        point_data = {u, flux, interior};
    }
    o += std::string("<PointData Scalars=\"") + (elas ? "von_mises" : "u") + "\" Vectors=\"" +
         (elas ? "displacement" : "flux") + "\">\n";
    for (const Array& a : point_data) o += data_array(a);
    o += "</PointData>\n";

    // Cell data: vertices first, then the elements.
    std::vector<Array> cell_data;
    Array number{"element", 1, {}};
    for (size_t p = 0; p < ni; ++p) push(number, {0.0});
    for (size_t e = 0; e < ne; ++e) push(number, {static_cast<double>(e + 1)});
    Array boundary{"boundary", 1, {}};
    for (size_t p = 0; p < ni; ++p) push(boundary, {0.0});
    for (size_t e = 0; e < ne; ++e) push(boundary, {static_cast<double>(r.elements[e].boundary + 1)});
    if (elas) {
        Array disp{"displacement", 3, {}}, trac{"traction", 3, {}};
        for (size_t p = 0; p < ni; ++p) {
            push(disp, {0.0, 0.0, 0.0});
            push(trac, {0.0, 0.0, 0.0});
        }
        for (const NodeResult& n : r.nodes) {
            push(disp, {n.ux, n.uy, 0.0});
            push(trac, {n.tx, n.ty, 0.0});
        }
        cell_data = {disp, trac};
    } else if (linear) {
        // A linear element carries its two end values; its mean is the
        // element's average of the linear variation.
        Array u{"u", 1, {}}, q{"q", 1, {}}, ends_u{"u_ends", 2, {}}, ends_q{"q_ends", 2, {}};
        for (size_t p = 0; p < ni; ++p) {
            push(u, {0.0});
            push(q, {0.0});
            push(ends_u, {0.0, 0.0});
            push(ends_q, {0.0, 0.0});
        }
        for (size_t e = 0; e < ne; ++e) {
            const NodeResult& a = r.nodes[static_cast<size_t>(r.elements[e].first)];
            const NodeResult& b = r.nodes[static_cast<size_t>(r.elements[e].second)];
            push(u, {0.5 * (a.u + b.u)});
            push(q, {0.5 * (a.q_post + b.q)});
            push(ends_u, {a.u, b.u});
            push(ends_q, {a.q_post, b.q});
        }
        cell_data = {u, q, ends_u, ends_q};
    } else {
        Array u{"u", 1, {}}, q{"q", 1, {}};
        for (size_t p = 0; p < ni; ++p) {
            push(u, {0.0});
            push(q, {0.0});
        }
        for (const NodeResult& n : r.nodes) {
            push(u, {n.u});
            push(q, {n.q});
        }
        cell_data = {u, q};
    }
    cell_data.push_back(number);
    cell_data.push_back(boundary);
    o += elas ? "<CellData Vectors=\"traction\">\n" : "<CellData Scalars=\"q\">\n";
    for (const Array& a : cell_data) o += data_array(a);
    o += "</CellData>\n";
    o += "</Piece>\n</PolyData>\n</VTKFile>\n";
    return o;
}

}  // namespace bem_plot
