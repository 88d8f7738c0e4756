/*
 * Holds the console wording of the program as two constant tables, one for the interactive
 * dialogue and one for the command-line help. Nothing is computed here, and the entries are
 * positional, so their order must follow the members of the two structs.
 */
#include "elastostatics/program_texts.hpp"

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

const cli::DialogueTexts kDialogue{
    kProgram,
    "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n",
    "\nEnter the name of the input file:",
    "\nEnter the name of the output file:",
    "",
    0,  // a name of any length: cutting it would write the report elsewhere
};

// The limits 50, 20 and 5 are plain text: a change to kMaxElements, kMaxInterior or kMaxBoundaries
// does not reach them.
const cli::SolverHelp kHelp = {
    "Solve plane-strain elastostatics of an isotropic body bounded by up to five\n"
    "closed polygons with constant boundary elements; write an echo of INPUT and\n"
    "the results to OUTPUT.\n",
    "Input file: line 1 is the title (at most 99 characters are taken); then\n"
    "N L B (elements, interior points, boundaries; N <= 50, L <= 20, B <= 5), the\n"
    "five last-node numbers, the shear modulus and Poisson's ratio, N lines 'x y'\n"
    "of the element end points (region on the left), N lines 'code value code\n"
    "value' for the x and the y direction of each node (0: displacement, 1:\n"
    "traction), L lines 'x y' of interior points. See elastostatics/README.md\n"
    "(share/doc/bem2d) for the full description.\n",
    "elastic2d thick_tube.inp thick_tube.out\n",
};

}  // namespace elastostatics
