// Typed values with their lines, and the refusal of unknown keys.
#include "bem_prepare/toml_values.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace bem_prepare {
namespace {

// The value as the description wrote it, short enough for one line.
std::string shown(const toml::node& node) {
    std::ostringstream s;
    if (node.is_string()) {
        s << '"' << node.as_string()->get() << '"';
    } else if (node.is_array()) {
        s << "an array";
    } else if (node.is_table()) {
        s << "a table";
    } else {
        node.visit([&](const auto& v) { s << v; });
    }
    std::string text = s.str();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

cli::Refusal wrong(const toml::node& node, const std::string& what, const char* kind) {
    return cli::refuse(line_of(node), "expected %s, %s, found %s", what.c_str(), kind, shown(node).c_str());
}

bool number_of(const toml::node& node, double& out) {
    if (const auto v = node.value<double>(); v && (node.is_integer() || node.is_floating_point())) {
        out = *v;
        return std::isfinite(out);
    }
    return false;
}

bool point_of(const toml::node& node, Point& out) {
    const toml::array* a = node.as_array();
    if (a == nullptr || a->size() != 2) return false;
    return number_of(*a->get(0), out.x) && number_of(*a->get(1), out.y);
}

// A value of exactly the TOML type of T (a string, a boolean).
template <typename T>
cli::Refusal read_exact(const toml::table& table, std::string_view key, const std::string& what, const char* kind,
                        T& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const std::optional<T> v = node->value_exact<T>();
    if (!v) return wrong(*node, what, kind);
    out = *v;
    return cli::accepted();
}

}  // namespace

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

cli::Refusal check_keys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                        const std::string& where) {
    for (const auto& [key, value] : table) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key.str() == a;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            const int line = key.source().begin.line > 0 ? static_cast<int>(key.source().begin.line) : line_of(value);
            return cli::refuse(line, "unknown key \"%s\" in %s (known there: %s)", std::string(key.str()).c_str(),
                               where.c_str(), list.c_str());
        }
    }
    return cli::accepted();
}

cli::Refusal missing(const toml::table& table, std::string_view key, const std::string& what) {
    return cli::refuse(line_of(table), "%s needs the key \"%s\"", what.c_str(), std::string(key).c_str());
}

cli::Refusal read_number(const toml::table& table, std::string_view key, const std::string& what, double& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    if (!number_of(*node, out)) return wrong(*node, what, "a finite number");
    return cli::accepted();
}

cli::Refusal read_count(const toml::table& table, std::string_view key, const std::string& what, int lowest, int& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const auto v = node->value_exact<int64_t>();
    if (!v || *v < lowest || *v > 100000) {
        char kind[64];
        std::snprintf(kind, sizeof kind, "a whole number of at least %d", lowest);
        return wrong(*node, what, kind);
    }
    out = static_cast<int>(*v);
    return cli::accepted();
}

cli::Refusal read_text(const toml::table& table, std::string_view key, const std::string& what, std::string& out) {
    return read_exact(table, key, what, "a string", out);
}

cli::Refusal read_flag(const toml::table& table, std::string_view key, const std::string& what, bool& out) {
    return read_exact(table, key, what, "true or false", out);
}

cli::Refusal read_point(const toml::table& table, std::string_view key, const std::string& what, Point& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    if (!point_of(*node, out)) return wrong(*node, what, "a point [x, y]");
    return cli::accepted();
}

cli::Refusal read_points(const toml::table& table, std::string_view key, const std::string& what,
                         std::vector<Point>& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    const toml::array* a = node->as_array();
    if (a == nullptr) return wrong(*node, what, "a list of points [[x, y], ...]");
    out.clear();
    for (const toml::node& item : *a) {
        Point p;
        if (!point_of(item, p)) return wrong(item, what, "a list of points [[x, y], ...]");
        out.push_back(p);
    }
    return cli::accepted();
}

cli::Refusal read_expression(const toml::table& table, std::string_view key, const std::string& what, Expression& out) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return cli::accepted();
    out.key = std::string(key);
    out.line = line_of(*node);
    if (node->is_string()) {
        out.text = node->as_string()->get();
    } else if (double v = 0.0; number_of(*node, v)) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out.text = buf;
    } else {
        return wrong(*node, what, "an expression in x, y, nx, ny (a string or a number)");
    }
    return cli::accepted();
}

}  // namespace bem_prepare
