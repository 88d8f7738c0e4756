/*
 * Has gmsh open the file, meshes its curves if asked, and appends the result to the reply as text
 * records: groups with their members, curves, nodes, then line elements. Element counts requested
 * by group name are gathered while the groups are written and applied just before meshing. When
 * gmsh throws on opening or meshing, an error record ends the output, and records written earlier
 * stay in the reply.
 */
#include "bem_gmsh_reader/write_curves.hpp"

#include <gmsh.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bem_gmsh_reader {
namespace {

// The query may itself throw; that is swallowed so that an error record can still be written.
std::string last_gmsh_error() {
    std::string error;
    try {
        gmsh::logger::getLastError(error);
    } catch (...) {
    }
    // One line of text on the reply.
    for (char& c : error)
        if (c == '\n' || c == '\r') c = ' ';
    return error.empty() ? "gmsh could not read it" : error;
}

void record(std::string& reply, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Output beyond 159 characters is cut, newline included, so names, whose length is unbounded, are
// appended to the reply directly.
void record(std::string& reply, const char* format, ...) {
    char buf[160];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n > 0)
        reply.append(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}

}  // namespace

void write_curves(const std::string& file, bool mesh, const std::map<std::string, int>& counts, std::string& reply) {
    try {
        gmsh::open(file);
    } catch (...) {
        reply += "error open " + last_gmsh_error() + "\n";
        return;
    }
    gmsh::vectorpair groups;
    gmsh::model::getPhysicalGroups(groups, 1);
    std::map<int, int> count_of_curve;
    for (const auto& [dim, tag] : groups) {
        std::string name;
        gmsh::model::getPhysicalName(dim, tag, name);
        for (char& c : name)
            if (c == '\n' || c == '\r') c = ' ';
        record(reply, "group %d ", tag);
        reply += name + "\n";
        std::vector<int> curves;
        gmsh::model::getEntitiesForPhysicalGroup(dim, tag, curves);
        // A group without a name is looked up by its tag written as text, such as "7".
        const auto count = counts.find(name.empty() ? std::to_string(tag) : name);
        for (int c : curves) {
            record(reply, "member %d %d\n", tag, c);
            // A curve in several groups keeps the count of the last one that asked for a positive
            // number.
            if (count != counts.end() && count->second > 0) count_of_curve[c] = count->second;
        }
    }
    gmsh::vectorpair all;
    gmsh::model::getEntities(all, 1);
    for (const auto& [dim, tag] : all) record(reply, "curve %d\n", tag);
    if (mesh) {
        // gmsh wants points, not elements: 10 elements need 11 points, both ends included.
        for (const auto& [curve, n] : count_of_curve) gmsh::model::mesh::setTransfiniteCurve(curve, n + 1);
        try {
            gmsh::model::mesh::generate(1);
        } catch (...) {
            reply += "error mesh " + last_gmsh_error() + "\n";
            return;
        }
    }
    std::vector<std::size_t> tags;
    std::vector<double> coords, parametric;
    gmsh::model::mesh::getNodes(tags, coords, parametric, -1, -1, false, false);
    // Coordinates come as x, y, z triples; z is dropped.
    for (std::size_t k = 0; k < tags.size() && 3 * k + 1 < coords.size(); ++k)
        record(reply, "node %zu %.17g %.17g\n", tags[k], coords[3 * k], coords[3 * k + 1]);
    for (const auto& [dim, curve] : all) {
        std::vector<int> types;
        std::vector<std::vector<std::size_t>> element_tags, nodes;
        gmsh::model::mesh::getElements(types, element_tags, nodes, 1, curve);
        for (std::size_t t = 0; t < types.size(); ++t) {
            // Two-node lines; of a three-node line (type 8) the first two are its ends.
            const std::size_t per = types[t] == 1 ? 2 : types[t] == 8 ? 3 : 0;
            // Other element types still get one record, with 0 0 as end nodes.
            if (per == 0) {
                record(reply, "line %d %d 0 0\n", curve, types[t]);
                continue;
            }
            // For type 8 with nodes 4 5 6 5 7 8, the step of 3 yields the pairs 4 5 and 5 7.
            for (std::size_t k = 0; k + per <= nodes[t].size(); k += per)
                record(reply, "line %d %d %zu %zu\n", curve, types[t], nodes[t][k], nodes[t][k + 1]);
        }
    }
}

}  // namespace bem_gmsh_reader
