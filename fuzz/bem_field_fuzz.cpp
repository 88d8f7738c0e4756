// bem_field's points reader and command line. The first byte chooses:
// even, the rest is a points file; odd, the rest is a command line, its
// arguments separated by NUL bytes. A points file is refused with a
// message that shows no raw byte beyond printable ASCII, or read as finite
// points; a command line is refused with a reason, or gives options within
// every range the tool states (counts, finite coordinates and spans, a map
// named .svg, one source of points).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bem_field/command_line.hpp"
#include "bem_field/point_set.hpp"
#include "fuzz/tool_output_checks.hpp"

namespace {

void points_file(const char* bytes, std::size_t size) {
    std::FILE* in = fmemopen(const_cast<char*>(bytes), size, "rb");
    if (in == nullptr) return;  // an empty file: fmemopen takes none
    bem_field::PointSet points;
    const cli::Refusal r = bem_field::read_points(in, points);
    std::fclose(in);
    if (r.refused) {
        bem_fuzz::check(r.text[0] != '\0');
        for (const char* c = r.text; *c != '\0'; ++c) {
            bem_fuzz::check(static_cast<unsigned char>(*c) >= 0x20 && static_cast<unsigned char>(*c) < 0x7f);
        }
        return;
    }
    bem_fuzz::check(points.x.size() == points.y.size());
    for (std::size_t p = 0; p < points.x.size(); ++p) {
        bem_fuzz::check(std::isfinite(points.x[p]) && std::isfinite(points.y[p]));
    }
}

void command_line(const char* bytes, std::size_t size) {
    std::vector<std::string> words = {"bem_field"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += bytes[i];
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const bem_field::Options o = bem_field::parse_command_line(static_cast<int>(words.size()), argv.data());
    if (o.help || o.version || !o.error.empty()) return;
    // The input's name may be any word, "" too: opening it refuses what is no file.
    using bem_field::PointSource;
    if (o.source == PointSource::line) {
        for (const double v : o.line) bem_fuzz::check(std::isfinite(v));
        bem_fuzz::check(std::isfinite(o.line[2] - o.line[0]) && std::isfinite(o.line[3] - o.line[1]));
        bem_fuzz::check(o.count >= 2 && o.count <= 100000000);
    }
    if (o.source == PointSource::grid) bem_fuzz::check(o.nx >= 2 && o.nx <= 10000 && o.ny >= 2 && o.ny <= 10000);
    if (o.has_box) {
        bem_fuzz::check(o.source == PointSource::grid);
        bem_fuzz::check(o.box[0] < o.box[2] && o.box[1] < o.box[3]);
        bem_fuzz::check(std::isfinite(o.box[2] - o.box[0]) && std::isfinite(o.box[3] - o.box[1]));
    }
    if (!o.svg.empty()) {
        bem_fuzz::check(o.source == PointSource::grid && o.svg.size() >= 4);
        std::string ext = o.svg.substr(o.svg.size() - 4);
        for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        bem_fuzz::check(ext == ".svg");
    }
    if (!o.vtk.empty()) bem_fuzz::check(o.source == PointSource::grid);
    if (o.source != PointSource::none) bem_fuzz::check(!o.csv.empty() || !o.svg.empty() || !o.vtk.empty());
    if (o.source == PointSource::none) bem_fuzz::check(o.totals && o.csv.empty());
    bem_fuzz::check(o.threads >= 0 && o.threads <= 4096);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data) + 1;
    if (data[0] % 2 == 0) {
        points_file(bytes, size - 1);
    } else {
        command_line(bytes, size - 1);
    }
    return 0;
}
