/*
 * Opens the input for reading, then an unnamed temporary file for the echo, and reports the first
 * failure with the system's reason.
 */
#include "bem_field/open_input.hpp"

#include <cerrno>
#include <cstring>

#include "cli/messages.hpp"

namespace bem_field {

bool open_input(const std::string& input_name, std::FILE*& input, std::FILE*& echo) {
    input = std::fopen(input_name.c_str(), "r");
    if (input == nullptr) {
        cli::print_error(kProgram, "cannot open the input file \"%s\": %s", input_name.c_str(), std::strerror(errno));
        return false;
    }
    echo = std::tmpfile();
    if (echo == nullptr) {
        cli::print_error(kProgram, "cannot create a scratch file: %s", std::strerror(errno));
        // Closed and nulled here, so that a failed call leaves the caller nothing to close.
        std::fclose(input);
        input = nullptr;
        return false;
    }
    return true;
}

}  // namespace bem_field
