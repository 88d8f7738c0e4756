// Markdown tables of errors and observed orders.
#include "verification/tables.hpp"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <sstream>

namespace bem_verify {
namespace {

// An unmeasured error shows as a dash; a measured 0.01234 becomes "1.23e-02".
std::string error_cell(double e) {
    if (std::isnan(e)) return "—";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2e", e);
    return buf;
}

std::string order_cell(double p) {
    if (std::isnan(p)) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", p);
    return buf;
}

// Maps a column number to its error. The order here must match the headings in study_table, or
// figures would appear under the wrong title.
double pick(const Errors& e, int column) {
    switch (column) {
        case 0: return e.interior_value;
        case 1: return e.interior_derivative;
        case 2: return e.node_value;
        case 3: return e.node_flux;
        default: return e.corner_flux;
    }
}

}  // namespace

// Expects the result of running this same study, because labelled rows take their first cell from
// study.levels at the index of the result.
std::string study_table(const Study& study, const StudyResult& result) {
    const bool elastic = study.program == Program::elastic2d;
    constexpr int kColumns = 5;
    const char* headings[kColumns] = {"interior u", "interior grad u", "nodes u", "nodes q", "corner q"};
    if (elastic) {
        headings[0] = "interior displ.";
        headings[1] = "interior stress";
        headings[2] = "nodes displ.";
        headings[3] = "nodes traction";
        headings[4] = "corner traction";
    }
    std::ostringstream out;
    out << "### " << program_name(study.program) << ": " << study.description << "\n\n";
    const bool labelled = !study.level_label.empty();
    out << (labelled ? "| " + study.level_label + " | N |" : std::string("| N |"));
    for (const char* h : headings) out << " " << h << " | order |";
    out << (labelled ? "\n|---:|---:|" : "\n|---:|");
    // Two right-aligned columns for each quantity, its error and its order, matching the heading
    // row; the columns for the label and N are already written.
    for (int c = 0; c < kColumns; ++c) out << "---:|---:|";
    out << "\n";
    for (std::size_t i = 0; i < result.levels.size(); ++i) {
        const LevelResult& r = result.levels[i];
        if (labelled) out << "| " << study.levels[i] << " ";
        out << "| " << r.elements << " |";
        if (r.status != 0) {
            out << " exit status " << r.status << " |";
            // The status text fills the first of the 2 * 5 = 10 cells after N, so 9 empty ones
            // keep the row as wide as the heading.
            for (int c = 0; c < 2 * kColumns - 1; ++c) out << " |";
            out << "\n";
            continue;
        }
        for (int c = 0; c < kColumns; ++c) {
            // The order compares a row with the one directly above it. It stays NaN, and so prints
            // blank, in the first row and after a failed run; observed_order also returns NaN when
            // both rows have the same N.
            double order = kNotMeasured;
            if (i > 0 && result.levels[i - 1].status == 0)
                order = observed_order(pick(result.levels[i - 1].errors, c), result.levels[i - 1].elements,
                                       pick(r.errors, c), r.elements);
            out << " " << error_cell(pick(r.errors, c)) << " | " << order_cell(order) << " |";
        }
        out << "\n";
    }
    out << "\n";
    return out.str();
}

}  // namespace bem_verify
