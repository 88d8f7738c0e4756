// The stages of bem_prepare, one after the other.
#include "bem_prepare/prepare_problem.hpp"

#include "bem_prepare/assign_conditions.hpp"
#include "bem_prepare/check_capacity.hpp"
#include "bem_prepare/check_crossings.hpp"
#include "bem_prepare/discretise_boundaries.hpp"
#include "bem_prepare/orient_boundaries.hpp"
#include "bem_prepare/place_interior_points.hpp"
#include "bem_prepare/read_description.hpp"
#ifdef BEM_HAVE_GMSH
#include "bem_prepare/read_gmsh_boundaries.hpp"
#endif

namespace bem_prepare {

cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes) {
    Description d;
    if (cli::Refusal r = read_description(text, source_name, folder, d); r.refused) return r;
    Layout layout;
    if (d.geometry_file.empty()) {
        if (cli::Refusal r = discretise_boundaries(d, layout, notes); r.refused) return r;
    } else {
#ifdef BEM_HAVE_GMSH
        if (cli::Refusal r = read_gmsh_boundaries(d, layout); r.refused) return r;
#else
        return cli::refuse(d.geometry_line, "this bem_prepare was built without gmsh, so it reads no geometry file");
#endif
    }
    if (cli::Refusal r = check_crossings(layout); r.refused) return r;
    if (cli::Refusal r = orient_boundaries(d, layout); r.refused) return r;
    if (cli::Refusal r = assign_conditions(d, layout, problem); r.refused) return r;
    problem.interior = place_interior_points(d, layout, notes);
    return check_capacity(d, problem);
}

}  // namespace bem_prepare
