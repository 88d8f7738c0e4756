// The exit statuses of every program of the suite, named once.
#pragma once

namespace cli {

inline constexpr int kExitSuccess = 0;   // solved, report written (or --help, --version)
inline constexpr int kExitRefused = 1;   // a file could not be used or the input is not a valid problem
inline constexpr int kExitSingular = 2;  // the system of equations was singular
inline constexpr int kExitUsage = 64;    // a wrong command line (as in sysexits)

}  // namespace cli
