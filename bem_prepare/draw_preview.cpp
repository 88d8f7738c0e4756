#include "bem_prepare/draw_preview.hpp"
namespace bem_prepare {
std::string draw_preview(const Description&, const Layout&, const problem_files::ProblemDescription&) { return ""; }
}
