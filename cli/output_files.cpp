#include "cli/output_files.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/messages.hpp"

namespace cli {

bool same_file(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
        return std::filesystem::equivalent(a, b, error);
    }
    // A file that is not there yet is the other one only by its place.
    const std::filesystem::path pa = std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
    if (error) return false;
    const std::filesystem::path pb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
    return !error && pa == pb;
}

bool outputs_are_apart(const char* program, const std::vector<NamedFile>& inputs,
                       const std::vector<NamedFile>& outputs) {
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const NamedFile& out = outputs[k];
        for (const NamedFile& in : inputs) {
            if (same_file(in.name, out.name)) {
                print_error(program, "%s \"%s\" is %s \"%s\"; give another name for the output", out.what.c_str(),
                            out.name.c_str(), in.what.c_str(), in.name.c_str());
                return false;
            }
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (same_file(outputs[j].name, out.name)) {
                print_error(program, "%s \"%s\" and %s \"%s\" are one file; give each output a name of its own",
                            outputs[j].what.c_str(), outputs[j].name.c_str(), out.what.c_str(), out.name.c_str());
                return false;
            }
        }
    }
    return true;
}

namespace {

// A place that exists and is not a plain file (a device, a pipe) is written
// in place: renaming onto it would replace it.
bool written_in_place(const std::string& name) {
    std::error_code error;
    const std::filesystem::file_status s = std::filesystem::status(name, error);
    return !error && std::filesystem::exists(s) && !std::filesystem::is_regular_file(s);
}

// A scratch file beside `name`, made by this run alone ("x": it must not
// exist yet), with the mode a new file gets.
std::FILE* open_scratch(const std::string& name, std::string& scratch) {
    static unsigned serial = 0;
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".part-%llx-%u", now, ++serial);
        scratch = name + suffix;
        std::FILE* file = std::fopen(scratch.c_str(), "wbx");
        if (file != nullptr || errno != EEXIST) return file;
    }
    return nullptr;
}

}  // namespace

bool open_output(const char* program, const std::string& name, OutputFile& out) {
    out = OutputFile{};
    out.name = name;
    if (written_in_place(name)) {
        out.file = std::fopen(name.c_str(), "wb");
    } else {
        std::string scratch;
        out.file = open_scratch(name, scratch);
        if (out.file != nullptr) {
            out.temporary = scratch;
        } else if (errno == ENAMETOOLONG) {
            // The name leaves no room for the scratch suffix: the name itself
            // says why (or works).
            out.file = std::fopen(name.c_str(), "wb");
        }
    }
    if (out.file == nullptr) {
        print_error(program, "cannot create the file \"%s\": %s", name.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool close_output(const char* program, OutputFile& out, bool complete) {
    // What is still buffered goes out first, so that its failure has its own reason.
    const bool flushed = std::fflush(out.file) == 0;
    int reason = flushed ? 0 : errno;
    const bool write_failed = !flushed || std::ferror(out.file) != 0;
    if (write_failed && reason == 0) reason = errno;
    const bool closed = std::fclose(out.file) == 0;
    if (!closed && reason == 0) reason = errno;
    out.file = nullptr;
    bool ok = complete && closed && !write_failed;
    if (ok && !out.temporary.empty() && std::rename(out.temporary.c_str(), out.name.c_str()) != 0) {
        reason = errno;
        ok = false;
    }
    if (!ok && !out.temporary.empty()) std::remove(out.temporary.c_str());
    if (!ok && complete) {
        print_error(program, "cannot write the file \"%s\": %s", out.name.c_str(),
                    std::strerror(reason != 0 ? reason : EIO));
    }
    return ok;
}

bool write_whole_file(const char* program, const std::string& name, const std::string& text) {
    OutputFile out;
    if (!open_output(program, name, out)) return false;
    // A short write leaves the stream's error set: close_output reports it.
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), out.file);
    return close_output(program, out, true);
}

}  // namespace cli
