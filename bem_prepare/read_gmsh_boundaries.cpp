// gmsh's own API reads and meshes the file; the chaining is done here.
#include "bem_prepare/read_gmsh_boundaries.hpp"

#include <gmsh.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bem_prepare {
namespace {

using cli::Refusal;

struct Segment {
    std::size_t a = 0, b = 0;  // node tags
    int piece = 0;
};

std::string last_gmsh_error() {
    std::string error;
    try {
        gmsh::logger::getLastError(error);
    } catch (...) {
    }
    return error.empty() ? "gmsh could not read it" : error;
}

// Which piece (physical curve table) each curve entity belongs to.
Refusal curve_pieces(const Description& d, std::map<int, int>& piece_of_curve) {
    const char* file = d.geometry_file.c_str();
    gmsh::vectorpair groups;
    gmsh::model::getPhysicalGroups(groups, 1);
    std::vector<bool> used(d.curves.size(), false);
    for (const auto& [dim, tag] : groups) {
        std::string name;
        gmsh::model::getPhysicalName(dim, tag, name);
        if (name.empty()) name = std::to_string(tag);
        int piece = -1;
        for (std::size_t k = 0; k < d.curves.size(); ++k)
            if (d.curves[k].name == name) piece = static_cast<int>(k);
        if (piece < 0)
            return cli::refuse(d.geometry_line, "the physical curve \"%s\" of %s has no [curve.%s] table", name.c_str(),
                               file, name.c_str());
        used[static_cast<std::size_t>(piece)] = true;
        std::vector<int> curves;
        gmsh::model::getEntitiesForPhysicalGroup(dim, tag, curves);
        for (int c : curves) {
            if (piece_of_curve.count(c) != 0)
                return cli::refuse(d.geometry_line, "curve %d of %s belongs to two physical curves", c, file);
            piece_of_curve[c] = piece;
        }
    }
    for (std::size_t k = 0; k < d.curves.size(); ++k)
        if (!used[k])
            return cli::refuse(d.curves[k].line, "%s has no physical curve \"%s\"", file, d.curves[k].name.c_str());
    gmsh::vectorpair all;
    gmsh::model::getEntities(all, 1);
    for (const auto& [dim, tag] : all)
        if (piece_of_curve.count(tag) == 0)
            return cli::refuse(d.geometry_line,
                               "curve %d of %s belongs to no physical curve; name it, the name selects its condition",
                               tag, file);
    return cli::accepted();
}

Refusal read_segments(const Description& d, const std::map<int, int>& piece_of_curve, std::vector<Segment>& out) {
    for (const auto& [curve, piece] : piece_of_curve) {
        std::vector<int> types;
        std::vector<std::vector<std::size_t>> tags, nodes;
        gmsh::model::mesh::getElements(types, tags, nodes, 1, curve);
        for (std::size_t t = 0; t < types.size(); ++t) {
            // Two-node lines; of a three-node line (type 8) the first two are its ends.
            const std::size_t per = types[t] == 1 ? 2 : types[t] == 8 ? 3 : 0;
            if (per == 0)
                return cli::refuse(d.geometry_line, "curve %d of %s has elements of gmsh type %d, not lines", curve,
                                   d.geometry_file.c_str(), types[t]);
            for (std::size_t k = 0; k + per <= nodes[t].size(); k += per)
                out.push_back({nodes[t][k], nodes[t][k + 1], piece});
        }
    }
    if (out.empty()) return cli::refuse(d.geometry_line, "%s has no line elements", d.geometry_file.c_str());
    return cli::accepted();
}

// Closed loops of segments, each walked from its first unused segment.
Refusal chain_segments(const Description& d, const std::vector<Segment>& segments,
                       const std::map<std::size_t, Point>& node_at, Layout& layout) {
    std::map<std::size_t, std::vector<std::size_t>> at_node;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        at_node[segments[s].a].push_back(s);
        at_node[segments[s].b].push_back(s);
    }
    for (const auto& [node, list] : at_node) {
        if (list.size() != 2) {
            const Point p = node_at.at(node);
            return cli::refuse(d.geometry_line,
                               "the curves of %s do not close into boundaries: %zu line elements meet at (%.6g, %.6g)",
                               d.geometry_file.c_str(), list.size(), p.x, p.y);
        }
    }
    std::vector<bool> used(segments.size(), false);
    for (std::size_t first = 0; first < segments.size(); ++first) {
        if (used[first]) continue;
        Chain chain;
        chain.line = d.geometry_line;
        chain.boundary = static_cast<int>(layout.chains.size()) + 1;
        std::size_t s = first, from = segments[first].a;
        while (!used[s]) {
            used[s] = true;
            const std::size_t to = segments[s].a == from ? segments[s].b : segments[s].a;
            chain.elements.push_back({node_at.at(from), node_at.at(to), segments[s].piece});
            const std::vector<std::size_t>& next = at_node[to];
            s = next[0] == s ? next[1] : next[0];
            from = to;
        }
        layout.chains.push_back(chain);
    }
    return cli::accepted();
}

Refusal read_model(const Description& d, Layout& layout) {
    const bool mesh_file = std::filesystem::path(d.geometry_path).extension() == ".msh";
    try {
        gmsh::open(d.geometry_path);
    } catch (...) {
        return cli::refuse(d.geometry_line, "cannot read the geometry file \"%s\": %s", d.geometry_file.c_str(),
                           last_gmsh_error().c_str());
    }
    std::map<int, int> piece_of_curve;
    if (Refusal r = curve_pieces(d, piece_of_curve); r.refused) return r;
    if (!mesh_file) {
        for (const auto& [curve, piece] : piece_of_curve) {
            const int n = d.curves[static_cast<std::size_t>(piece)].elements;
            if (n > 0) gmsh::model::mesh::setTransfiniteCurve(curve, n + 1);
        }
        try {
            gmsh::model::mesh::generate(1);
        } catch (...) {
            return cli::refuse(d.geometry_line, "gmsh could not mesh the curves of \"%s\": %s", d.geometry_file.c_str(),
                               last_gmsh_error().c_str());
        }
    } else {
        for (const Piece& p : d.curves)
            if (p.elements > 0)
                return cli::refuse(p.line, "%s is a mesh: its elements are given, %s takes no element count",
                                   d.geometry_file.c_str(), ("curve \"" + p.name + "\"").c_str());
    }
    std::vector<std::size_t> tags;
    std::vector<double> coords, parametric;
    gmsh::model::mesh::getNodes(tags, coords, parametric, -1, -1, false, false);
    std::map<std::size_t, Point> node_at;
    for (std::size_t k = 0; k < tags.size(); ++k) node_at[tags[k]] = {coords[3 * k], coords[3 * k + 1]};
    std::vector<Segment> segments;
    if (Refusal r = read_segments(d, piece_of_curve, segments); r.refused) return r;
    layout.pieces = d.curves;
    return chain_segments(d, segments, node_at, layout);
}

}  // namespace

cli::Refusal read_gmsh_boundaries(const Description& d, Layout& layout) {
    if (!std::filesystem::is_regular_file(d.geometry_path))
        return cli::refuse(d.geometry_line, "cannot open the geometry file \"%s\"", d.geometry_file.c_str());
    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    Refusal r;
    try {
        r = read_model(d, layout);
    } catch (...) {
        r = cli::refuse(d.geometry_line, "cannot read the geometry file \"%s\": %s", d.geometry_file.c_str(),
                        last_gmsh_error().c_str());
    }
    gmsh::finalize();
    return r;
}

}  // namespace bem_prepare
