/*
 * Holds the console texts as two constant tables, which main hands to cli::solver_main together
 * with the function that runs the solver.
 */
#include "potential_linear/program_texts.hpp"

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

// The program name comes from kProgram, the same constant that run_stages and write_results pass
// on.
const cli::DialogueTexts kDialogue = {
    kProgram,
    "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n",
    "\n Enter the name of the input file:",
    "\n Enter the name of the output file:",
    "",
    0,
};

// The limits 3, 80 and 20 are written out in the text, so they must be changed together with
// kMinElements, kMaxElements and kMaxInterior.
const cli::SolverHelp kHelp = {
    "Solve Laplace's equation on a region bounded by one closed polygon with\n"
    "linear boundary elements and a prenodal and a postnodal flux at every node;\n"
    "write an echo of INPUT and the results to OUTPUT.\n",
    "Input file: line 1 is the title (at most 99 characters are taken); then\n"
    "N L (elements, interior points; 3 <= N <= 80, L <= 20), N lines 'x y' of the\n"
    "nodes (region on the left; a clockwise polygon is the exterior problem), N\n"
    "lines 'code value code value' for the first and the second end of each\n"
    "element (0: potential u, 1: flux q), L lines 'x y' of interior points. See\n"
    "potential_linear/README.md (share/doc/bem2d) for the full description.\n",
    "pot_linear corner_mixed.dat corner_mixed.out\n",
};

}  // namespace potential_linear
