// The files a fuzz target hands to a program's reading: the fuzzer's bytes
// as the input file, and a scratch output file that write_results can
// reopen by name.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bem_fuzz {

inline const std::string& scratch_output_name() {
    static const std::string name = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir != nullptr ? dir : "/tmp") + "/bem_fuzz_" + std::to_string(getpid()) + ".out";
    }();
    return name;
}

// The bytes as a read-only stream (an empty file when there are none).
inline std::FILE* open_bytes(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::fopen("/dev/null", "r");
    return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

// Problems up to this many unknowns are also solved and reported; larger
// ones are only read and checked, to keep the fuzzer fast.
inline constexpr int kMaxSolvedUnknowns = 40;

}  // namespace bem_fuzz
