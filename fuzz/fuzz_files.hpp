// The files a fuzz target hands to a program's run: the fuzzer's bytes as
// the input file, a scratch output file, and the check that a report which
// claims success holds only finite numbers.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/run_files.hpp"

namespace bem_fuzz {

inline std::string scratch_name(const char* suffix) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/bem_fuzz_" + std::to_string(getpid()) + suffix;
}

// The two scratch files of one run, the input holding the bytes.
inline const cli::RunFiles& files_with(const std::uint8_t* data, std::size_t size) {
    static cli::RunFiles files{scratch_name(".dat"), scratch_name(".out"), true};
    std::FILE* input = std::fopen(files.input_name.c_str(), "wb");
    if (input == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, input) != size) std::abort();
    std::fclose(input);
    return files;
}

// A report of a run that exited 0 must not print nan or inf as a number
// anywhere after the title line (which may hold any word).
inline void check_finite_report(const cli::RunFiles& files, int status) {
    if (status != 0) return;
    std::FILE* report = std::fopen(files.output_name.c_str(), "rb");
    if (report == nullptr) std::abort();
    static char text[1 << 20];
    const std::size_t length = std::fread(text, 1, sizeof text - 1, report);
    std::fclose(report);
    text[length] = '\0';
    const char* results = std::strchr(text, '\n');
    if (results == nullptr) return;
    for (const char* p = results; *p != '\0'; ++p) {
        const bool starts_token = p == results || std::strchr(" \t\n(,", p[-1]) != nullptr;
        if (!starts_token) continue;
        const char* q = *p == '-' ? p + 1 : p;
        if (std::strncmp(q, "nan", 3) == 0 || std::strncmp(q, "inf", 3) == 0) std::abort();
    }
}

}  // namespace bem_fuzz
