// read_report: output file text in, Report out. Every table is found by the
// heading that precedes it and read as rows of numbers; the first line is the
// user's title and is never taken for a heading.
#include "bem_plot/read_report.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace bem_plot {
namespace {

using Lines = std::vector<std::string>;
using Row = std::vector<double>;

struct Headings {
    Program program;
    const char* points;   // echo: heading of the extreme points
    const char* results;  // report: its first heading
};

// The extreme-point headings differ in every program, so they tell the
// program; the results heading then tells that the run got to its report.
const Headings kHeadings[] = {
    {Program::pot_const, "Cordinates of Extreme Points", "Solution:"},
    {Program::pot_multi, "Cordinates of The Extreme Points of the Boundary Elements", "Results"},
    {Program::pot_linear, "Coordinates of the Extreme Points  of the  Boundary Elements", "Solution:"},
    {Program::elastic2d, "COORDINATES OF EXTREME POINTS OF THE BOUNDARY ELEMENTS", "Results:"},
};

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

Lines split_lines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Index of the first line from `from` on whose trimmed text equals (or, with
// `contains`, holds) `text`; lines.size() when there is none.
size_t find_line(const Lines& lines, size_t from, const std::string& text, bool contains = false) {
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string t = trim(lines[i]);
        if (contains ? t.find(text) != std::string::npos : t == text) return i;
    }
    return lines.size();
}

// The numbers of a table row such as "(  0.5000,   0.0000)  1.0  -2.0";
// empty when the line holds anything else.
Row numbers_of(const std::string& line) {
    std::string s = line;
    for (char& c : s) {
        if (c == '(' || c == ')' || c == ',') c = ' ';
    }
    Row row;
    std::istringstream in(s);
    std::string token;
    while (in >> token) {
        char* end = nullptr;
        const double v = std::strtod(token.c_str(), &end);
        if (end == token.c_str() || *end != '\0') return {};
        row.push_back(v);
    }
    return row;
}

// The programs compute and print in single precision: a number beyond its
// range (or nan, inf) is in no report of theirs, and would overflow the
// picture's arithmetic (squares in the von Mises stress, the view's scale).
// Empty when every number after the title is one of theirs; else the reason.
std::string number_beyond_range(const Lines& lines) {
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string s = lines[i];
        for (char& c : s) {
            if (c == '(' || c == ')' || c == ',' || c == '=') c = ' ';
        }
        std::istringstream in(s);
        std::string token;
        while (in >> token) {
            char* end = nullptr;
            const double v = std::strtod(token.c_str(), &end);
            if (end == token.c_str() || *end != '\0') continue;
            if (std::fabs(v) <= FLT_MAX) continue;
            std::string shown;
            for (const char c : token.substr(0, 40)) shown += c >= 0x20 && c < 0x7f ? c : '?';
            return "line " + std::to_string(i + 1) + ": the number \"" + shown + "\" is " +
                   (std::isnan(v) ? "not a number" : "beyond the single-precision range of the programs' reports") +
                   " (at most 3.4e+38 in size)";
        }
    }
    return "";
}

// From line `pos`, skips the heading lines up to the first row of `width`
// numbers and takes `count` consecutive rows; `pos` ends after the last one.
// With `numbered`, the first number of row k must be k.
bool take_rows(const Lines& lines, size_t& pos, int count, size_t width, bool numbered, std::vector<Row>& rows) {
    rows.clear();
    if (count == 0) return true;
    while (pos < lines.size() && numbers_of(lines[pos]).size() != width) ++pos;
    for (int k = 1; k <= count; ++k, ++pos) {
        if (pos >= lines.size()) return false;
        Row row = numbers_of(lines[pos]);
        if (row.size() != width) return false;
        if (numbered && row[0] != k) return false;
        rows.push_back(row);
    }
    return true;
}

// The integer after the '=' of a line such as "Number of ... = 16".
bool count_after(const Lines& lines, size_t from, size_t to, const std::string& prefix, int& value) {
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        const std::string t = trim(lines[i]);
        if (t.rfind(prefix, 0) != 0) continue;
        const auto eq = t.find('=', prefix.size());
        if (eq == std::string::npos) return false;
        char* end = nullptr;
        const long v = std::strtol(t.c_str() + eq + 1, &end, 10);
        if (end == t.c_str() + eq + 1) return false;
        value = static_cast<int>(v);
        return true;
    }
    return false;
}

bool real_after(const Lines& lines, size_t to, const std::string& prefix, double& value) {
    for (size_t i = 1; i < to && i < lines.size(); ++i) {
        const std::string t = trim(lines[i]);
        if (t.rfind(prefix, 0) != 0) continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos) return false;
        char* end = nullptr;
        value = std::strtod(t.c_str() + eq + 1, &end);
        return end != t.c_str() + eq + 1;
    }
    return false;
}

ReadOutcome refuse(const std::string& why) {
    ReadOutcome o;
    o.error = why;
    return o;
}

std::string str(size_t n) { return std::to_string(n); }

// next_point of the programs: the last element of each boundary ends at the
// first point of that boundary; one boundary (or none given) closes at point 1.
void close_boundaries(Report& r) {
    const int n = static_cast<int>(r.points.size());
    const std::vector<int>& last = r.boundary_last;
    for (int j = 1; j <= n; ++j) {
        int next = j + 1;
        int boundary = 0;
        if (last.size() <= 1) {
            if (j == n) next = 1;
        } else {
            boundary = static_cast<int>(last.size());  // points after the table
            for (size_t b = 0; b < last.size(); ++b) {
                if (j <= last[b]) {
                    boundary = static_cast<int>(b);
                    break;
                }
            }
            if (j == last[0]) {
                next = 1;
            } else {
                for (size_t b = 1; b < last.size(); ++b) {
                    if (j == last[b]) {
                        next = last[b - 1] + 1;
                        break;
                    }
                }
            }
            if (next > n) next = 1;  // slot N + 1 holds the copy of point 1
        }
        r.elements.push_back(Element{j - 1, next - 1, boundary});
    }
}

}  // namespace

ReadOutcome read_report(const std::string& text) {
    const Lines lines = split_lines(text);
    if (lines.size() < 2) return refuse("the file is empty or holds only a title");

    Report r;
    r.title = trim(lines[0]);
    size_t points_at = lines.size();
    const Headings* h = nullptr;
    for (const Headings& candidate : kHeadings) {
        const size_t at = find_line(lines, 1, candidate.points);
        if (at < points_at) {
            points_at = at;
            h = &candidate;
        }
    }
    if (h == nullptr) {
        return refuse(
            "not an output file of pot_const, pot_multi, pot_linear or elastic2d: "
            "no echo of the extreme points found");
    }
    r.program = h->program;
    const std::string beyond = number_beyond_range(lines);
    if (!beyond.empty()) return refuse(beyond);
    const char* name = program_name(r.program);
    const size_t results_at = find_line(lines, points_at, h->results);
    if (results_at == lines.size()) {
        return refuse(std::string("an echo of ") + name + " without its results (no heading \"" + h->results +
                      "\"): the run stopped before its report");
    }

    int n = 0;
    int l = 0;
    if (!count_after(lines, 1, points_at, "Number of Boundary Elements", n) || n < 1) {
        return refuse("no number of boundary elements in the echo");
    }
    const char* interior_label =
        r.program == Program::pot_linear ? "Number of InteriorPoints" : "Number of Interior Points";
    if (!count_after(lines, 1, points_at, interior_label, l) || l < 0) {
        return refuse("no number of interior points in the echo");
    }

    if (r.program == Program::pot_multi || r.program == Program::elastic2d) {
        int boundaries = 0;
        count_after(lines, 1, points_at, "Number of different Boundaries", boundaries);
        for (size_t i = 1; i < points_at; ++i) {
            int b = 0;
            int last = 0;
            if (std::sscanf(trim(lines[i]).c_str(), "Last node on boundary %d = %d", &b, &last) == 2) {
                if (b != static_cast<int>(r.boundary_last.size()) + 1) {
                    return refuse("the last-node table is out of order at line " + str(i + 1));
                }
                const int before = r.boundary_last.empty() ? 0 : r.boundary_last.back();
                if (last <= before || last > n) {
                    return refuse("the last-node table does not fit the " + str(static_cast<size_t>(n)) +
                                  " points (line " + str(i + 1) + ")");
                }
                r.boundary_last.push_back(last);
            }
        }
        if (static_cast<int>(r.boundary_last.size()) != (boundaries > 0 ? boundaries : 0)) {
            return refuse("the echo announces " + std::to_string(boundaries) + " boundaries but lists " +
                          str(r.boundary_last.size()));
        }
    }
    if (r.program == Program::elastic2d) {
        if (!real_after(lines, points_at, "Shear Modulus", r.shear_modulus) ||
            !real_after(lines, points_at, "Poisson Ratio", r.poisson_ratio)) {
            return refuse("no shear modulus or Poisson's ratio in the echo");
        }
    }

    std::vector<Row> rows;
    size_t pos = points_at + 1;
    if (!take_rows(lines, pos, n, 3, true, rows)) {
        return refuse("the echo does not list " + std::to_string(n) + " extreme points after line " +
                      str(points_at + 1));
    }
    for (const Row& row : rows) r.points.push_back(Point{row[1], row[2]});

    const bool linear = r.program == Program::pot_linear;
    const size_t conditions_at = find_line(lines, pos, linear ? "Boundary  Conditions" : "Boundary Conditions");
    pos = conditions_at;
    const size_t width = r.program == Program::pot_const || r.program == Program::pot_multi ? 3 : 5;
    if (conditions_at == lines.size() || !take_rows(lines, pos, n, width, true, rows) || pos > results_at) {
        return refuse("the echo does not list " + std::to_string(n) + " boundary conditions");
    }
    // The codes are integers of 16 bits, as the programs read them; any
    // other number (1e30) is no code, and would not fit an int either.
    const auto code_of = [](double v, int& code) {
        if (!(v >= -32768.0 && v <= 32767.0) || v != std::floor(v)) return false;
        code = static_cast<int>(v);
        return true;
    };
    for (size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        // Columns of the code and the value of each condition of the row.
        const size_t columns[2][2] = {{width == 3 || linear ? 1u : 2u, width == 3 || linear ? 2u : 1u},
                                      {linear ? 3u : 4u, linear ? 4u : 3u}};
        for (size_t c = 0; c < (width == 3 ? 1u : 2u); ++c) {
            int code = 0;
            if (!code_of(row[columns[c][0]], code)) {
                char shown[32];
                std::snprintf(shown, sizeof shown, "%.9g", row[columns[c][0]]);
                return refuse("boundary condition " + str(k + 1) + " of the echo has the code " + shown +
                              ", which is no integer code");
            }
            r.conditions.push_back(Condition{code, row[columns[c][1]]});
        }
    }

    pos = results_at + 1;
    const size_t node_width = r.program == Program::elastic2d ? 6 : linear ? 5 : 4;
    if (!take_rows(lines, pos, n, node_width, false, rows)) {
        return refuse("the report does not list the " + std::to_string(n) + " boundary nodes after line " +
                      str(results_at + 1));
    }
    for (const Row& row : rows) {
        NodeResult node;
        node.at = Point{row[0], row[1]};
        if (r.program == Program::elastic2d) {
            node.ux = row[2];
            node.uy = row[3];
            node.tx = row[4];
            node.ty = row[5];
        } else {
            node.u = row[2];
            node.q = row[3];
            if (linear) node.q_post = row[4];
        }
        r.nodes.push_back(node);
    }

    if (l > 0) {
        const size_t first_at = find_line(
            lines, pos, r.program == Program::elastic2d ? "Interior point displacements" : "Interior Points", true);
        pos = first_at;
        if (first_at == lines.size() ||
            !take_rows(lines, pos, l, r.program == Program::elastic2d ? 4 : 5, false, rows)) {
            return refuse("the report does not list the " + std::to_string(l) + " interior points");
        }
        for (const Row& row : rows) {
            InteriorResult p;
            p.at = Point{row[0], row[1]};
            if (r.program == Program::elastic2d) {
                p.ux = row[2];
                p.uy = row[3];
            } else {
                p.u = row[2];
                p.qx = row[3];
                p.qy = row[4];
            }
            r.interior.push_back(p);
        }
        if (r.program == Program::elastic2d) {
            pos = find_line(lines, pos, "Interior point stresses");
            if (pos == lines.size() || !take_rows(lines, pos, l, 5, false, rows)) {
                return refuse("the report does not list the stresses at the " + std::to_string(l) + " interior points");
            }
            for (size_t k = 0; k < rows.size(); ++k) {
                r.interior[k].sx = rows[k][2];
                r.interior[k].txy = rows[k][3];
                r.interior[k].sy = rows[k][4];
            }
        }
    }

    close_boundaries(r);
    ReadOutcome o;
    o.ok = true;
    o.report = std::move(r);
    return o;
}

}  // namespace bem_plot
