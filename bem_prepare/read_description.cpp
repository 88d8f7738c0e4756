// The description's tables, key by key (see bem_prepare/README.md).
#include "bem_prepare/read_description.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "bem_prepare/expression.hpp"
#include "bem_prepare/piece_name.hpp"
#include "bem_prepare/toml_values.hpp"
#include "problem_files/plane_stress.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

// Arc angles are written in degrees and kept in radians; read_piece multiplies by this, so 90
// becomes pi / 2.
constexpr double kDegree = std::numbers::pi / 180.0;

// The sides of a rectangle, from its lower left corner anticlockwise.
const char* const kRectangleSides[] = {"bottom", "right", "top", "left"};

bool has(const toml::table& t, std::string_view key) { return t.contains(key); }

int key_line(const toml::key& key, const toml::node& value) {
    return key.source().begin.line > 0 ? static_cast<int>(key.source().begin.line) : line_of(value);
}

// The named conditions of [conditions], by name.
using NamedConditions = std::map<std::string, PieceConditions, std::less<>>;

// Exactly one of two keys, or a refusal naming both.
Refusal one_of(const toml::table& t, std::string_view a, std::string_view b, const std::string& where) {
    // With both keys present the refusal points at the second one named, not at the table, so that
    // the reader lands on a key that can be removed.
    if (has(t, a) && has(t, b))
        return cli::refuse(line_of(*t.get(b)), "%s gives both \"%s\" and \"%s\"; give one", where.c_str(),
                           std::string(a).c_str(), std::string(b).c_str());
    // With neither key there is no key line to give, so the line of the table is used.
    if (!has(t, a) && !has(t, b))
        return cli::refuse(line_of(t), "%s needs \"%s\" or \"%s\"", where.c_str(), std::string(a).c_str(),
                           std::string(b).c_str());
    return cli::accepted();
}

// One expression under key a (code 0) or key b (code 1).
Refusal read_either(const toml::table& t, std::string_view a, std::string_view b, const std::string& where,
                    const Parameters& parameters, int& code, Expression& e) {
    // After one_of exactly one key is present, so the absence of `b` is enough to choose `a`.
    if (Refusal r = one_of(t, a, b, where); r.refused) return r;
    code = has(t, b) ? 1 : 0;
    const std::string_view key = code == 1 ? b : a;
    if (Refusal r = read_expression(t, key, "\"" + std::string(key) + "\" of " + where, e); r.refused) return r;
    // The formula is parsed here so that a mistake is refused with its line now, not when an
    // element needs it. Only the parsing counts: the trial value, taken with x, y, nx and ny at 0,
    // is not judged.
    return check_expression(e, parameters);
}

// The caller must have seen that the key "stress" is present, since its node is used without a
// test for null.
Refusal read_stress(const toml::table& t, const std::string& where, const Parameters& parameters, PieceConditions& c) {
    const toml::node* node = t.get("stress");
    const toml::table* s = node->as_table();
    if (s == nullptr)
        return cli::refuse(line_of(*node), "expected the stress of %s, a table { sxx, syy, sxy }", where.c_str());
    if (Refusal r = check_keys(*s, {"sxx", "syy", "sxy"}, "the stress of " + where); r.refused) return r;
    c.from_stress = true;
    // Code 1 is what tx and ty give in read_conditions, so a stress counts as a traction in both
    // directions.
    c.first_code = c.second_code = 1;
    Expression* parts[] = {&c.sxx, &c.syy, &c.sxy};
    const char* keys[] = {"sxx", "syy", "sxy"};
    // Each part starts as the formula "0", so a table with only sxx stands for a stress whose syy
    // and sxy are zero.
    for (int k = 0; k < 3; ++k) {
        *parts[k] = Expression{"0", std::string("stress.") + keys[k], line_of(*node)};
        if (Refusal r = read_expression(*s, keys[k], std::string("stress.") + keys[k] + " of " + where, *parts[k]);
            r.refused)
            return r;
        // The key is set again after the reading, so that a refusal by check_expression speaks of
        // "stress.sxx" and not of a bare "sxx".
        parts[k]->key = std::string("stress.") + keys[k];
        if (Refusal r = check_expression(*parts[k], parameters); r.refused) return r;
    }
    return cli::accepted();
}

// The condition keys of the elastic program, or of the potential ones.
bool condition_key(std::string_view k, bool elastic) {
    // The two sets do not overlap, so a key belongs to one kind of program at most. The key
    // "condition" is in neither set, and callers that allow it test for it themselves.
    for (const char* a : {"u", "q"})
        if (!elastic && k == a) return true;
    for (const char* a : {"ux", "uy", "tx", "ty", "stress"})
        if (elastic && k == a) return true;
    return false;
}

// This looks only at which keys are there, not at whether they are complete or valid. It tells
// read_sides whether a side has conditions of its own, and read_piece whether the piece still has
// to give some.
bool gives_conditions(const toml::table& t, Program program) {
    for (const auto& [key, value] : t)
        if (condition_key(key.str(), problem_files::elastic(program)) || key.str() == "condition") return true;
    return false;
}

// The condition keys of `program` in a table (a piece, a side, a gmsh curve,
// a named condition), or `condition = "NAME"` naming one of [conditions].
Refusal read_conditions(const toml::table& t, Program program, const std::string& where, const Parameters& parameters,
                        const NamedConditions& named, PieceConditions& c) {
    // A named condition replaces the whole set, so a condition key beside it is refused instead of
    // being merged or ignored.
    if (const toml::node* n = t.get("condition")) {
        for (const auto& [key, value] : t)
            if (condition_key(key.str(), problem_files::elastic(program)))
                return cli::refuse(key_line(key, value),
                                   "%s gives both \"condition\" and \"%s\"; the named condition sets it", where.c_str(),
                                   std::string(key.str()).c_str());
        std::string name;
        if (Refusal r = read_text(t, "condition", "the condition of " + where, name); r.refused) return r;
        // The map is filled before pieces and curves are read, so the place of [conditions] in the
        // text does not matter.
        const auto found = named.find(name);
        if (found == named.end())
            return cli::refuse(line_of(*n), "%s names the condition \"%s\", which [conditions] does not define",
                               where.c_str(), shortened(name, 60).c_str());
        // The condition is copied, name included, so the piece does not depend on the map, which
        // is local to read_description.
        c = found->second;
        return cli::accepted();
    }
    // A potential problem has one condition per place, so only the first code and expression are
    // read and the second pair is left alone.
    if (!problem_files::elastic(program)) return read_either(t, "u", "q", where, parameters, c.first_code, c.first);
    // A stress is handled before the separate directions, because the calls below would refuse the
    // table for lacking ux or tx.
    if (has(t, "stress")) {
        for (const char* k : {"ux", "uy", "tx", "ty"})
            if (has(t, k))
                return cli::refuse(line_of(*t.get(k)),
                                   "%s gives both \"stress\" and \"%s\"; the stress sets both tractions", where.c_str(),
                                   k);
        return read_stress(t, where, parameters, c);
    }
    // The two directions are chosen independently, so ux may go with ty: that gives a first code
    // of 0 and a second code of 1.
    if (Refusal r = read_either(t, "ux", "tx", where, parameters, c.first_code, c.first); r.refused) return r;
    return read_either(t, "uy", "ty", where, parameters, c.second_code, c.second);
}

// `grading` and `ratio` come in with their defaults, and a table without the keys leaves them so.
Refusal read_grading(const toml::table& t, const std::string& where, const Parameters& parameters, Grading& grading,
                     double& ratio) {
    std::string grade;
    if (Refusal r = read_text(t, "grade", "the grading of " + where, grade); r.refused) return r;
    if (has(t, "grade")) {
        if (grade == "start")
            grading = Grading::start;
        else if (grade == "end")
            grading = Grading::end;
        else if (grade == "both")
            grading = Grading::both;
        else
            return cli::refuse(line_of(*t.get("grade")),
                               "expected the grading of %s, \"start\", \"end\" or \"both\", found \"%s\"",
                               where.c_str(), shortened(grade, 60).c_str());
    }
    if (Refusal r = read_number(t, "ratio", "the grading ratio of " + where, parameters, ratio); r.refused) return r;
    // A ratio alone would have no effect, as nothing says which end it applies to, so it is
    // refused.
    if (has(t, "ratio") && !has(t, "grade"))
        return cli::refuse(line_of(*t.get("ratio")), "%s gives a grading ratio but no \"grade\" (start, end or both)",
                           where.c_str());
    // The refusal takes its line from the key "ratio", so the default that stands when the key is
    // absent has to be at least 1.
    if (!(ratio >= 1.0))
        return cli::refuse(line_of(*t.get("ratio")), "expected the grading ratio of %s, a number of at least 1",
                           where.c_str());
    return cli::accepted();
}

Refusal read_sizes(const toml::table& t, const std::string& where, const Parameters& parameters, int& elements,
                   double& element_length) {
    // Exactly one of the two sizes is given; the other keeps its default, by which later stages
    // can tell which was meant.
    if (Refusal r = one_of(t, "elements", "element_length", where); r.refused) return r;
    if (Refusal r = read_count(t, "elements", "the element count of " + where, 1, parameters, elements); r.refused)
        return r;
    if (Refusal r = read_number(t, "element_length", "the element length of " + where, parameters, element_length);
        r.refused)
        return r;
    // The length is tested only if the key is there, since its default need not be positive. The
    // negated comparison refuses a NaN as well.
    if (has(t, "element_length") && !(element_length > 0.0))
        return cli::refuse(line_of(*t.get("element_length")), "expected the element length of %s, a positive number",
                           where.c_str());
    return cli::accepted();
}

// Keys that every piece may have, besides those of its kind.
bool common_piece_key(std::string_view k, Program program) {
    // This is the widest set. read_sides takes "type" out of it again, and read_curves refuses the
    // keys of shape and size with a message of their own.
    for (const char* a : {"type", "elements", "element_length", "grade", "ratio", "condition"})
        if (k == a) return true;
    return condition_key(k, problem_files::elastic(program));
}

// A condition key that the other kind of program takes (u on an elastic2d
// piece, tx on a potential one).
bool condition_of_other_program(std::string_view k, Program program) {
    // Callers ask this before they test for unknown keys, so that u on an elastic piece is
    // answered with the keys that do apply and not merely called unknown.
    return condition_key(k, !problem_files::elastic(program));
}

// The four corners of a rectangle, anticlockwise from the lower left.
Refusal rectangle_corners(const toml::table& t, const std::string& where, const Parameters& parameters, Piece& p) {
    Point a, b;
    // The presence of "centre" selects the form, the same test by which read_piece chose the
    // allowed keys; the two have to agree.
    if (has(t, "centre")) {
        Point size;
        if (Refusal r = read_point(t, "centre", "the centre of " + where, parameters, p.centre); r.refused) return r;
        if (Refusal r = read_point(t, "size", "the size of " + where, parameters, size); r.refused) return r;
        if (!(size.x > 0.0 && size.y > 0.0))
            return cli::refuse(line_of(*t.get("size")), "expected the size of %s, a width and a height above 0",
                               where.c_str());
        // A centre of (2, 1) with a size of (4, 2) gives the corners (0, 0) and (4, 2).
        a = {p.centre.x - size.x / 2.0, p.centre.y - size.y / 2.0};
        b = {p.centre.x + size.x / 2.0, p.centre.y + size.y / 2.0};
    } else {
        if (Refusal r = read_point(t, "from", "a corner of " + where, parameters, a); r.refused) return r;
        if (Refusal r = read_point(t, "to", "a corner of " + where, parameters, b); r.refused) return r;
        if (a.x == b.x || a.y == b.y)
            return cli::refuse(line_of(*t.get("to")), "%s: the corners from and to must differ in x and in y",
                               where.c_str());
    }
    // Sorting lets `from` and `to` be any two opposite corners: (3, 0) and (0, 2) give x from 0 to
    // 3 and y from 0 to 2.
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // This order fixes the side numbers: side k starts at corner k, so 1 is the bottom, 2 the
    // right, 3 the top and 4 the left, as in kRectangleSides. Changing one without the other would
    // move conditions to the wrong sides.
    p.corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // A positive size can still vanish in rounding: a width of 1 about a centre at x = 1e20 leaves
    // x0 equal to x1.
    if (!(x1 - x0 > 0.0 && y1 - y0 > 0.0))
        return cli::refuse(p.line, "%s has no area in double precision", where.c_str());
    return cli::accepted();
}

// [boundary.piece.side.KEY] tables: KEY a side number or a side's name.
Refusal read_sides(const toml::table& t, Program program, const std::string& where, const Parameters& parameters,
                   const NamedConditions& named, Piece& p) {
    // Each corner starts one side, so the corners must be in `p` before this is called.
    const std::size_t count = p.corners.size();
    if (const toml::node* n = t.get("side_names")) {
        const toml::array* list = n->as_array();
        // The list needs one entry per side, as names are matched to sides by position.
        if (list == nullptr || list->size() != count)
            return cli::refuse(line_of(*n), "expected the side names of %s, a list of %zu strings (one per side)",
                               where.c_str(), count);
        for (const toml::node& item : *list) {
            // value_exact takes strings only, so a number in the list is refused and not turned
            // into text.
            const auto name = item.value_exact<std::string>();
            if (!name)
                return cli::refuse(line_of(item), "expected the side names of %s, a list of %zu strings (one per side)",
                                   where.c_str(), count);
            if (Refusal r = check_name(*name, line_of(item), "a side name of " + where); r.refused) return r;
            p.side_names.push_back(*name);
        }
    } else if (p.kind == PieceKind::rectangle) {
        // The built-in names apply only when the piece gives none of its own; a list of names
        // replaces them, and "bottom" is then unknown unless it is listed. A polygon without a
        // list has numbers only.
        p.side_names.assign(std::begin(kRectangleSides), std::end(kRectangleSides));
    }
    const toml::node* node = t.get("side");
    if (node == nullptr) return cli::accepted();
    const toml::table* sides = node->as_table();
    if (sides == nullptr)
        return cli::refuse(line_of(*node), "expected [...side.N] or [...side.NAME] tables in %s", where.c_str());
    // For each side this holds the line of the table that set it, with 0 for a side not yet set.
    std::vector<int> given_at(count, 0);
    for (const auto& [key, value] : *sides) {
        const std::string name(key.str());
        const int line = key_line(key, value);
        if (Refusal r = check_name(name, line, "a side key of " + where); r.refused) return r;
        std::vector<int> chosen;
        // A key may be a number or a name, and a name shared by several sides selects them all:
        // with the names "wall", "wall", "inlet" the key "wall" selects sides 1 and 2.
        for (std::size_t k = 0; k < count; ++k)
            if (name == std::to_string(k + 1) || (k < p.side_names.size() && name == p.side_names[k]))
                chosen.push_back(static_cast<int>(k + 1));
        if (chosen.empty()) {
            std::string known = "1 to " + std::to_string(count);
            // The quotes are part of the search, so a name shared by two sides is listed once,
            // while "in" is still listed after "inlet".
            for (const std::string& s : p.side_names)
                if (!s.empty() && known.find("\"" + s + "\"") == std::string::npos) known += ", \"" + s + "\"";
            return cli::refuse(line, "%s has no side \"%s\" (its sides: %s)", where.c_str(),
                               shortened(name, 60).c_str(), shortened(known, 160).c_str());
        }
        const toml::table* s = value.as_table();
        if (s == nullptr)
            return cli::refuse(line, "expected the table of side \"%s\" of %s", name.c_str(), where.c_str());
        // The keys are checked once per table, before the loop that applies the table to each
        // selected side.
        for (const auto& [k, v] : *s) {
            const std::string_view ks = k.str();
            if (condition_of_other_program(ks, program))
                return cli::refuse(key_line(k, v), "side \"%s\" of %s gives \"%s\", but %s takes %s", name.c_str(),
                                   where.c_str(), std::string(ks).c_str(), problem_files::program_name(program),
                                   problem_files::elastic(program) ? "ux or tx, uy or ty, or stress" : "u or q");
            if (!common_piece_key(ks, program) || ks == "type")
                return cli::refuse(key_line(k, v), "unknown key \"%s\" in side \"%s\" of %s",
                                   shortened(std::string(ks), 60).c_str(), name.c_str(), where.c_str());
        }
        for (const int side : chosen) {
            // The copy has its side set only so that piece_name can name it; `p` itself goes on
            // standing for the whole piece.
            Piece named_side = p;
            named_side.side = side;
            const std::string side_where = piece_name(named_side);
            // Two different keys can mean the same side: in a rectangle, side.1 and side.bottom
            // both select side 1, and the second one read is refused with the line of the first.
            if (given_at[static_cast<std::size_t>(side - 1)] != 0)
                return cli::refuse(line, "%s is given twice (also on line %d)", side_where.c_str(),
                                   given_at[static_cast<std::size_t>(side - 1)]);
            given_at[static_cast<std::size_t>(side - 1)] = line;
            // The three flags record which groups of keys the table gave, so that a value left out
            // can be told from one that equals the default.
            SideDescription sd;
            sd.side = side;
            sd.line = line_of(*s);
            if (gives_conditions(*s, program)) {
                sd.has_conditions = true;
                if (Refusal r = read_conditions(*s, program, side_where, parameters, named, sd.conditions); r.refused)
                    return r;
            }
            // As in read_piece, a side that gives sizes gives exactly one of the two, which
            // read_sizes enforces.
            if (has(*s, "elements") || has(*s, "element_length")) {
                sd.has_counts = true;
                if (Refusal r = read_sizes(*s, side_where, parameters, sd.elements, sd.element_length); r.refused)
                    return r;
            }
            // A ratio alone also leads to read_grading, which then refuses it for lacking a
            // "grade" in the side's own table.
            if (has(*s, "grade") || has(*s, "ratio")) {
                sd.has_grading = true;
                if (Refusal r = read_grading(*s, side_where, parameters, sd.grading, sd.ratio); r.refused) return r;
            }
            // Sides are stored in the order of the table's keys, not by number, so users of the
            // list must go by `side` and not by position.
            p.sides.push_back(sd);
        }
    }
    return cli::accepted();
}

// The caller sets the boundary and the index first, as the name used in the refusals is made from
// them. The work goes from the type to the keys it allows, then to the values, the sides, and last
// to what the sides leave for the piece to give.
Refusal read_piece(const toml::table& t, Program program, const Parameters& parameters, const NamedConditions& named,
                   Piece& p) {
    const std::string where = piece_name(p);
    p.line = line_of(t);
    std::string type;
    if (!has(t, "type")) return missing(t, "type", where + " (line, arc, circle, polygon or rectangle)");
    if (Refusal r = read_text(t, "type", "the type of " + where, type); r.refused) return r;
    // These are the keys of the chosen form. They serve twice: as the additional keys allowed, and
    // as the ones that must be present.
    std::vector<std::string_view> own;
    if (type == "line") {
        p.kind = PieceKind::line;
        own = {"from", "to"};
    } else if (type == "arc") {
        p.kind = PieceKind::arc;
        // "through" selects the arc by three points. Mixing the forms is refused below, since
        // "centre" is then not among the allowed keys.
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
    } else if (type == "rectangle") {
        p.kind = PieceKind::rectangle;
        // Here too one key selects the form, so a rectangle with both "centre" and "from" is
        // refused for "from".
        if (has(t, "centre"))
            own = {"centre", "size"};
        else
            own = {"from", "to"};
    } else {
        return cli::refuse(line_of(*t.get("type")),
                           "expected the type of %s, \"line\", \"arc\", \"circle\", \"polygon\" or \"rectangle\", "
                           "found \"%s\"",
                           where.c_str(), shortened(type, 60).c_str());
    }
    const bool sided = p.kind == PieceKind::polygon || p.kind == PieceKind::rectangle;
    // All keys are checked before any value but the type is read, so a misspelt key is reported as
    // such and not as a missing one.
    for (const auto& [key, value] : t) {
        if (condition_of_other_program(key.str(), program))
            return cli::refuse(static_cast<int>(key.source().begin.line), "%s gives \"%s\", but %s takes %s",
                               where.c_str(), std::string(key.str()).c_str(), problem_files::program_name(program),
                               problem_files::elastic(program) ? "ux or tx, uy or ty, or stress" : "u or q");
        bool known =
            common_piece_key(key.str(), program) || (sided && (key.str() == "side" || key.str() == "side_names"));
        for (std::string_view k : own) known = known || key.str() == k;
        if (!known)
            return cli::refuse(static_cast<int>(key.source().begin.line), "unknown key \"%s\" in %s (a %s%s)",
                               shortened(std::string(key.str()), 60).c_str(), where.c_str(), type.c_str(),
                               p.kind == PieceKind::arc
                                   ? " by centre, radius, start and end, or by from, through and to"
                               : p.kind == PieceKind::rectangle ? " by the corners from and to, or by centre and size"
                                                                : "");
    }
    // Every key of the form is required, so the readings below can treat a key that is absent as
    // one that does not belong to the form.
    for (std::string_view k : own)
        if (!has(t, k)) return missing(t, k, where + " (a " + type + ")");
    // A rectangle is kept apart because its "from" and "to" are corners and not the ends of a
    // curve; they end up in `p.corners`.
    if (p.kind == PieceKind::rectangle) {
        if (Refusal r = rectangle_corners(t, where, parameters, p); r.refused) return r;
    } else {
        // These keys are tried for each remaining type; the ones that do not belong to it were
        // refused above and so are absent here.
        if (Refusal r = read_point(t, "from", "the start of " + where, parameters, p.from); r.refused) return r;
        if (Refusal r = read_point(t, "to", "the end of " + where, parameters, p.to); r.refused) return r;
        if (Refusal r = read_point(t, "through", "the middle point of " + where, parameters, p.through); r.refused)
            return r;
        if (Refusal r = read_point(t, "centre", "the centre of " + where, parameters, p.centre); r.refused) return r;
    }
    if (Refusal r = read_number(t, "radius", "the radius of " + where, parameters, p.radius); r.refused) return r;
    if (has(t, "radius") && !(p.radius > 0.0))
        return cli::refuse(line_of(*t.get("radius")), "expected the radius of %s, a positive number", where.c_str());
    if (Refusal r = read_number(t, "start", "the start angle of " + where + " (degrees)", parameters, p.start_angle);
        r.refused)
        return r;
    if (Refusal r = read_number(t, "end", "the end angle of " + where + " (degrees)", parameters, p.end_angle);
        r.refused)
        return r;
    // The conversion comes after both angles are read, and an angle not given stays 0 if that is
    // its default.
    p.start_angle *= kDegree;
    p.end_angle *= kDegree;
    // The angles are compared as written, without reducing whole turns, so 0 to 360 passes and 90
    // to 90 is refused. An arc through a point has no angles of its own and is left out.
    if (p.kind == PieceKind::arc && !has(t, "through") && p.start_angle == p.end_angle)
        return cli::refuse(p.line, "%s has the same start and end angle", where.c_str());
    // For a rectangle this key was refused above, so the corners made by rectangle_corners remain.
    if (Refusal r = read_points(t, "corners", "the corners of " + where, parameters, p.corners); r.refused) return r;
    if (p.kind == PieceKind::polygon && p.corners.size() < 3)
        return cli::refuse(line_of(*t.get("corners")), "%s needs at least 3 corners", where.c_str());
    // The sides come after the corners, which give their number, and before the sizes, which may
    // be left out if the sides provide them.
    if (sided)
        if (Refusal r = read_sides(t, program, where, parameters, named, p); r.refused) return r;
    // Sizes: on the piece, or on every side.
    bool every_side_sized = sided && !p.sides.empty();
    bool every_side_conditioned = every_side_sized;
    if (sided) {
        // One entry per corner and so per side; a side without a table stays false, which makes
        // the piece give the value for it.
        std::vector<bool> sized(p.corners.size(), false), conditioned(p.corners.size(), false);
        // read_sides has checked that the numbers lie between 1 and the count and occur once, so
        // each entry is set at most once.
        for (const SideDescription& s : p.sides) {
            sized[static_cast<std::size_t>(s.side - 1)] = s.has_counts;
            conditioned[static_cast<std::size_t>(s.side - 1)] = s.has_conditions;
        }
        every_side_sized = std::all_of(sized.begin(), sized.end(), [](bool b) { return b; });
        every_side_conditioned = std::all_of(conditioned.begin(), conditioned.end(), [](bool b) { return b; });
    }
    // Sizes are required unless every side has its own. If four sides of a rectangle give
    // "elements" the piece may omit it; if only three do, it may not. Sizes given on the piece are
    // read and checked in either case.
    if (!(every_side_sized && !has(t, "elements") && !has(t, "element_length")))
        if (Refusal r = read_sizes(t, where, parameters, p.elements, p.element_length); r.refused) return r;
    if (Refusal r = read_grading(t, where, parameters, p.grading, p.ratio); r.refused) return r;
    // The same rule for conditions, judged separately from the sizes: a piece may leave its
    // conditions to the sides and still give the element count. The flag records that `conditions`
    // was not filled.
    if (every_side_conditioned && !gives_conditions(t, program)) {
        p.has_conditions = false;
        return cli::accepted();
    }
    return read_conditions(t, program, where, parameters, named, p.conditions);
}

// The caller passes the same object as `description` and as `d`: the first is read for the program
// and the parameters, which must be set by now, and the second receives the boundaries.
Refusal read_boundaries(const toml::node& node, const Description& description, const NamedConditions& named,
                        Description& d) {
    const toml::array* list = node.as_array();
    // Once this has passed, each item is a table, so the loop can use as_table() without a test
    // for null.
    if (list == nullptr || !list->is_array_of_tables())
        return cli::refuse(line_of(node), "expected [[boundary]] tables");
    int b = 0;
    for (const toml::node& item : *list) {
        const toml::table& t = *item.as_table();
        // Boundaries are numbered from 1 in the order written, and messages use this number.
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
            // Both numbers are set before read_piece, which builds the name in its messages from
            // them.
            p.boundary = b;
            p.index = ++k;
            if (Refusal r = read_piece(*piece.as_table(), description.program, description.parameters, named, p);
                r.refused)
                return r;
            boundary.pieces.push_back(p);
        }
        d.boundaries.push_back(boundary);
    }
    return cli::accepted();
}

// Each physical curve becomes a Piece of kind `curve`, so it can share the condition keys and the
// messages of the drawn pieces. As in read_boundaries, the caller passes one object for both
// descriptions.
Refusal read_curves(const toml::node& node, const Description& description, const NamedConditions& named,
                    Description& d) {
    const toml::table* curves = node.as_table();
    if (curves == nullptr) return cli::refuse(line_of(node), "expected [curve.NAME] tables, one per physical curve");
    for (const auto& [key, value] : *curves) {
        Piece p;
        // The kind and the name come first, because piece_name takes its curve form from them.
        p.kind = PieceKind::curve;
        p.name = std::string(key.str());
        if (Refusal r = check_name(p.name, key_line(key, value), "the name of a [curve.NAME] table"); r.refused)
            return r;
        const std::string where = piece_name(p);
        const toml::table* t = value.as_table();
        if (t == nullptr) return cli::refuse(line_of(value), "expected the table of %s", where.c_str());
        p.line = line_of(*t);
        for (const auto& [k, v] : *t) {
            if (k.str() != "elements" && !common_piece_key(k.str(), description.program))
                return cli::refuse(static_cast<int>(k.source().begin.line), "unknown key \"%s\" in %s",
                                   shortened(std::string(k.str()), 60).c_str(), where.c_str());
            // These keys passed the test above because pieces share them; they are refused here
            // with the reason, which helps more than "unknown key".
            if (k.str() == "type" || k.str() == "element_length" || k.str() == "grade" || k.str() == "ratio")
                return cli::refuse(static_cast<int>(k.source().begin.line),
                                   "the key \"%s\" does not apply to %s: its shape and sizes come from the gmsh file",
                                   std::string(k.str()).c_str(), where.c_str());
        }
        // The count is optional for a curve, unlike for a piece, where read_sizes asks for one of
        // the two sizes.
        if (Refusal r =
                read_count(*t, "elements", "the element count of " + where, 1, description.parameters, p.elements);
            r.refused)
            return r;
        // Conditions are required for every curve, as there are no sides that could supply them
        // instead.
        if (Refusal r = read_conditions(*t, description.program, where, description.parameters, named, p.conditions);
            r.refused)
            return r;
        d.curves.push_back(p);
    }
    return cli::accepted();
}

// A table, or an array of tables, under `key`: each is given to `read`.
template <typename Read>
Refusal each_table(const toml::table& t, std::string_view key, Read read) {
    // A key that is absent is accepted without calling `read`, so lines and grids are both
    // optional.
    const toml::node* node = t.get(key);
    if (node == nullptr) return cli::accepted();
    // A single table is read directly, so [interior.line] works like [[interior.line]] with one
    // entry.
    if (const toml::table* one = node->as_table()) return read(*one);
    const toml::array* list = node->as_array();
    if (list == nullptr || !list->is_array_of_tables())
        return cli::refuse(line_of(*node), "expected a table or tables under \"interior.%s\"",
                           std::string(key).c_str());
    for (const toml::node& item : *list)
        if (Refusal r = read(*item.as_table()); r.refused) return r;
    return cli::accepted();
}

// The values go straight into `in`, while each line or grid is built apart and appended only when
// it is complete.
Refusal read_interior(const toml::node& node, const Parameters& parameters, InteriorDescription& in) {
    const toml::table* t = node.as_table();
    if (t == nullptr) return cli::refuse(line_of(node), "expected the [interior] table");
    in.line = line_of(*t);
    if (Refusal r = check_keys(*t, {"margin", "relative_margin", "points", "line", "grid"}, "[interior]"); r.refused)
        return r;
    if (Refusal r = read_number(*t, "margin", "the margin of the interior points", parameters, in.margin); r.refused)
        return r;
    // The line comes from the key itself, so the default margin must not be negative. The same
    // holds for the relative margin below.
    if (in.margin < 0.0) return cli::refuse(line_of(*t->get("margin")), "expected the margin, a number of at least 0");
    if (Refusal r = read_number(*t, "relative_margin", "the relative margin of the interior points", parameters,
                                in.relative_margin);
        r.refused)
        return r;
    if (in.relative_margin < 0.0)
        return cli::refuse(line_of(*t->get("relative_margin")),
                           "expected the relative margin (a fraction of an element's length), a number of at "
                           "least 0");
    if (Refusal r = read_points(*t, "points", "the interior points", parameters, in.points); r.refused) return r;
    // The line is kept for the note that place_interior_points writes about points dropped from
    // this list.
    if (t->contains("points")) in.points_line = line_of(*t->get("points"));
    // The result is held and tested before the grids are read, so a refused line is not lost
    // behind a later success.
    Refusal r = each_table(*t, "line", [&](const toml::table& l) {
        InteriorLine line;
        line.line = line_of(l);
        if (Refusal e = check_keys(l, {"from", "to", "count"}, "an interior line"); e.refused) return e;
        // The keys are checked for presence first, as the readings below do not refuse a key that
        // is absent.
        for (const char* k : {"from", "to", "count"})
            if (!l.contains(k)) return missing(l, k, "an interior line");
        if (Refusal e = read_point(l, "from", "the start of the interior line", parameters, line.from); e.refused)
            return e;
        if (Refusal e = read_point(l, "to", "the end of the interior line", parameters, line.to); e.refused) return e;
        // place_interior_points turns this count into an unsigned size, so it must not be
        // negative.
        if (Refusal e = read_count(l, "count", "the point count of the interior line", 1, parameters, line.count);
            e.refused)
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
        if (Refusal e = read_point(g, "from", "a corner of the interior grid", parameters, grid.from); e.refused)
            return e;
        if (Refusal e = read_point(g, "to", "a corner of the interior grid", parameters, grid.to); e.refused) return e;
        if (Refusal e = read_count(g, "nx", "the points across the interior grid", 1, parameters, grid.nx); e.refused)
            return e;
        if (Refusal e = read_count(g, "ny", "the points up the interior grid", 1, parameters, grid.ny); e.refused)
            return e;
        // The corners are stored as given, without sorting: the points run from `from` to `to`
        // whichever is larger, and a count of 1 uses the coordinate of `from`.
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
    // The spelling comes from program_name, but the list of programs stands here and again in the
    // two refusals; a new program has to be added to each.
    for (Program p : {Program::pot_const, Program::pot_multi, Program::pot_linear, Program::elastic2d}) {
        if (name == problem_files::program_name(p)) {
            d.program = p;
            return cli::accepted();
        }
    }
    return cli::refuse(d.program_line,
                       "expected the program, pot_const, pot_multi, pot_linear or elastic2d, found \"%s\"",
                       shortened(name, 60).c_str());
}

// Only the elastic program has a material. A table given for another program is refused and not
// ignored, so that nobody takes its values to be in use.
Refusal read_material(const toml::table& t, Description& d) {
    const bool elastic = problem_files::elastic(d.program);
    const toml::node* node = t.get("material");
    if (!elastic) {
        if (node != nullptr)
            return cli::refuse(line_of(*node), "%s takes no [material]; only elastic2d does",
                               problem_files::program_name(d.program));
        return cli::accepted();
    }
    // A missing table has no line of its own, so the refusal points at the program that asks for
    // it.
    if (node == nullptr || !node->is_table())
        return cli::refuse(d.program_line, "elastic2d needs a [material] table with shear_modulus and poisson");
    const toml::table& m = *node->as_table();
    d.material_line = line_of(m);
    if (Refusal r = check_keys(m, {"shear_modulus", "poisson", "plane"}, "[material]"); r.refused) return r;
    if (const toml::node* plane = m.get("plane")) {
        // A value that is not a string gives an empty optional, which is refused together with an
        // unknown word.
        const std::optional<std::string> state = plane->value<std::string>();
        if (!state || (*state != "strain" && *state != "stress"))
            return cli::refuse(line_of(*plane), "expected plane = \"strain\" or \"stress\"");
        // Without "plane" the default of the description stands. When it is given, its line is
        // kept for the note in prepare_problem and for the refusal of a title that is too long.
        d.plane_stress = *state == "stress";
        d.plane_line = line_of(*plane);
    }
    for (const char* k : {"shear_modulus", "poisson"})
        if (!m.contains(k)) return missing(m, k, "[material]");
    if (Refusal r = read_number(m, "shear_modulus", "the shear modulus", d.parameters, d.shear_modulus); r.refused)
        return r;
    if (Refusal r = read_number(m, "poisson", "Poisson's ratio", d.parameters, d.poisson); r.refused) return r;
    if (!(d.shear_modulus > 0.0))
        return cli::refuse(line_of(*m.get("shear_modulus")), "expected the shear modulus, a positive number, found %g",
                           d.shear_modulus);
    // The upper bound is included and the lower one is not: 0.5 passes and -1 is refused. A NaN
    // fails both comparisons and is refused too.
    if (!(d.poisson > -1.0 && d.poisson <= 0.5))
        return cli::refuse(line_of(*m.get("poisson")),
                           "expected Poisson's ratio, a number above -1 and at most 0.5, found %g", d.poisson);
    return cli::accepted();
}

bool is_identifier(const std::string& s) {
    // The cast is needed because isalpha and isalnum are undefined for negative values, which
    // bytes outside ASCII have where char is signed.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// [parameters]: each a number or a formula in the parameters above it.
Refusal read_parameters(const toml::table& t, Description& d) {
    const toml::node* node = t.get("parameters");
    if (node == nullptr) return cli::accepted();
    const toml::table* table = node->as_table();
    if (table == nullptr) return cli::refuse(line_of(*node), "expected the [parameters] table, NAME = value");
    // The table iterates by name, not in the order written. With b = 2 on one line and a = "b / 2"
    // on the next it would yield `a` first, before `b` is known.
    std::vector<std::pair<int, const toml::key*>> order;  // in the order written
    // The pointers refer to keys inside the table, which stays unchanged while they are in use.
    for (const auto& [key, value] : *table) order.push_back({key_line(key, value), &key});
    // Sorting by line restores the order written, so that a formula finds the parameters above it.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, key] : order) {
        const std::string name(key->str());
        if (Refusal r = check_name(name, line, "a parameter's name"); r.refused) return r;
        // x, y, nx, ny and pi are names that parse() defines itself, so a parameter may not claim
        // them. The names are case sensitive, so X is allowed.
        if (!is_identifier(name) || name == "x" || name == "y" || name == "nx" || name == "ny" || name == "pi")
            return cli::refuse(line,
                               "the parameter \"%s\" needs another name: letters, digits and _, starting with a "
                               "letter, and not x, y, nx, ny or pi",
                               shortened(name, 60).c_str());
        Parameter p;
        p.name = name;
        // Only the parameters accepted so far are passed on, so a formula that uses itself or a
        // later parameter does not evaluate and is refused.
        if (Refusal r = number_value(*table->get(name), "the parameter " + name, d.parameters, p.value); r.refused)
            return r;
        // muparser refuses a constant named like one of its functions.
        std::string error;
        double check = 0.0;
        // The trial runs on a copy, and its formula is the name alone. A name that muparser cannot
        // take as a constant is thus refused here, at its own line, and not in the first formula
        // that happens to be evaluated afterwards.
        Parameters with = d.parameters;
        with.push_back(p);
        if (!evaluate_constant(name, with, check, error))
            return cli::refuse(line, "the parameter \"%s\" needs another name: %s", name.c_str(),
                               shortened(error, 100).c_str());
        d.parameters.push_back(p);
    }
    return cli::accepted();
}

// [conditions.NAME]: conditions defined once, named by pieces, sides and curves.
Refusal read_named_conditions(const toml::table& t, const Description& d, NamedConditions& named) {
    // The whole table is optional; a piece that names a condition without it is refused later, in
    // read_conditions.
    const toml::node* node = t.get("conditions");
    if (node == nullptr) return cli::accepted();
    const toml::table* table = node->as_table();
    if (table == nullptr) return cli::refuse(line_of(*node), "expected [conditions.NAME] tables");
    for (const auto& [key, value] : *table) {
        const std::string name(key.str());
        if (Refusal r = check_name(name, key_line(key, value), "the name of a [conditions.NAME] table"); r.refused)
            return r;
        const std::string where = "the condition \"" + shortened(name, 60) + "\"";
        const toml::table* c = value.as_table();
        if (c == nullptr) return cli::refuse(line_of(value), "expected the table of %s", where.c_str());
        // The test for the other program comes first for the sake of its fuller message.
        // "condition" is not a condition key, so the second test refuses a named condition that
        // refers to another.
        for (const auto& [k, v] : *c) {
            if (condition_of_other_program(k.str(), d.program))
                return cli::refuse(key_line(k, v), "%s gives \"%s\", but %s takes %s", where.c_str(),
                                   std::string(k.str()).c_str(), problem_files::program_name(d.program),
                                   problem_files::elastic(d.program) ? "ux or tx, uy or ty, or stress" : "u or q");
            if (!condition_key(k.str(), problem_files::elastic(d.program)))
                return cli::refuse(key_line(k, v), "unknown key \"%s\" in %s",
                                   shortened(std::string(k.str()), 60).c_str(), where.c_str());
        }
        PieceConditions pc;
        // An empty map is passed because references between named conditions have already been
        // ruled out above.
        if (Refusal r = read_conditions(*c, d.program, where, d.parameters, {}, pc); r.refused) return r;
        // The name is stored in the conditions, so each copy made by read_conditions still tells
        // where it came from.
        pc.name = name;
        named.emplace(name, pc);
    }
    return cli::accepted();
}

}  // namespace

// The order matters: the program comes first because it decides which keys are valid, then the
// parameters, which later numbers and formulas may use, then the named conditions, which the
// boundaries and curves refer to. `d` is filled along the way, so after a refusal it is only
// partly set.
cli::Refusal read_description(const std::string& text, const std::string& source_name, const std::string& folder,
                              Description& d) {
    toml::table t;
    try {
        // A syntax error is thrown by the parser and turned into a refusal with its line, so
        // callers see one kind of failure.
        t = toml::parse(text, source_name);
    } catch (const toml::parse_error& e) {
        return cli::refuse(static_cast<int>(e.source().begin.line), "%s", std::string(e.description()).c_str());
    }
    if (Refusal r = check_keys(t,
                               {"program", "title", "exterior", "neighbour_ratio", "material", "boundary", "geometry",
                                "curve", "interior", "parameters", "conditions"},
                               "the description");
        r.refused)
        return r;
    if (Refusal r = read_program(t, d); r.refused) return r;
    if (Refusal r = read_parameters(t, d); r.refused) return r;
    if (Refusal r = read_text(t, "title", "the title", d.title); r.refused) return r;
    // The length is counted in bytes, so a letter outside ASCII takes more than one of the 99.
    if (d.title.find_first_of("\r\n") != std::string::npos || d.title.size() > 99)
        return cli::refuse(line_of(*t.get("title")), "expected the title, one line of at most 99 characters");
    if (Refusal r = read_flag(t, "exterior", "the exterior flag", d.exterior); r.refused) return r;
    if (Refusal r = read_number(t, "neighbour_ratio", "the neighbour ratio", d.parameters, d.neighbour_ratio);
        r.refused)
        return r;
    // The line is taken from the key, which works only as long as the default ratio is at least 2.
    if (!(d.neighbour_ratio >= 2.0))
        return cli::refuse(line_of(*t.get("neighbour_ratio")),
                           "expected the neighbour ratio, a number of at least 2 (2 unless loosened)");
    if (Refusal r = read_material(t, d); r.refused) return r;
    // This has to follow read_material, which sets `plane_stress`. The title must leave room for
    // the mark, so its limit is 99 less the length of the mark. If no title is given, the refusal
    // points at the line of "plane".
    if (d.plane_stress && d.title.size() + std::strlen(problem_files::kPlaneStressMark) > 99)
        return cli::refuse(t.contains("title") ? line_of(*t.get("title")) : d.plane_line,
                           "expected a title of at most %zu characters: a plane-stress problem's title ends "
                           "with \"%s\" within the 99 that the program takes",
                           99 - std::strlen(problem_files::kPlaneStressMark), problem_files::kPlaneStressMark + 1);
    // The map lives only during this call, which is enough because pieces, sides and curves take
    // copies.
    NamedConditions named;
    if (Refusal r = read_named_conditions(t, d, named); r.refused) return r;

    // Exactly one source must be given, since prepare_problem later chooses its path by whether
    // `geometry_file` is empty.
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
        // `d` is passed twice, once to be read and once to be filled; read_boundaries adds only to
        // its boundaries.
        if (Refusal r = read_boundaries(*t.get("boundary"), d, named, d); r.refused) return r;
    } else {
        if (Refusal r = read_text(t, "geometry", "the geometry file", d.geometry_file); r.refused) return r;
        d.geometry_line = line_of(*t.get("geometry"));
        // The path is split into its parts because the file system limits each name as well as the
        // whole.
        const std::filesystem::path given(d.geometry_file);
        // A name the file system cannot hold is refused here, not by the
        // first call that looks for the file.
        for (const std::filesystem::path& part : given)
            if (part.native().size() > NAME_MAX || d.geometry_file.size() >= PATH_MAX)
                return cli::refuse(d.geometry_line,
                                   "the geometry file \"%s\" has a name too long for the file system (%d bytes in a "
                                   "part of the path, %d in all)",
                                   shortened(d.geometry_file, 60).c_str(), NAME_MAX, PATH_MAX - 1);
        // A relative name is taken from `folder` and not from the working directory.
        // `geometry_file` keeps the name as written, for messages.
        d.geometry_path = given.is_absolute() ? given.string() : (std::filesystem::path(folder) / given).string();
        // A geometry file carries no conditions that are read here, so at least the "curve" key
        // must be there to supply them.
        if (!t.contains("curve"))
            return cli::refuse(d.geometry_line, "a geometry file needs a [curve.NAME] table for each physical curve");
        if (Refusal r = read_curves(*t.get("curve"), d, named, d); r.refused) return r;
    }
    // Interior points are optional; without the table the defaults of `d.interior` stand.
    if (t.contains("interior"))
        if (Refusal r = read_interior(*t.get("interior"), d.parameters, d.interior); r.refused) return r;
    return cli::accepted();
}

}  // namespace bem_prepare
