// pot_const through its dialogue: the bytes are standard input, the two
// file names and, after them, the text of the input file. The names reach
// the run only when each is a plain file name (letters, digits, '.', '_',
// '-'; not "." or ".."), and then inside a scratch directory, so that no
// file is made or emptied anywhere else.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/dialogue.hpp"
#include "fuzz/fuzz_files.hpp"
#include "potential_constant/run_stages.hpp"

namespace {

bool plain_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

const std::string& scratch_dir() {
    static const std::string dir = [] {
        const std::string d = bem_fuzz::scratch_name(".dir");
        if (mkdir(d.c_str(), 0700) != 0 && access(d.c_str(), W_OK) != 0) std::abort();
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static potential_constant::Workspace workspace;
    static const std::string stdin_path = bem_fuzz::scratch_name(".stdin");
    std::FILE* bytes = std::fopen(stdin_path.c_str(), "wb");
    if (bytes == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, bytes) != size) std::abort();
    std::fclose(bytes);
    if (std::freopen(stdin_path.c_str(), "rb", stdin) == nullptr) std::abort();

    std::string input_name;
    std::string output_name;
    if (!cli::ask_file_names(potential_constant::kPotConst.dialogue, input_name, output_name)) return 0;
    // A name the dialogue accepts is never empty nor beyond the limit.
    for (const std::string* name : {&input_name, &output_name}) {
        if (name->empty() || name->size() > static_cast<std::size_t>(cli::kMaxNameLength)) std::abort();
    }
    if (!plain_name(input_name) || !plain_name(output_name)) return 0;

    // What the dialogue left unread is the input file.
    const long used = std::ftell(stdin);
    if (used < 0 || static_cast<std::size_t>(used) > size) std::abort();
    const cli::RunFiles files{scratch_dir() + "/" + input_name, scratch_dir() + "/" + output_name, false};
    // A name too long for the file system is not made; the run refuses it.
    std::FILE* input = std::fopen(files.input_name.c_str(), "wb");
    if (input != nullptr) {
        const std::size_t rest = size - static_cast<std::size_t>(used);
        if (rest > 0 && std::fwrite(data + used, 1, rest, input) != rest) std::abort();
        std::fclose(input);
    }

    bem_fuzz::check_finite_report(files,
                                  potential_constant::run_stages(potential_constant::kPotConst, workspace, files));
    std::remove(files.input_name.c_str());
    std::remove(files.output_name.c_str());
    return 0;
}
