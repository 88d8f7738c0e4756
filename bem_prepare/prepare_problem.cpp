// The stages of bem_prepare, one after the other.
#include "bem_prepare/prepare_problem.hpp"

#include "bem_prepare/assign_conditions.hpp"
#include "bem_prepare/check_capacity.hpp"
#include "bem_prepare/check_counts.hpp"
#include "bem_prepare/check_crossings.hpp"
#include "bem_prepare/check_program_input.hpp"
#include "bem_prepare/discretise_boundaries.hpp"
#include "bem_prepare/expand_pieces.hpp"
#include "bem_prepare/note_neighbours.hpp"
#include "bem_prepare/orient_boundaries.hpp"
#include "bem_prepare/place_interior_points.hpp"
#include "bem_prepare/read_description.hpp"
#include "problem_files/input_file.hpp"
#include "problem_files/number_text.hpp"
#include "problem_files/plane_stress.hpp"
#ifdef BEM_HAVE_GMSH
#include "bem_prepare/read_gmsh_boundaries.hpp"
#endif

namespace bem_prepare {

// Each stage works on what the earlier ones left in `d` and `layout`, so the order is binding. The
// first refusal ends the run, and the output arguments then hold whatever was filled in up to that
// point.
cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes,
                             const PrepareOptions& options, Description& d, Layout& layout) {
    if (cli::Refusal r = read_description(text, source_name, folder, d); r.refused) return r;
    // This only adds a note and changes no value of the description. A ratio of 0.25, for example,
    // is reported as 0.25 / 1.25 = 0.2.
    if (d.plane_stress)
        notes.push_back({d.plane_line,
                         "plane stress: the input file holds the equivalent plane-strain problem (the "
                         "same shear modulus, Poisson's ratio nu/(1 + nu) = " +
                             problem_files::number_text(problem_files::plane_strain_poisson(d.poisson)) +
                             " for nu = " + problem_files::number_text(d.poisson) +
                             "), whose displacements and in-plane stresses are the plane-stress ones; "
                             "the title ends with [plane stress], so that bem_field and bem_plot take "
                             "sigma_z = 0"});
    // An empty file name means that the boundaries come from pieces; read_description has made
    // sure that exactly one of the two sources is given.
    if (d.geometry_file.empty()) {
        if (cli::Refusal r = expand_pieces(d, layout, notes); r.refused) return r;
        // The counts are checked before discretise_boundaries, so an excessive request is refused
        // before its elements are made.
        if (cli::Refusal r = check_counts(d, layout, options.program_limits); r.refused) return r;
        if (cli::Refusal r = discretise_boundaries(d, layout, notes); r.refused) return r;
    } else {
        if (cli::Refusal r = check_counts(d, layout, options.program_limits); r.refused) return r;
#ifdef BEM_HAVE_GMSH
        if (cli::Refusal r = read_gmsh_boundaries(d, layout); r.refused) return r;
        note_neighbours(d, layout, notes);
#else
        // In a build without gmsh a geometry description ends here, after its keys and counts have
        // been checked.
        return cli::refuse(d.geometry_line, "this bem_prepare was built without gmsh, so it reads no geometry file");
#endif
    }
    if (options.program_limits)
        if (cli::Refusal r = check_capacity(d, layout); r.refused) return r;
    // Crossings must be ruled out before the orientation, because orient_boundaries decides the
    // nesting from a single point of each boundary. That point speaks for the whole boundary only
    // if no two of them cross.
    if (cli::Refusal r = check_crossings(layout); r.refused) return r;
    // This also moves the outer boundary to the front, on which place_interior_points relies.
    if (cli::Refusal r = orient_boundaries(d, layout); r.refused) return r;
    if (cli::Refusal r = assign_conditions(d, layout, problem); r.refused) return r;
    // The lines go with the interior points, so that the capacity check can refer to the place in
    // the description that asked for them.
    std::vector<int> from_line;
    problem.interior = place_interior_points(d, layout, notes, from_line);
    // The two remaining checks concern the limits and the input of the description's program, so a
    // caller without those limits is done once the interior points are placed.
    if (!options.program_limits) return cli::accepted();
    if (cli::Refusal r = check_interior_capacity(d, problem.interior, from_line); r.refused) return r;
    return check_program_input(d, layout, problem, problem_files::input_file(problem));
}

// This form is for callers that need only the problem: the description and the layout are local
// and are dropped on return.
cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes,
                             const PrepareOptions& options) {
    Description d;
    Layout layout;
    return prepare_problem(text, source_name, folder, problem, notes, options, d, layout);
}

}  // namespace bem_prepare
