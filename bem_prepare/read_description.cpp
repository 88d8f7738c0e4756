// The description's tables, key by key (see bem_prepare/README.md).
#include "bem_prepare/read_description.hpp"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string_view>
#include <vector>

#include "bem_prepare/expression.hpp"
#include "bem_prepare/piece_name.hpp"
#include "bem_prepare/toml_values.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

constexpr double kDegree = std::numbers::pi / 180.0;

bool has(const toml::table& t, std::string_view key) { return t.contains(key); }

// Exactly one of two keys, or a refusal naming both.
Refusal one_of(const toml::table& t, std::string_view a, std::string_view b, const std::string& where) {
    if (has(t, a) && has(t, b))
        return cli::refuse(line_of(*t.get(b)), "%s gives both \"%s\" and \"%s\"; give one", where.c_str(),
                           std::string(a).c_str(), std::string(b).c_str());
    if (!has(t, a) && !has(t, b))
        return cli::refuse(line_of(t), "%s needs \"%s\" or \"%s\"", where.c_str(), std::string(a).c_str(),
                           std::string(b).c_str());
    return cli::accepted();
}

// One expression under key a (code 0) or key b (code 1).
Refusal read_either(const toml::table& t, std::string_view a, std::string_view b, const std::string& where, int& code,
                    Expression& e) {
    if (Refusal r = one_of(t, a, b, where); r.refused) return r;
    code = has(t, b) ? 1 : 0;
    const std::string_view key = code == 1 ? b : a;
    if (Refusal r = read_expression(t, key, "\"" + std::string(key) + "\" of " + where, e); r.refused) return r;
    return check_expression(e);
}

Refusal read_stress(const toml::table& t, const std::string& where, PieceConditions& c) {
    const toml::node* node = t.get("stress");
    const toml::table* s = node->as_table();
    if (s == nullptr)
        return cli::refuse(line_of(*node), "expected the stress of %s, a table { sxx, syy, sxy }", where.c_str());
    if (Refusal r = check_keys(*s, {"sxx", "syy", "sxy"}, "the stress of " + where); r.refused) return r;
    c.from_stress = true;
    c.first_code = c.second_code = 1;
    Expression* parts[] = {&c.sxx, &c.syy, &c.sxy};
    const char* keys[] = {"sxx", "syy", "sxy"};
    for (int k = 0; k < 3; ++k) {
        *parts[k] = Expression{"0", std::string("stress.") + keys[k], line_of(*node)};
        if (Refusal r = read_expression(*s, keys[k], std::string("stress.") + keys[k] + " of " + where, *parts[k]);
            r.refused)
            return r;
        parts[k]->key = std::string("stress.") + keys[k];
        if (Refusal r = check_expression(*parts[k]); r.refused) return r;
    }
    return cli::accepted();
}

// The condition keys of `program` on a piece or a gmsh curve.
Refusal read_conditions(const toml::table& t, Program program, const std::string& where, PieceConditions& c) {
    if (!problem_files::elastic(program)) return read_either(t, "u", "q", where, c.first_code, c.first);
    if (has(t, "stress")) {
        for (const char* k : {"ux", "uy", "tx", "ty"})
            if (has(t, k))
                return cli::refuse(line_of(*t.get(k)),
                                   "%s gives both \"stress\" and \"%s\"; the stress sets both tractions", where.c_str(),
                                   k);
        return read_stress(t, where, c);
    }
    if (Refusal r = read_either(t, "ux", "tx", where, c.first_code, c.first); r.refused) return r;
    return read_either(t, "uy", "ty", where, c.second_code, c.second);
}

Refusal read_counts(const toml::table& t, const std::string& where, Piece& p) {
    if (Refusal r = one_of(t, "elements", "element_length", where); r.refused) return r;
    if (Refusal r = read_count(t, "elements", "the element count of " + where, 1, p.elements); r.refused) return r;
    if (Refusal r = read_number(t, "element_length", "the element length of " + where, p.element_length); r.refused)
        return r;
    if (has(t, "element_length") && !(p.element_length > 0.0))
        return cli::refuse(line_of(*t.get("element_length")), "expected the element length of %s, a positive number",
                           where.c_str());
    std::string grade;
    if (Refusal r = read_text(t, "grade", "the grading of " + where, grade); r.refused) return r;
    if (has(t, "grade")) {
        if (grade == "start")
            p.grading = Grading::start;
        else if (grade == "end")
            p.grading = Grading::end;
        else if (grade == "both")
            p.grading = Grading::both;
        else
            return cli::refuse(line_of(*t.get("grade")),
                               "expected the grading of %s, \"start\", \"end\" or \"both\", found \"%s\"",
                               where.c_str(), grade.c_str());
    }
    if (Refusal r = read_number(t, "ratio", "the grading ratio of " + where, p.ratio); r.refused) return r;
    if (has(t, "ratio") && !has(t, "grade"))
        return cli::refuse(line_of(*t.get("ratio")), "%s gives a grading ratio but no \"grade\" (start, end or both)",
                           where.c_str());
    if (!(p.ratio >= 1.0))
        return cli::refuse(line_of(*t.get("ratio")), "expected the grading ratio of %s, a number of at least 1",
                           where.c_str());
    return cli::accepted();
}

// The condition keys of the elastic program, or of the potential ones.
bool condition_key(std::string_view k, bool elastic) {
    for (const char* a : {"u", "q"})
        if (!elastic && k == a) return true;
    for (const char* a : {"ux", "uy", "tx", "ty", "stress"})
        if (elastic && k == a) return true;
    return false;
}

// Keys that every piece may have, besides those of its kind.
bool common_piece_key(std::string_view k, Program program) {
    for (const char* a : {"type", "elements", "element_length", "grade", "ratio"})
        if (k == a) return true;
    return condition_key(k, problem_files::elastic(program));
}

// A condition key that the other kind of program takes (u on an elastic2d
// piece, tx on a potential one).
bool condition_of_other_program(std::string_view k, Program program) {
    return condition_key(k, !problem_files::elastic(program));
}

Refusal read_piece(const toml::table& t, Program program, Piece& p) {
    const std::string where = piece_name(p);
    p.line = line_of(t);
    std::string type;
    if (!has(t, "type")) return missing(t, "type", where + " (line, arc, circle or polygon)");
    if (Refusal r = read_text(t, "type", "the type of " + where, type); r.refused) return r;
    std::vector<std::string_view> own;
    if (type == "line") {
        p.kind = PieceKind::line;
        own = {"from", "to"};
    } else if (type == "arc") {
        p.kind = PieceKind::arc;
        if (has(t, "through"))
            own = {"from", "through", "to"};
        else
            own = {"centre", "radius", "start", "end"};
    } else if (type == "circle") {
        p.kind = PieceKind::circle;
        own = {"centre", "radius"};
    } else if (type == "polygon") {
        p.kind = PieceKind::polygon;
        own = {"corners"};
    } else {
        return cli::refuse(line_of(*t.get("type")),
                           "expected the type of %s, \"line\", \"arc\", \"circle\" or \"polygon\", found \"%s\"",
                           where.c_str(), type.c_str());
    }
    for (const auto& [key, value] : t) {
        if (condition_of_other_program(key.str(), program))
            return cli::refuse(static_cast<int>(key.source().begin.line), "%s gives \"%s\", but %s takes %s",
                               where.c_str(), std::string(key.str()).c_str(), problem_files::program_name(program),
                               problem_files::elastic(program) ? "ux or tx, uy or ty, or stress" : "u or q");
        bool known = common_piece_key(key.str(), program);
        for (std::string_view k : own) known = known || key.str() == k;
        if (!known)
            return cli::refuse(
                static_cast<int>(key.source().begin.line), "unknown key \"%s\" in %s (a %s%s)",
                std::string(key.str()).c_str(), where.c_str(), type.c_str(),
                p.kind == PieceKind::arc ? " by centre, radius, start and end, or by from, through and to" : "");
    }
    for (std::string_view k : own)
        if (!has(t, k)) return missing(t, k, where + " (a " + type + ")");
    if (Refusal r = read_point(t, "from", "the start of " + where, p.from); r.refused) return r;
    if (Refusal r = read_point(t, "to", "the end of " + where, p.to); r.refused) return r;
    if (Refusal r = read_point(t, "through", "the middle point of " + where, p.through); r.refused) return r;
    if (Refusal r = read_point(t, "centre", "the centre of " + where, p.centre); r.refused) return r;
    if (Refusal r = read_number(t, "radius", "the radius of " + where, p.radius); r.refused) return r;
    if (has(t, "radius") && !(p.radius > 0.0))
        return cli::refuse(line_of(*t.get("radius")), "expected the radius of %s, a positive number", where.c_str());
    if (Refusal r = read_number(t, "start", "the start angle of " + where + " (degrees)", p.start_angle); r.refused)
        return r;
    if (Refusal r = read_number(t, "end", "the end angle of " + where + " (degrees)", p.end_angle); r.refused) return r;
    p.start_angle *= kDegree;
    p.end_angle *= kDegree;
    if (p.kind == PieceKind::arc && !has(t, "through") && p.start_angle == p.end_angle)
        return cli::refuse(p.line, "%s has the same start and end angle", where.c_str());
    if (Refusal r = read_points(t, "corners", "the corners of " + where, p.corners); r.refused) return r;
    if (p.kind == PieceKind::polygon && p.corners.size() < 3)
        return cli::refuse(line_of(*t.get("corners")), "%s needs at least 3 corners", where.c_str());
    if (Refusal r = read_counts(t, where, p); r.refused) return r;
    return read_conditions(t, program, where, p.conditions);
}

Refusal read_boundaries(const toml::node& node, Program program, Description& d) {
    const toml::array* list = node.as_array();
    if (list == nullptr || !list->is_array_of_tables())
        return cli::refuse(line_of(node), "expected [[boundary]] tables");
    int b = 0;
    for (const toml::node& item : *list) {
        const toml::table& t = *item.as_table();
        ++b;
        BoundaryDescription boundary;
        boundary.line = line_of(t);
        const std::string where = "boundary " + std::to_string(b);
        if (Refusal r = check_keys(t, {"piece"}, where); r.refused) return r;
        const toml::array* pieces = t.contains("piece") ? t.get("piece")->as_array() : nullptr;
        if (pieces == nullptr || !pieces->is_array_of_tables() || pieces->empty())
            return cli::refuse(boundary.line, "%s needs [[boundary.piece]] tables", where.c_str());
        int k = 0;
        for (const toml::node& piece : *pieces) {
            Piece p;
            p.boundary = b;
            p.index = ++k;
            if (Refusal r = read_piece(*piece.as_table(), program, p); r.refused) return r;
            boundary.pieces.push_back(p);
        }
        d.boundaries.push_back(boundary);
    }
    return cli::accepted();
}

Refusal read_curves(const toml::node& node, Program program, Description& d) {
    const toml::table* curves = node.as_table();
    if (curves == nullptr) return cli::refuse(line_of(node), "expected [curve.NAME] tables, one per physical curve");
    for (const auto& [key, value] : *curves) {
        Piece p;
        p.kind = PieceKind::curve;
        p.name = std::string(key.str());
        const std::string where = piece_name(p);
        const toml::table* t = value.as_table();
        if (t == nullptr) return cli::refuse(line_of(value), "expected the table of %s", where.c_str());
        p.line = line_of(*t);
        for (const auto& [k, v] : *t) {
            if (k.str() != "elements" && !common_piece_key(k.str(), program))
                return cli::refuse(static_cast<int>(k.source().begin.line), "unknown key \"%s\" in %s",
                                   std::string(k.str()).c_str(), where.c_str());
            if (k.str() == "type" || k.str() == "element_length" || k.str() == "grade" || k.str() == "ratio")
                return cli::refuse(static_cast<int>(k.source().begin.line),
                                   "the key \"%s\" does not apply to %s: its shape and sizes come from the gmsh file",
                                   std::string(k.str()).c_str(), where.c_str());
        }
        if (Refusal r = read_count(*t, "elements", "the element count of " + where, 1, p.elements); r.refused) return r;
        if (Refusal r = read_conditions(*t, program, where, p.conditions); r.refused) return r;
        d.curves.push_back(p);
    }
    return cli::accepted();
}

// A table, or an array of tables, under `key`: each is given to `read`.
template <typename Read>
Refusal each_table(const toml::table& t, std::string_view key, Read read) {
    const toml::node* node = t.get(key);
    if (node == nullptr) return cli::accepted();
    if (const toml::table* one = node->as_table()) return read(*one);
    const toml::array* list = node->as_array();
    if (list == nullptr || !list->is_array_of_tables())
        return cli::refuse(line_of(*node), "expected a table or tables under \"interior.%s\"",
                           std::string(key).c_str());
    for (const toml::node& item : *list)
        if (Refusal r = read(*item.as_table()); r.refused) return r;
    return cli::accepted();
}

Refusal read_interior(const toml::node& node, InteriorDescription& in) {
    const toml::table* t = node.as_table();
    if (t == nullptr) return cli::refuse(line_of(node), "expected the [interior] table");
    in.line = line_of(*t);
    if (Refusal r = check_keys(*t, {"margin", "points", "line", "grid"}, "[interior]"); r.refused) return r;
    if (Refusal r = read_number(*t, "margin", "the margin of the interior points", in.margin); r.refused) return r;
    if (in.margin < 0.0) return cli::refuse(line_of(*t->get("margin")), "expected the margin, a number of at least 0");
    if (Refusal r = read_points(*t, "points", "the interior points", in.points); r.refused) return r;
    if (t->contains("points")) in.points_line = line_of(*t->get("points"));
    Refusal r = each_table(*t, "line", [&](const toml::table& l) {
        InteriorLine line;
        line.line = line_of(l);
        if (Refusal e = check_keys(l, {"from", "to", "count"}, "an interior line"); e.refused) return e;
        for (const char* k : {"from", "to", "count"})
            if (!l.contains(k)) return missing(l, k, "an interior line");
        if (Refusal e = read_point(l, "from", "the start of the interior line", line.from); e.refused) return e;
        if (Refusal e = read_point(l, "to", "the end of the interior line", line.to); e.refused) return e;
        if (Refusal e = read_count(l, "count", "the point count of the interior line", 1, line.count); e.refused)
            return e;
        in.lines.push_back(line);
        return cli::accepted();
    });
    if (r.refused) return r;
    return each_table(*t, "grid", [&](const toml::table& g) {
        InteriorGrid grid;
        grid.line = line_of(g);
        if (Refusal e = check_keys(g, {"from", "to", "nx", "ny"}, "an interior grid"); e.refused) return e;
        for (const char* k : {"from", "to", "nx", "ny"})
            if (!g.contains(k)) return missing(g, k, "an interior grid");
        if (Refusal e = read_point(g, "from", "a corner of the interior grid", grid.from); e.refused) return e;
        if (Refusal e = read_point(g, "to", "a corner of the interior grid", grid.to); e.refused) return e;
        if (Refusal e = read_count(g, "nx", "the points across the interior grid", 1, grid.nx); e.refused) return e;
        if (Refusal e = read_count(g, "ny", "the points up the interior grid", 1, grid.ny); e.refused) return e;
        in.grids.push_back(grid);
        return cli::accepted();
    });
}

Refusal read_program(const toml::table& t, Description& d) {
    if (!t.contains("program"))
        return cli::refuse(1, "the description needs \"program\" (pot_const, pot_multi, pot_linear or elastic2d)");
    std::string name;
    if (Refusal r = read_text(t, "program", "the program", name); r.refused) return r;
    d.program_line = line_of(*t.get("program"));
    for (Program p : {Program::pot_const, Program::pot_multi, Program::pot_linear, Program::elastic2d}) {
        if (name == problem_files::program_name(p)) {
            d.program = p;
            return cli::accepted();
        }
    }
    return cli::refuse(d.program_line,
                       "expected the program, pot_const, pot_multi, pot_linear or elastic2d, found \"%s\"",
                       name.c_str());
}

Refusal read_material(const toml::table& t, Description& d) {
    const bool elastic = problem_files::elastic(d.program);
    const toml::node* node = t.get("material");
    if (!elastic) {
        if (node != nullptr)
            return cli::refuse(line_of(*node), "%s takes no [material]; only elastic2d does",
                               problem_files::program_name(d.program));
        return cli::accepted();
    }
    if (node == nullptr || !node->is_table())
        return cli::refuse(d.program_line, "elastic2d needs a [material] table with shear_modulus and poisson");
    const toml::table& m = *node->as_table();
    if (Refusal r = check_keys(m, {"shear_modulus", "poisson"}, "[material]"); r.refused) return r;
    for (const char* k : {"shear_modulus", "poisson"})
        if (!m.contains(k)) return missing(m, k, "[material]");
    if (Refusal r = read_number(m, "shear_modulus", "the shear modulus", d.shear_modulus); r.refused) return r;
    if (Refusal r = read_number(m, "poisson", "Poisson's ratio", d.poisson); r.refused) return r;
    if (!(d.shear_modulus > 0.0))
        return cli::refuse(line_of(*m.get("shear_modulus")), "expected the shear modulus, a positive number, found %g",
                           d.shear_modulus);
    if (!(d.poisson > -1.0 && d.poisson <= 0.5))
        return cli::refuse(line_of(*m.get("poisson")),
                           "expected Poisson's ratio, a number above -1 and at most 0.5, found %g", d.poisson);
    return cli::accepted();
}

}  // namespace

cli::Refusal read_description(const std::string& text, const std::string& source_name, const std::string& folder,
                              Description& d) {
    toml::table t;
    try {
        t = toml::parse(text, source_name);
    } catch (const toml::parse_error& e) {
        return cli::refuse(static_cast<int>(e.source().begin.line), "%s", std::string(e.description()).c_str());
    }
    if (Refusal r = check_keys(t,
                               {"program", "title", "exterior", "neighbour_ratio", "material", "boundary", "geometry",
                                "curve", "interior"},
                               "the description");
        r.refused)
        return r;
    if (Refusal r = read_program(t, d); r.refused) return r;
    if (Refusal r = read_text(t, "title", "the title", d.title); r.refused) return r;
    if (d.title.find_first_of("\r\n") != std::string::npos || d.title.size() > 99)
        return cli::refuse(line_of(*t.get("title")), "expected the title, one line of at most 99 characters");
    if (Refusal r = read_flag(t, "exterior", "the exterior flag", d.exterior); r.refused) return r;
    if (Refusal r = read_number(t, "neighbour_ratio", "the neighbour ratio", d.neighbour_ratio); r.refused) return r;
    if (!(d.neighbour_ratio >= 2.0))
        return cli::refuse(line_of(*t.get("neighbour_ratio")),
                           "expected the neighbour ratio, a number of at least 2 (2 unless loosened)");
    if (Refusal r = read_material(t, d); r.refused) return r;

    const bool boundaries = t.contains("boundary"), geometry = t.contains("geometry");
    if (boundaries && geometry)
        return cli::refuse(line_of(*t.get("geometry")),
                           "the description gives both [[boundary]] tables and a geometry file; give one");
    if (!boundaries && !geometry)
        return cli::refuse(d.program_line,
                           "the description needs [[boundary]] tables or a geometry file (geometry = \"NAME.geo\")");
    if (t.contains("curve") && !geometry)
        return cli::refuse(line_of(*t.get("curve")), "[curve.NAME] tables go with a geometry file");
    if (boundaries) {
        if (Refusal r = read_boundaries(*t.get("boundary"), d.program, d); r.refused) return r;
    } else {
        if (Refusal r = read_text(t, "geometry", "the geometry file", d.geometry_file); r.refused) return r;
        d.geometry_line = line_of(*t.get("geometry"));
        const std::filesystem::path given(d.geometry_file);
        d.geometry_path = given.is_absolute() ? given.string() : (std::filesystem::path(folder) / given).string();
        if (!t.contains("curve"))
            return cli::refuse(d.geometry_line, "a geometry file needs a [curve.NAME] table for each physical curve");
        if (Refusal r = read_curves(*t.get("curve"), d.program, d); r.refused) return r;
    }
    if (t.contains("interior"))
        if (Refusal r = read_interior(*t.get("interior"), d.interior); r.refused) return r;
    return cli::accepted();
}

}  // namespace bem_prepare
