// Typed values with their lines, and the refusal of unknown keys.
#include "bem_prepare/toml_values.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "bem_prepare/expression.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

// The value as the description wrote it, short enough for one line.
std::string shown(const toml::node& node) {
    // Strings are cut and quoted, arrays and tables are only named by their kind, and the other
    // values are streamed as toml++ prints them.
    std::ostringstream s;
    if (node.is_string()) {
        s << '"' << shortened(node.as_string()->get(), 50) << '"';
    } else if (node.is_array()) {
        s << "an array";
    } else if (node.is_table()) {
        s << "a table";
    } else {
        node.visit([&](const auto& v) { s << v; });
    }
    std::string text = s.str();
    // The text is passed on through c_str() to a %s, which would stop at a NUL and lose the rest
    // of the message.
    for (char& c : text)
        if (c == '\0') c = '?';
    return text;
}

// The common refusal for a value of the wrong kind. With what = "radius" and kind = "a finite
// number", the value true gives "expected radius, a finite number, found true".
Refusal wrong(const toml::node& node, const std::string& what, const char* kind) {
    return cli::refuse(line_of(node), "expected %s, %s, found %s", what.c_str(), kind, shown(node).c_str());
}

// NUL is refused because the text would end there wherever it is used as a C string, and a name
// could then pass for a shorter one.
Refusal nul_refusal(const toml::node& node, const std::string& what) {
    return cli::refuse(line_of(node), "%s holds a NUL byte (\\u0000), which no name or text can mean", what.c_str());
}

bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// A TOML number, or a string evaluated as a formula in the parameters.
Refusal number_of(const toml::node& node, const std::string& what, const Parameters& parameters, double& out,
                  const char* kind) {
    if (node.is_integer() || node.is_floating_point()) {
        // TOML has inf and nan as floating-point values, so a number can be of the right type and
        // still be refused. `out` is already written by then; callers must not use it after a
        // refusal.
        out = *node.value<double>();
        if (!std::isfinite(out)) return wrong(node, what, kind);
        return cli::accepted();
    }
    if (!node.is_string()) return wrong(node, what, kind);
    const std::string& text = node.as_string()->get();
    if (has_nul(text)) return nul_refusal(node, what);
    std::string error;
    if (!evaluate_constant(text, parameters, out, error))
        return cli::refuse(line_of(node), "expected %s, %s, found \"%s\", which does not parse: %s", what.c_str(), kind,
                           shortened(text, 80).c_str(), shortened(error, 100).c_str());
    // A formula can parse and still give inf or nan, so its result is tested separately, and the
    // message shows both the formula and what it came to.
    if (!std::isfinite(out))
        return cli::refuse(line_of(node), "expected %s, %s, found \"%s\", which is %g", what.c_str(), kind,
                           shortened(text, 80).c_str(), out);
    return cli::accepted();
}

// Needs an array of exactly two components, each a number or a formula. They are read in order, so
// a refusal of y leaves out.x already changed.
Refusal point_of(const toml::node& node, const std::string& what, const Parameters& parameters, Point& out,
                 const char* kind) {
    const toml::array* a = node.as_array();
    if (a == nullptr || a->size() != 2) return wrong(node, what, kind);
    // A component that is neither a number nor a formula: the point is shown.
    for (const toml::node& c : *a)
        if (!c.is_integer() && !c.is_floating_point() && !c.is_string()) return wrong(node, what, kind);
    if (Refusal r = number_of(*a->get(0), what, parameters, out.x, kind); r.refused) return r;
    return number_of(*a->get(1), what, parameters, out.y, kind);
}

}  // namespace

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// For names that the caller holds as plain text with a line number, where there is no node to hand
// to nul_refusal.
cli::Refusal check_name(std::string_view name, int line, const std::string& what) {
    if (!has_nul(name)) return cli::accepted();
    return cli::refuse(line, "%s holds a NUL byte (\\u0000), which no name or text can mean", what.c_str());
}

// Stops at the first unknown key. toml++ keeps a table sorted by key, so with several unknown keys
// the one refused is the first in that order, not the first in the text.
cli::Refusal check_keys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                        const std::string& where) {
    for (const auto& [key, value] : table) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key.str() == a;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            const int line = key.source().begin.line > 0 ? static_cast<int>(key.source().begin.line) : line_of(value);
            std::string name = shortened(std::string(key.str()), 60);
            for (char& c : name)
                if (c == '\0') c = '?';
            return cli::refuse(line, "unknown key \"%s\" in %s (known there: %s)", name.c_str(), where.c_str(),
                               list.c_str());
        }
    }
    return cli::accepted();
}

// Builds the refusal without looking in the table, so the caller must have found the key absent.
// The line is that of the table, as an absent key has none.
cli::Refusal missing(const toml::table& table, std::string_view key, const std::string& what) {
    return cli::refuse(line_of(table), "%s needs the key \"%s\"", what.c_str(), std::string(key).c_str());
}

cli::Refusal number_value(const toml::node& node, const std::string& what, const Parameters& parameters, double& out) {
    return number_of(node, what, parameters, out, "a finite number");
}

// An absent key is accepted and leaves `out` as it was, so the caller's default stands. The other
// read_ functions here follow the same rule, and a key that is required has to be tested for
// separately.
cli::Refusal read_number(const toml::table& table, std::string_view key, const std::string& what,
                         const Parameters& parameters, double& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    return number_of(*node, what, parameters, out, "a finite number");
}

cli::Refusal read_count(const toml::table& table, std::string_view key, const std::string& what, int lowest,
                        const Parameters& parameters, int& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    char kind[80];
    // Built at run time because the message names the bounds. Two ints of at most 11 characters
    // and the fixed words come to under 50, well within the buffer.
    std::snprintf(kind, sizeof kind, "a whole number from %d to %d", lowest, kMostCount);
    double v = 0.0;
    // value_exact does not convert, so 3 is taken here while 3.0 matches neither branch and is
    // refused.
    if (const auto exact = node->value_exact<int64_t>()) {
        v = static_cast<double>(*exact);
    } else if (node->is_string()) {
        if (Refusal r = number_of(*node, what, parameters, v, kind); r.refused) return r;
        // A formula may give a fraction: "n/4" with n = 10 is 2.5 and is refused with both the
        // formula and the value shown. %.17g prints enough digits to reveal a result just off a
        // whole number.
        if (v != std::floor(v) || v < lowest || v > kMostCount)
            return cli::refuse(line_of(*node), "expected %s, %s, found %s = %.17g", what.c_str(), kind,
                               shown(*node).c_str(), v);
    } else {
        return wrong(*node, what, kind);
    }
    // This is the range test for plain integers; it comes before the cast, so the conversion to
    // int cannot overflow.
    if (v < lowest || v > kMostCount) return wrong(*node, what, kind);
    out = static_cast<int>(v);
    return cli::accepted();
}

cli::Refusal read_text(const toml::table& table, std::string_view key, const std::string& what, std::string& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const std::optional<std::string> v = node->value_exact<std::string>();
    // Tests whether the value is a string at all, not whether it is empty: "" is accepted.
    if (!v) return wrong(*node, what, "a string");
    if (has_nul(*v)) return nul_refusal(*node, what);
    out = *v;
    return cli::accepted();
}

cli::Refusal read_flag(const toml::table& table, std::string_view key, const std::string& what, bool& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const std::optional<bool> v = node->value_exact<bool>();
    // The optional is empty for anything but a boolean; a value of false is present and passes.
    if (!v) return wrong(*node, what, "true or false");
    out = *v;
    return cli::accepted();
}

cli::Refusal read_point(const toml::table& table, std::string_view key, const std::string& what,
                        const Parameters& parameters, Point& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    return point_of(*node, what, parameters, out, "a point [x, y]");
}

cli::Refusal read_points(const toml::table& table, std::string_view key, const std::string& what,
                         const Parameters& parameters, std::vector<Point>& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const toml::array* a = node->as_array();
    if (a == nullptr) return wrong(*node, what, "a list of points [[x, y], ...]");
    // Cleared only once the value is known to be an array, so a wrong kind leaves the caller's
    // points alone. An empty array gives an empty list, and a refusal part way leaves the points
    // read before it.
    out.clear();
    for (const toml::node& item : *a) {
        Point p;
        if (Refusal r = point_of(item, what, parameters, p, "a list of points [[x, y], ...]"); r.refused) return r;
        out.push_back(p);
    }
    return cli::accepted();
}

// Stores the text only; it is not parsed here, so a syntax error is not noticed at this point. The
// key and line are kept with it, and are set even if the value is then refused.
cli::Refusal read_expression(const toml::table& table, std::string_view key, const std::string& what, Expression& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    out.key = std::string(key);
    out.line = line_of(*node);
    if (node->is_string()) {
        out.text = node->as_string()->get();
        if (has_nul(out.text)) return nul_refusal(*node, what);
    } else if (node->is_integer() || node->is_floating_point()) {
        const double v = *node->value<double>();
        if (!std::isfinite(v)) return wrong(*node, what, "an expression in x, y, nx, ny (a string or a number)");
        char buf[40];
        // A number becomes text so that both forms end up as one. 17 significant digits bring back
        // the same double when read again: 0.1 is stored as 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out.text = buf;
    } else {
        return wrong(*node, what, "an expression in x, y, nx, ny (a string or a number)");
    }
    return cli::accepted();
}

}  // namespace bem_prepare
