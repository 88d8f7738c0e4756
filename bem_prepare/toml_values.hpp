// Typed values from the description's tables, each with its line: a refusal
// names the line and says what was expected and what was found. A number
// may be written as a formula in pi and the [parameters] ("r/2").
#pragma once

#include <toml++/toml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

// The most elements a count may ask for, and the most points of an interior
// line or grid side.
inline constexpr int kMostCount = 100000;

// The line a node starts on (0 when unknown).
int line_of(const toml::node& node);

// Refuses a key of `table` that is not among `allowed` (a typo must not be
// ignored), naming the table as `where`; and a key with a NUL byte.
cli::Refusal check_keys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                        const std::string& where);

// Refuses a name (a key the description chooses) that holds a NUL byte:
// such a name cannot mean what it says.
cli::Refusal check_name(std::string_view name, int line, const std::string& what);

// Each reads table[key] into `out` when it is there and leaves `out` alone
// otherwise; `what` names the value in a refusal ("the radius of piece 2").
cli::Refusal read_number(const toml::table& table, std::string_view key, const std::string& what,
                         const Parameters& parameters, double& out);
cli::Refusal read_count(const toml::table& table, std::string_view key, const std::string& what, int lowest,
                        const Parameters& parameters, int& out);
cli::Refusal read_text(const toml::table& table, std::string_view key, const std::string& what, std::string& out);
cli::Refusal read_flag(const toml::table& table, std::string_view key, const std::string& what, bool& out);
cli::Refusal read_point(const toml::table& table, std::string_view key, const std::string& what,
                        const Parameters& parameters, Point& out);
cli::Refusal read_points(const toml::table& table, std::string_view key, const std::string& what,
                         const Parameters& parameters, std::vector<Point>& out);
// A string, or a number taken as its text.
cli::Refusal read_expression(const toml::table& table, std::string_view key, const std::string& what, Expression& out);

// A number node (a TOML number or a formula string) as its value.
cli::Refusal number_value(const toml::node& node, const std::string& what, const Parameters& parameters, double& out);

// The refusal for a key that `where` (a table) must have.
cli::Refusal missing(const toml::table& table, std::string_view key, const std::string& what);

}  // namespace bem_prepare
