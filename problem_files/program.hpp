// The four programs whose input files the tools read and write.
#pragma once

namespace problem_files {

enum class Program { pot_const, pot_multi, pot_linear, elastic2d };

// True for the programs whose nodes are the element mid-points.
inline bool constant_elements(Program p) { return p != Program::pot_linear; }
inline bool elastic(Program p) { return p == Program::elastic2d; }

inline const char* program_name(Program p) {
    switch (p) {
        case Program::pot_const: return "pot_const";
        case Program::pot_multi: return "pot_multi";
        case Program::pot_linear: return "pot_linear";
        case Program::elastic2d: return "elastic2d";
    }
    return "";
}

}  // namespace problem_files
