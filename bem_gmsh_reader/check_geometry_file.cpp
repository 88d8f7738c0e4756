// A scan of the text, not a parser: comments and strings are skipped, and
// every statement that makes gmsh read another file must be followed by
// one string literal. Anything built at run time (StrCat, Sprintf, a
// variable) is refused, since its value cannot be checked here; Landlock
// checks the files that are actually opened, where the kernel has it.
#include "bem_gmsh_reader/check_geometry_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace bem_gmsh_reader {
namespace {

constexpr int kMaxFiles = 100;

bool read_whole(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// A relative path with no "..", no absolute start and nothing odd.
bool stays_inside(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '~') return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Where the name leads once links are followed: within the working
// directory, or nowhere yet (a file that is not there).
bool resolves_inside(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(".", ec);
    if (ec) return false;
    const std::filesystem::path target = std::filesystem::weakly_canonical(name, ec);
    if (ec) return false;
    return std::mismatch(folder.begin(), folder.end(), target.begin(), target.end()).first == folder.end();
}

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The statements that read a file named after them.
bool reads_a_file(const std::string& word) {
    static const std::set<std::string> words = {"Include", "Merge",       "MergeWithBoundingBox", "ShapeFromFile",
                                                "Open",    "OpenProject", "IncludeFile"};
    return words.count(word) != 0;
}

bool check_geo_text(const std::string& file, int depth, std::set<std::string>& seen, std::string& message) {
    if (seen.size() > static_cast<std::size_t>(kMaxFiles) || depth > 20)
        return message = "it includes more than " + std::to_string(kMaxFiles) + " files", false;
    if (!seen.insert(file).second) return true;
    std::string text;
    if (!read_whole(file, text)) return message = "cannot read \"" + file + "\"", false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '"') {
            ++i;
            while (i < n && text[i] != '"') i += text[i] == '\\' ? std::size_t{2} : std::size_t{1};
            ++i;
        } else if (is_word_char(c)) {
            const std::size_t start = i;
            while (i < n && is_word_char(text[i])) ++i;
            const std::string word = text.substr(start, i - start);
            if (!reads_a_file(word)) continue;
            std::size_t j = i;
            while (j < n && std::isspace(static_cast<unsigned char>(text[j])) != 0) ++j;
            if (j >= n || text[j] != '"')
                return message = word + " in " + file + " names its file by an expression; give it as \"name\"", false;
            const std::size_t close = text.find('"', j + 1);
            if (close == std::string::npos) return message = word + " in " + file + " has no closing quote", false;
            const std::string name = text.substr(j + 1, close - j - 1);
            if (!stays_inside(name))
                return message = word + " \"" + name + "\" in " + file + " reaches outside the description's folder",
                       false;
            i = close + 1;
            // The file is relative to the including file's folder.
            const std::string next = (std::filesystem::path(file).parent_path() / name).lexically_normal().string();
            if (!stays_inside(next) || !resolves_inside(next))
                return message = word + " \"" + name + "\" in " + file + " reaches outside the description's folder",
                       false;
            if (word == "Include" && std::filesystem::is_regular_file(next))
                if (!check_geo_text(next, depth + 1, seen, message)) return false;
        } else {
            ++i;
        }
    }
    return true;
}

}  // namespace

bool check_geo_file(const std::string& file, std::string& message) {
    if (!resolves_inside(file)) return message = "it lies outside the description's folder (a link?)", false;
    std::set<std::string> seen;
    return check_geo_text(file, 0, seen, message);
}

// In each $Nodes and $Elements section the first line holds the counts (a
// single count in format 2, block and total counts and tag bounds in 4);
// each node or element takes more than a byte of the file, so a count
// above the file's size is false.
bool check_msh_file(const std::string& file, std::string& message) {
    if (!resolves_inside(file)) return message = "it lies outside the description's folder (a link?)", false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return message = "cannot read \"" + file + "\"", false;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<unsigned long long>(in.tellg());
    in.seekg(0);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "$MeshFormat") {
            // "version file-type data-size": the counts of a binary file are not text.
            std::string version, type;
            if (std::getline(in, line) && (std::istringstream(line) >> version >> type) && type != "0") return true;
            continue;
        }
        if (line != "$Nodes" && line != "$Elements") continue;
        const std::string section = line.substr(1);
        if (!std::getline(in, line)) break;
        std::istringstream counts(line);
        std::string word;
        for (int k = 0; counts >> word && k < 2; ++k) {
            char* end = nullptr;
            const unsigned long long v = std::strtoull(word.c_str(), &end, 10);
            if (*end != '\0' || word[0] == '-' || v > size)
                return message = "its " + section + " section claims " + word + " entries, more than a file of " +
                                 std::to_string(size) + " bytes can hold",
                       false;
        }
    }
    return true;
}

}  // namespace bem_gmsh_reader
