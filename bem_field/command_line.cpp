/*
 * Turns the arguments into an Options record in one left-to-right pass, then checks the
 * combinations that no single option can judge. Small converters accept a number or a name only
 * when the whole text fits. The first problem found fills `error` and ends the parse, so a caller
 * must look at `error`, `help` and `version` before using the other fields, which may be half
 * filled.
 */
#include "bem_field/command_line.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bem_field/field_values.hpp"
#include "cli/command_line.hpp"

namespace bem_field {
namespace {

// An empty text fails on end == text, "1.5x" on the leftover character, "1e999" on ERANGE, and
// "inf" or "nan" on isfinite. `value` is overwritten even on failure.
bool to_number(const char* text, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && errno != ERANGE && std::isfinite(value);
}

// The range is checked while the number is still a long, so the cast to int cannot lose digits.
// `value` is left alone on failure, unlike in to_number.
bool to_count(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Compares with the names program_name gives, so the spelling lives in one place; `program` keeps
// its old value when nothing matches.
bool program_of(const char* name, problem_files::Program& program) {
    using problem_files::Program;
    for (const Program p : {Program::pot_const, Program::pot_multi, Program::pot_linear, Program::elastic2d}) {
        if (std::strcmp(name, problem_files::program_name(p)) == 0) {
            program = p;
            return true;
        }
    }
    return false;
}

// Cuts the message at 511 characters instead of overrunning the buffer, however long the quoted
// argument is. A format with a single %s ignores `b`.
std::string text(const char* format, const char* a, const char* b = "") {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// A span whose length leaves the double range (-1e308 to 1e308) would
// make every point between its ends inf or nan.
bool span_overflows(const char* option, double from, double to, std::string& error) {
    // Both ends are already finite here, so only the subtraction can overflow: 1e308 - (-1e308)
    // gives inf.
    if (std::isfinite(to - from)) return false;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s: the span from %g to %g is longer than the largest number", option, from, to);
    error = buf;
    return true;
}

bool ends_with_svg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char beyond ASCII can have; hence
    // the cast to unsigned char first.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

}  // namespace

Options parse_command_line(int argc, char** argv) {
    Options o;
    int positional = 0;
    bool box_given = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Help and version return at once, before the checks after the loop, so they work without
        // a program or an input file. An error in an earlier argument still comes first.
        if (cli::is_help_option(a)) {
            o.help = true;
            return o;
        }
        if (cli::is_version_option(a)) {
            o.version = true;
            return o;
        }
        const auto needs = [&](int n) {
            // With argc = 3 and the option at i = 2, needs(1) tests 2 + 1 < 3 and fails. Passing
            // this test is what allows the argv reads that follow. It only counts arguments: in
            // "--csv --totals" the second word becomes the file name.
            if (i + n < argc) return true;
            o.error = text("%s needs %s", a, n == 1 ? "a value" : "more values");
            return false;
        };
        const auto point_source = [&](PointSource s) {
            // Giving the same source twice is refused as well, since only `none` may be replaced.
            if (o.source != PointSource::none) {
                o.error = "give only one of --points, --line and --grid";
                return false;
            }
            o.source = s;
            return true;
        };
        if (std::strcmp(a, "--points") == 0) {
            if (!needs(1) || !point_source(PointSource::file)) return o;
            o.points_file = argv[++i];
        } else if (std::strcmp(a, "--line") == 0) {
            if (!needs(5) || !point_source(PointSource::line)) return o;
            for (double& v : o.line) {
                ++i;
                if (!to_number(argv[i], v)) {
                    o.error = text("--line: expected a coordinate, found \"%s\"", argv[i]);
                    return o;
                }
            }
            // The array holds X1 Y1 X2 Y2, so entries 0 and 2 are the x span, and 1 and 3 the y
            // span.
            if (span_overflows("--line", o.line[0], o.line[2], o.error) ||
                span_overflows("--line", o.line[1], o.line[3], o.error)) {
                return o;
            }
            ++i;
            if (!to_count(argv[i], 2, 100000000, o.count)) {
                o.error = text("--line: expected the number of points, an integer from 2 to 100000000, found \"%s\"",
                               argv[i]);
                return o;
            }
        } else if (std::strcmp(a, "--grid") == 0) {
            if (!needs(2) || !point_source(PointSource::grid)) return o;
            // The lower limit of 2 keeps grid_points from dividing by zero in nx - 1 and ny - 1.
            // The upper one caps a grid at 10000 * 10000 = 100000000 points, the same as --line.
            for (int* v : {&o.nx, &o.ny}) {
                ++i;
                if (!to_count(argv[i], 2, 10000, *v)) {
                    o.error = text("--grid: expected a number of grid points, an integer from 2 to 10000, found \"%s\"",
                                   argv[i]);
                    return o;
                }
            }
        } else if (std::strcmp(a, "--box") == 0) {
            if (!needs(4)) return o;
            for (double& v : o.box) {
                ++i;
                if (!to_number(argv[i], v)) {
                    o.error = text("--box: expected a coordinate, found \"%s\"", argv[i]);
                    return o;
                }
            }
            // Strict comparisons refuse a box of no width or height as well as a reversed one.
            if (!(o.box[0] < o.box[2] && o.box[1] < o.box[3])) {
                o.error = "--box: expected XMIN < XMAX and YMIN < YMAX";
                return o;
            }
            if (span_overflows("--box", o.box[0], o.box[2], o.error) ||
                span_overflows("--box", o.box[1], o.box[3], o.error)) {
                return o;
            }
            box_given = true;
        } else if (std::strcmp(a, "--csv") == 0 || std::strcmp(a, "-o") == 0 || std::strcmp(a, "--vtk") == 0 ||
                   std::strcmp(a, "--quantity") == 0) {
            if (!needs(1)) return o;
            // The letter after the dashes picks the target: 'c' for --csv, 'v' for --vtk, and
            // --quantity is what remains. For "-o" a[2] is the terminating zero, so reading it
            // stays within the string. A new option in this branch needs a letter that does not
            // clash. A repeated option replaces the earlier value.
            std::string& target = a[2] == 'c' ? o.csv : a[1] == 'o' ? o.svg : a[2] == 'v' ? o.vtk : o.quantity;
            target = argv[++i];
        } else if (std::strcmp(a, "--totals") == 0) {
            o.totals = true;
        } else if (std::strcmp(a, "--plane-stress") == 0) {
            o.plane_stress = true;
        } else if (std::strcmp(a, "--stress-measures") == 0) {
            o.stress_measures = true;
        } else if (std::strcmp(a, "--continuous") == 0) {
            o.continuous = true;
        } else if (std::strcmp(a, "-q") == 0 || std::strcmp(a, "--quiet") == 0) {
            o.quiet = true;
        } else if (std::strcmp(a, "--threads") == 0) {
            if (!needs(1)) return o;
            ++i;
            if (!to_count(argv[i], 1, 4096, o.threads)) {
                o.error = text("--threads: expected an integer from 1 to 4096, found \"%s\"", argv[i]);
                return o;
            }
        } else if (a[0] == '-' && a[1] != '\0') {
            // A lone "-" passes this test and counts as a positional argument.
            o.error = text("unknown option \"%s\"", a);
            return o;
        } else if (positional == 0) {
            // With bem_solve, `program` keeps its default and says nothing about the problem, so
            // later checks that depend on the program must test from_solution first.
            o.from_solution = std::strcmp(a, "bem_solve") == 0;
            if (!o.from_solution && !program_of(a, o.program)) {
                o.error = text("unknown program \"%s\" (pot_const, pot_multi, pot_linear or elastic2d)", a);
                return o;
            }
            ++positional;
        } else if (positional == 1) {
            o.input = a;
            ++positional;
        } else {
            o.error = text("one input file only, found \"%s\" after \"%s\"", a, o.input.c_str());
            return o;
        }
    }
    if (positional < 2) {
        o.error = positional == 0 ? "no program given" : "no input file given";
        return o;
    }
    o.has_box = box_given;
    // One chain reports one error, and the order matters: later branches rely on earlier ones
    // having failed. --totals alone passes without any points, while points need at least one
    // output file.
    if (box_given && o.source != PointSource::grid) {
        o.error = "--box needs --grid";
    } else if ((!o.svg.empty() || !o.vtk.empty()) && o.source != PointSource::grid) {
        o.error = text("%s needs --grid", o.svg.empty() ? "--vtk" : "-o");
    } else if (o.source != PointSource::none && o.csv.empty() && o.svg.empty() && o.vtk.empty()) {
        o.error = "points given but no output: add --csv, -o or --vtk";
    } else if (o.source == PointSource::none && !o.csv.empty()) {
        o.error = "--csv needs points: --points, --line or --grid";
    } else if (o.source == PointSource::none && !o.totals) {
        o.error = "nothing to do: give points and an output, or --totals";
    } else if (!o.svg.empty() && !ends_with_svg(o.svg)) {
        o.error = text("-o: the map is written as SVG; give a name ending in .svg, found \"%s\"", o.svg.c_str());
    } else if ((o.plane_stress || o.stress_measures) && !o.from_solution &&
               o.program != problem_files::Program::elastic2d) {
        o.error = text("%s is for elastic2d", o.plane_stress ? "--plane-stress" : "--stress-measures");
    } else if (!o.quantity.empty() && !o.from_solution && quantity_index(family_of(o.program), o.quantity) < 0) {
        o.error = text("unknown quantity \"%s\" for %s", o.quantity.c_str(), problem_files::program_name(o.program));
    }
    return o;
}

}  // namespace bem_field
