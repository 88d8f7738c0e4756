#include "bem_field/open_input.hpp"

#include <cerrno>
#include <cstring>

#include "cli/messages.hpp"

namespace bem_field {

bool open_input(const std::string& input_name, std::FILE*& input, std::FILE*& echo) {
    input = std::fopen(input_name.c_str(), "r");
    if (input == nullptr) {
        cli::print_error(kProgram, "cannot open the input file \"%s\": %s", input_name.c_str(),
                         std::strerror(errno));
        return false;
    }
    echo = std::tmpfile();
    if (echo == nullptr) {
        cli::print_error(kProgram, "cannot create a scratch file: %s", std::strerror(errno));
        std::fclose(input);
        input = nullptr;
        return false;
    }
    return true;
}

bool refused(const cli::Refusal& refusal, const std::string& input_name) {
    if (!refusal.refused) return false;
    cli::print_refusal(kProgram, input_name.c_str(), refusal);
    return true;
}

void end_singular_message(bem::SingularText text) {
    if (text == bem::SingularText::numbered) std::fputc('\n', stdout);
}

}  // namespace bem_field
