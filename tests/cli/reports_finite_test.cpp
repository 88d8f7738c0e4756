// Every program on every input file the project holds (the examples, the
// tests' data and golden inputs, the fuzz regressions, the conformance samples):
// whatever it makes of the file, no report prints nan or inf.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

namespace fs = std::filesystem;

const char* const kPrograms[] = {POT_CONST_PATH, POT_MULTI_PATH, POT_LINEAR_PATH, ELASTIC2D_PATH};

bool is_input(const fs::path& file) {
    const std::string ext = file.extension().string();
    // Documents, reports, the Python examples' scripts and notebooks, and
    // bem_prepare's descriptions and geometry files.
    return ext != ".md" && ext != ".out" && ext != ".console" && ext != ".py" && ext != ".ipynb" && ext != ".toml" &&
           ext != ".geo";
}

void add_files(const fs::path& dir, std::vector<fs::path>& files) {
    if (!fs::is_directory(dir)) return;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file() && is_input(e.path())) files.push_back(e.path());
    }
}

std::vector<fs::path> input_files() {
    std::vector<fs::path> files;
    const fs::path source = BEM_SOURCE_DIR;
    for (const fs::path& root : {source / "examples", source / "tests", source / "tests/fuzz_regressions"}) {
        if (!fs::is_directory(root)) continue;
        for (const fs::directory_entry& family : fs::directory_iterator(root)) {
            if (!family.is_directory()) continue;
            if (root.filename() == "examples" || root.filename() == "fuzz_regressions") {
                add_files(family.path(), files);
            } else {
                add_files(family.path() / "data", files);
                add_files(family.path() / "golden", files);
            }
        }
    }
    if (!bem_test::conformance_dir().empty()) {
        for (const fs::directory_entry& e : fs::directory_iterator(bem_test::conformance_dir())) {
            if (e.path().extension() == ".inp") files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The first "nan" or "inf" printed as a number after the title line, or "".
std::string non_finite_in(const std::string& report) {
    const std::size_t body = report.find('\n');
    if (body == std::string::npos) return "";
    for (std::size_t at = body; at < report.size(); ++at) {
        if (report.compare(at, 3, "nan") == 0 || report.compare(at, 3, "inf") == 0) {
            const std::size_t from = report.rfind('\n', at);
            return report.substr(from + 1, report.find('\n', at) - from - 1);
        }
    }
    return "";
}

TEST(Reports, NoProgramPrintsNanOrInfOnAnyInputOfTheProject) {
    const std::vector<fs::path> files = input_files();
    ASSERT_GT(files.size(), 15u);
    int solved = 0;
    int problems = 0;  // files that are meant to be solved: all but the fuzz findings
    for (const fs::path& file : files) {
        if (file.parent_path().parent_path().filename() != "fuzz_regressions") ++problems;
        const std::string text = bem_test::read_file(file.string());
        for (const char* program : kPrograms) {
            const bem_test::InputRun r = bem_test::run_on_input(program, text);
            EXPECT_FALSE(r.run.timed_out) << program << " " << file;
            if (r.run.exit_status == 0) ++solved;
            EXPECT_EQ(non_finite_in(r.output), "") << fs::path(program).filename() << " on " << file;
        }
    }
    // Each of them is some program's problem: the scan saw reports with results.
    EXPECT_GE(solved, problems);
}

}  // namespace
