/*
 * Scans the README line by line, noting at each "## " line whether the wanted section has begun or
 * ended, and collects the backquoted last cell of its table rows.
 */
#include "tests/support/readme_table.hpp"

#include <sstream>

#include "tests/support/program_runner.hpp"

namespace bem_test {

std::vector<std::string> readme_table_messages(const std::string& readme_path, const std::string& heading) {
    std::istringstream in(read_file(readme_path));
    std::vector<std::string> messages;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inside = line == "## " + heading;
        if (!inside || line.rfind("| ", 0) != 0) continue;
        const std::size_t last = line.rfind("| `");
        if (last == std::string::npos) continue;
        // In "| x | `bad` |" last is 4, begin 7 and end 10, giving "bad".
        const std::size_t begin = last + 3;
        const std::size_t end = line.rfind('`');
        if (end > begin) messages.push_back(line.substr(begin, end - begin));
    }
    return messages;
}

}  // namespace bem_test
