// bem_plot's report reader and drawing: the fuzzer's bytes as a report. A
// report is refused with a reason, or drawn as an SVG and a VTK file that
// are XML text with safe comments and no nan or inf among their numbers.
#include <cstdint>
#include <string>

#include "bem_plot/read_report.hpp"
#include "bem_plot/write_svg.hpp"
#include "bem_plot/write_vtk.hpp"
#include "fuzz/tool_output_checks.hpp"
#include "pictures/svg_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bem_plot::ReadOutcome read = bem_plot::read_report(text);
    if (!read.ok) {
        bem_fuzz::check(!read.error.empty());
        return 0;
    }
    const std::string svg = bem_plot::write_svg(read.report);
    const std::string vtk = bem_plot::write_vtk(read.report);
    for (const std::string* out : {&svg, &vtk}) {
        bem_fuzz::check(bem_fuzz::is_xml_text(*out));
        bem_fuzz::check(bem_fuzz::comments_are_safe(*out));
    }
    bem_fuzz::check(bem_fuzz::non_finite_number(svg, pictures::xml_escape(read.report.title)) == std::string::npos);
    bem_fuzz::check(bem_fuzz::non_finite_number(vtk, pictures::xml_comment(read.report.title)) == std::string::npos);
    return 0;
}
