// The error against the distance from the boundary, on problems with exact
// solutions: points along the inward normal of one element (from its
// mid-point, or from a quarter of its length), at distances from a few
// element lengths down to 1e-4 of one, given to the program as its interior
// points. The program's own interior stage (the four-point rule) and
// bem_field's evaluation are both compared with the exact field, which
// comes from the verification suite's closed forms, never from either tool.
// Errors are relative to the problem's amplitude (potential) or load
// (elasticity: displacements relative to load x length / modulus).
#pragma once

#include <string>
#include <vector>

namespace bem_field_test {

struct DistanceRow {
    double distance = 0.0;                              // in element lengths
    double stage_value = 0.0, field_value = 0.0;        // u (elastic: |displacement|)
    double stage_gradient = 0.0, field_gradient = 0.0;  // |grad u| (elastic: largest stress component)
};

struct AccuracyCase {
    std::string name;
    std::string program;
    int elements = 0;
    double boundary_error = 0.0;  // error of the boundary solution's value at the foot of the probes
    std::vector<DistanceRow> rows;
};

// The distances of the table, in element lengths.
std::vector<double> table_distances();

// The cases of the table; `scratch` is a directory for the input files.
std::vector<AccuracyCase> accuracy_cases(const std::string& scratch);

// The table as Markdown.
std::string accuracy_table(const std::vector<AccuracyCase>& cases);

// Some of them as a log-log plot (SVG): value and gradient errors against
// the distance, dashed for the four-point rule, solid for bem_field.
std::string accuracy_plot(const std::vector<AccuracyCase>& cases);

}  // namespace bem_field_test
