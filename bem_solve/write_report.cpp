/*
 * Prints the input and then the results, with one writer for each family of problem. Rows holding
 * reals go through row(), which widens the format just before printing, so the format strings keep
 * the program's own spacing and text. Headings and counts are printed directly. The writers only
 * read their arguments, and rely on the solution being sorted and the interior values being stored
 * point after point.
 */
#include "bem_solve/write_report.hpp"

#include <cstdarg>
#include <string>

#include "cli/dialogue.hpp"
#include "potential_constant/problem_model.hpp"

namespace bem_solve {
namespace {

// A row format of the program with its four-decimal fields widened to
// double precision.
std::string widened(const char* format) {
    std::string f = format;
    // Both patterns take a double, as kRealFormat does, so the arguments still match after the
    // exchange. Integer fields such as "%2d" pass through unchanged.
    for (const char* narrow : {"%10.4f", "%2.4f"}) {
        for (size_t at = f.find(narrow); at != std::string::npos; at = f.find(narrow, at)) {
            f.replace(at, std::string(narrow).size(), kRealFormat);
            // Steps over the text just inserted, so the search goes on behind it and ends even if
            // the real format were to contain the pattern.
            at += std::string(kRealFormat).size();
        }
    }
    return f;
}

// The attribute has the compiler check the arguments against the narrow format at the call, which
// stays valid for the widened one. A real field of another width or precision would be printed as
// written, not widened.
__attribute__((format(printf, 2, 3))) void row(std::FILE* out, const char* format, ...) {
    const std::string f = widened(format);
    va_list args;
    va_start(args, format);
    std::vfprintf(out, f.c_str(), args);
    va_end(args);
}

// Indices are int, as the counts are; this converts them for the vectors without sign warnings. It
// expects i >= 0.
size_t at(int i) { return static_cast<size_t>(i); }

void write_constant(std::FILE* out, const Problem& p, const Elements& e, const Solution& s) {
    const bool multi = p.program == Program::pot_multi;
    // The two programs differ in wording and in some row formats, which come from this table; the
    // order of the sections is common to both.
    const potential_constant::ProgramVariant& v = multi ? potential_constant::kPotMulti : potential_constant::kPotConst;
    const int n = e.count;
    const int l = static_cast<int>(p.int_x.size());
    std::fprintf(out, v.title_format, p.title.c_str());
    std::fprintf(out, v.element_count_format, n);
    std::fprintf(out, v.interior_count_format, l);
    // A count of zero leaves out the whole block. The last nodes are printed as stored, while the
    // boundary number gets its 1 added.
    if (p.num_boundaries_read > 0) {
        std::fprintf(out, "Number of different Boundaries = %d \n \n", p.num_boundaries_read);
        for (int b = 0; b < p.num_boundaries_read; ++b) {
            std::fprintf(out, "Last node on  boundary %2d = %2ld \n", b + 1, p.last_node_read[at(b)]);
        }
    }
    std::fputs(v.point_heading, out);
    // These are the ends of the elements; the result rows further down give the midpoints, where u
    // and q belong.
    for (int i = 0; i < n; ++i) row(out, "%2d %10.4f %10.4f \n", i + 1, p.x[at(i)], p.y[at(i)]);
    std::fputs(v.condition_heading, out);
    for (int i = 0; i < n; ++i) row(out, v.condition_row_format, i + 1, p.code[at(i)], p.value[at(i)]);
    std::fputs(" \n \n", out);
    // Without interior points both the heading and its table are left out, here and again in the
    // results.
    if (l != 0) {
        std::fputs(v.interior_heading, out);
        for (int i = 0; i < l; ++i) row(out, v.interior_row_format, i + 1, p.int_x[at(i)], p.int_y[at(i)]);
    }
    // The rule row divides the echoed input from the results.
    cli::write_rule_row(out, " \n");

    std::fputs(v.report_title, out);
    std::fputs(v.node_heading, out);
    for (int i = 0; i < n; ++i) {
        row(out, "(%10.4f, %10.4f) %10.4f %10.4f\n", e.mid_x[at(i)], e.mid_y[at(i)], s.u[at(i)], s.q[at(i)]);
    }
    if (l != 0) {
        std::fputs(v.interior_result_heading, out);
        for (int i = 0; i < l; ++i) {
            // Three values a point: u, q_x and q_y. The third point, i = 2, starts at entry 6.
            const double* r = s.interior.data() + 3 * at(i);
            row(out, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f\n", p.int_x[at(i)], p.int_y[at(i)], r[0], r[1], r[2]);
        }
    }
}

// Needs no Elements: the nodes of linear elements are the end points themselves, so coordinates
// come from the problem in both halves of the report.
void write_linear(std::FILE* out, const Problem& p, const Solution& s) {
    const int n = num_elements(p);
    const int l = static_cast<int>(p.int_x.size());
    std::fprintf(out, "%s \n", p.title.c_str());
    std::fprintf(out, "Input \n");
    std::fprintf(out, " \nNumber of Boundary Elements = %d \n", n);
    std::fprintf(out, " \nNumber of InteriorPoints = %d \n", l);
    std::fprintf(out, " \nCoordinates of the Extreme Points");
    std::fprintf(out, "  of the  Boundary Elements  \n \n");
    std::fprintf(out, "Point      X          Y\n");
    for (int i = 0; i < n; ++i) row(out, "%2d   %10.4f %10.4f\n", i + 1, p.x[at(i)], p.y[at(i)]);
    std::fprintf(out, " \nBoundary  Conditions \n\n");
    std::fprintf(out, "               First Node             Second Node\n");
    std::fprintf(out, "               Prescribed             Prescribed\n");
    std::fprintf(out, "Element     CODE   Value           CODE    Value\n");
    // Conditions belong to element ends, not to nodes: element e has its first end at 2e and its
    // second at 2e + 1, so a node shared by two elements shows up in two rows.
    for (int e = 0; e < n; ++e) {
        row(out, "%2d\t\t\t%2d %10.4f\t\t\t%2d %10.4f\n", e + 1, p.code[at(2 * e)], p.value[at(2 * e)],
            p.code[at(2 * e + 1)], p.value[at(2 * e + 1)]);
    }
    // Unlike the results below, this heading is printed even when there are no interior points.
    std::fprintf(out, "\nInterior Point Coordinates\n\n");
    std::fprintf(out, "       Xi         Yi\n");
    for (int i = 0; i < l; ++i) row(out, " %10.4f %10.4f\n", p.int_x[at(i)], p.int_y[at(i)]);

    std::fprintf(out, " \n\n\nSolution: \n\n");
    std::fprintf(out, "Boundary Nodes \n");
    std::fprintf(out, "          (X,Y)               u       Prenodal q  Postnodal q\n");
    for (int i = 0; i < n; ++i) {
        // Prenodal is the second end of the element before the node, and node 0 takes it from the
        // last element: with n = 5, entry 9. Postnodal is the first end of the node's own element,
        // entry 2i.
        const double prenodal = s.q[at(i == 0 ? 2 * n - 1 : 2 * i - 1)];
        row(out, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f\n", p.x[at(i)], p.y[at(i)], s.u[at(i)], prenodal,
            s.q[at(2 * i)]);
    }
    if (l != 0) {
        std::fprintf(out, "\n\nInterior Points \n");
        std::fprintf(out, "          (Xi,Yi)            u          q_x          q_y\n");
        for (int i = 0; i < l; ++i) {
            const double* r = s.interior.data() + 3 * at(i);
            row(out, "(%10.4f, %10.4f) %10.4f %10.4f  %10.4f\n", p.int_x[at(i)], p.int_y[at(i)], r[0], r[1], r[2]);
        }
    }
}

void write_elastic(std::FILE* out, const Problem& p, const Elements& e, const Solution& s) {
    const int n = e.count;
    const int l = static_cast<int>(p.int_x.size());
    std::fprintf(out, "%s \n", p.title.c_str());
    std::fprintf(out, "Input \n");
    std::fprintf(out, "\nNumber of Boundary Elements = %2d \n", n);
    std::fprintf(out, "Number of Interior Points = %2d \n", l);
    // The material constants go through row() too, so they are printed as precisely as the
    // coordinates.
    row(out, "\nShear Modulus = %10.4f \n", p.shear_modulus);
    row(out, "Poisson Ratio = %10.4f \n", p.poisson_ratio);
    if (p.num_boundaries_read > 0) {
        std::fprintf(out, "Number of different Boundaries = %d\n\n", p.num_boundaries_read);
        for (int b = 0; b < p.num_boundaries_read; ++b) {
            std::fprintf(out, "Last node on  boundary%2d = %2ld\n\n", b + 1, p.last_node_read[at(b)]);
        }
    }
    std::fprintf(out, "\nCOORDINATES OF EXTREME POINTS OF THE BOUNDARY ELEMENTS\n");
    std::fprintf(out, "\n\nPoint      X \t \t    Y\n");
    for (int i = 0; i < n; ++i) row(out, "%2d  %10.4f \t %10.4f \n", i + 1, p.x[at(i)], p.y[at(i)]);
    std::fprintf(out, "\nBoundary Conditions\n\n");
    std::fprintf(out, "\t  Prescribed Value\t\t\t  Prescribed Value\n");
    std::fprintf(out, "Node   X-direction\t\tCode\t   Y-direction\t\tCode\n");
    for (int i = 0; i < n; ++i) {
        // Each direction has its own condition, x at 2i and y at 2i + 1. Here the value comes
        // before its code, the reverse of the linear table.
        row(out, "%2d \t %10.4f \t\t %2d \t %10.4f \t\t %2d\n", i + 1, p.value[at(2 * i)], p.code[at(2 * i)],
            p.value[at(2 * i + 1)], p.code[at(2 * i + 1)]);
    }
    if (l != 0) {
        std::fprintf(out, "\nInterior Point Coordinates\n");
        std::fprintf(out, "\nPoint \t   Xi \t  \t \t   Yi\n");
        for (int i = 0; i < l; ++i) row(out, "%2d \t %10.4f \t %10.4f\n", i + 1, p.int_x[at(i)], p.int_y[at(i)]);
    }
    cli::write_rule_row(out, "\n");

    std::fprintf(out, "\nResults:\n\n Boundary Nodes\n\n");
    std::fprintf(out, "\t   X\t\t  Y\t\t     Displ X\tDispl Y  Traction X  Traction Y\n");
    for (int i = 0; i < n; ++i) {
        row(out, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f %10.4f\n", e.mid_x[at(i)], e.mid_y[at(i)], s.u[at(2 * i)],
            s.u[at(2 * i + 1)], s.q[at(2 * i)], s.q[at(2 * i + 1)]);
    }
    if (l != 0) {
        std::fprintf(out, "\nInterior point displacements\n\n");
        std::fprintf(out, "\t   Xi\t\t  Yi\t\t Displacement X\t\tDisplacement Y\n");
        for (int i = 0; i < l; ++i) {
            // Five values a point: two displacements, then sigma x, tau xy and sigma y. The layout
            // wants them in two tables, so the points are gone through twice, this pass taking the
            // first two.
            const double* r = s.interior.data() + 5 * at(i);
            row(out, "(%10.4f,%10.4f) \t %10.4f \t %10.4f\n", p.int_x[at(i)], p.int_y[at(i)], r[0], r[1]);
        }
        std::fprintf(out, "\nInterior point stresses\n\n");
        std::fprintf(out, "\t   Xi         Yi        Sigma X           Tau XY       Sigma Y\n");
        for (int i = 0; i < l; ++i) {
            // The same five values, of which the stresses start at r[2]; the shear stress stands
            // between the two normal ones, as in the heading.
            const double* r = s.interior.data() + 5 * at(i);
            row(out, "(%10.4f,%10.4f)\t %10.4f \t  %10.4f \t%10.4f\n", p.int_x[at(i)], p.int_y[at(i)], r[2], r[3],
                r[4]);
        }
    }
}

}  // namespace

// The family picks the writer, so pot_const and pot_multi share one and differ only in the table
// it takes its texts from.
void write_report(std::FILE* out, const Problem& p, const Elements& e, const Solution& s) {
    switch (family_of(p.program)) {
        case Family::constant_potential: write_constant(out, p, e, s); return;
        case Family::linear_potential: write_linear(out, p, s); return;
        case Family::elastic: write_elastic(out, p, e, s); return;
    }
}

}  // namespace bem_solve
