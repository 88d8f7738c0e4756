// The two files of one run of a program, and how their names were given.
#pragma once

#include <string>

namespace cli {

struct RunFiles {
    std::string input_name;
    std::string output_name;
    bool from_arguments = false;  // named on the command line, not in the dialogue
};

}  // namespace cli
