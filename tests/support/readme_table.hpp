// The message column (the last cell, written as `message`) of the table
// under a heading of the README, row by row.
#pragma once

#include <string>
#include <vector>

namespace bem_test {

std::vector<std::string> readme_table_messages(const std::string& readme_path, const std::string& heading);

}  // namespace bem_test
