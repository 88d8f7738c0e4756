// read_report: the text of an output file of pot_const, pot_multi,
// pot_linear or elastic2d in, a Report out (or the reason it cannot be read).
// The program is recognised from its own headings; the echo gives the
// geometry and the conditions, the report the results.
#pragma once

#include <string>

#include "bem_plot/report_model.hpp"

namespace bem_plot {

struct ReadOutcome {
    bool ok = false;
    Report report;
    std::string error;  // why the text was refused, when !ok
};

ReadOutcome read_report(const std::string& text);

}  // namespace bem_plot
