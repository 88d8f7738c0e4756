#include "potential_constant/problem_model.hpp"

namespace potential_constant {

const ProgramVariant kPotConst = {
    {"pot_const",
     "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n",
     "\n Enter the name of the input file:", "\n Enter the name of the output file:", "\n", 0},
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
