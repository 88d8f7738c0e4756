/*
 * Defines the two constant tables that let one set of stages serve both programs. Each driver
 * hands its table to run_stages, and the dialogue and help from it to solver_main. The
 * initialisers are positional and must follow the member order of ProgramVariant: two neighbouring
 * strings exchanged would still compile and print in the wrong place.
 */
#include "potential_constant/problem_model.hpp"

namespace potential_constant {
namespace {

// The limits on N and L are plain text repeating kMaxElements and kMaxInteriorPoints, so a change
// to those constants must be made here by hand. Adjacent literals join into one string; only the
// commas separate the members.
const cli::SolverHelp kPotConstHelp = {
    "Solve Laplace's equation on a region bounded by one closed polygon with\n"
    "constant boundary elements; write an echo of INPUT and the results to OUTPUT.\n",
    "Input file: line 1 is the title (at most 99 characters are taken); then\n"
    "N L (elements, interior points; N <= 100, L <= 20), N lines 'x y' of the\n"
    "element end points (region on the left), N lines 'code value' (0: potential\n"
    "u prescribed, 1: flux q), L lines 'x y' of interior points. See the README\n"
    "(share/doc/bem2d) for the full description.\n",
    "pot_const plate.dat plate.out\n",
};

// Both directions keep the region on the left, so the normal, which lies to the right of an
// element, points out of it. An element from (0, 0) to (1, 0) has normal (0, -1) and the region
// above it.
const cli::SolverHelp kPotMultiHelp = {
    "Solve Laplace's equation on a region bounded by up to five closed polygons\n"
    "(an outer contour and holes) with constant boundary elements; write an echo\n"
    "of INPUT and the results to OUTPUT.\n",
    "Input file: line 1 is the title (at most 99 characters are taken); then\n"
    "N L B (elements, interior points, boundaries; N <= 100, L <= 20, B <= 5; 0\n"
    "or 1 mean one boundary), for B > 0 the B last-node numbers, N lines 'x y' of\n"
    "the element end points boundary after boundary (outer contour anticlockwise,\n"
    "holes clockwise), N lines 'code value' (0: potential u, 1: flux q), L lines\n"
    "'x y' of interior points. See the README (share/doc/bem2d) for the full\n"
    "description.\n",
    "pot_multi annulus.dat annulus.out\n",
};

}  // namespace

const ProgramVariant kPotConst = {
    {"pot_const", "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n",
     "\n Enter the name of the input file:", "\n Enter the name of the output file:", "\n", 0},
    kPotConstHelp,
    false,
    "%s \n Input \n",
    " \nNumber of Boundary Elements = %2d \n",
    "Number of Interior Points = %2d \n",
    " \nCordinates of Extreme Points \n\nPoint    X          Y\n",
    " \n \nBoundary Conditions \n\nNode Code  Prescribed Value\n",
    "%2d  %2d %10.4f \n",
    " \nInterior Point Coordinates \n\nPoint    Xi      Yi\n",
    "%2d     %2.4f %2.4f \n",
    "Solution: \n",
    " \nBoundary Nodes \n\n    Nodes (X,Y)\t\t\tu\tq\n\n",
    "\n\nInterior Points (Xi,Yi)  \tu\t  q_x\t    q_y\n\n",
    3.1415927f,
    6.283185307179586,
    bem::SingularText::numbered,
};

const ProgramVariant kPotMulti = {
    {"pot_multi", "\nNOTE:FIRST LINE IN INPUT FILE SHOULD BE THE TITLE OR LEFT BLANK NO DATA\n",
     "\n Enter the name of the input file:", "\n Enter the name of the output file:", "\n", 0},
    kPotMultiHelp,
    true,
    "%s\nInput \n",
    " \nNumber of Boundary Elements = %d \n",
    "Number of Interior Points = %d \n",
    " \nCordinates of The Extreme Points of the Boundary Elements \n\nPoint    X          Y \n",
    " \n \nBoundary Conditions \n\nNode\t\tCode\tPrescribed Value \n",
    "%2d \t\t\t%2d \t\t\t%10.4f \n",
    " \nInterior Point Coordinates \n\nPoint    Xi         Yi\n",
    "%2d %10.4f %10.4f\n",
    " \nResults \n\n",
    "\n            (X,Y)              u         q\n",
    "\n\n\n\t\tInterior Points \n\n          (Xi,Yi)              u         q_x       q_y\n",
    3.1415925f,
    6.2831852,
    bem::SingularText::line_end,
};

}  // namespace potential_constant
