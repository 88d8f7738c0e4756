// The picture of a prepared problem, through pictures' outline drawing.
#include "bem_prepare/draw_preview.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "bem_prepare/expression.hpp"
#include "geometry/elements_of.hpp"
#include "pictures/draw_outline.hpp"

namespace bem_prepare {
namespace {

// Colours that stay apart from each other and from black.
const char* const kPalette[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e",
                                "#17becf", "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22"};

std::string expression_text(const Expression& e) { return shortened(e.text, 24); }

// How the legend names a condition, and its line's dash by kind: a
// prescribed potential or displacement solid, a flux or traction dashed,
// one of each dotted.
pictures::OutlineStyle style_of(const PieceConditions& c, Program program) {
    // In a potential program only the first code and expression count. In an elastic one both
    // directions do, unless the condition comes from a stress state, which is a traction in both
    // and so dashed whatever the codes say.
    pictures::OutlineStyle s;
    if (!problem_files::elastic(program)) {
        s.label = std::string(c.first_code == 0 ? "u = " : "q = ") + expression_text(c.first);
        s.dash = c.first_code == 0 ? "" : "7 4";
    } else if (c.from_stress) {
        s.label = "stress sxx = " + expression_text(c.sxx) + ", syy = " + expression_text(c.syy) +
                  ", sxy = " + expression_text(c.sxy);
        s.dash = "7 4";
    } else {
        s.label = std::string(c.first_code == 0 ? "ux = " : "tx = ") + expression_text(c.first) +
                  (c.second_code == 0 ? ", uy = " : ", ty = ") + expression_text(c.second);
        // Codes 0 and 0 give the solid line, 1 and 1 the dashed one, and a mixed pair such as 0
        // and 1 the dotted "2 4".
        s.dash = c.first_code == 0 && c.second_code == 0 ? "" : c.first_code == 1 && c.second_code == 1 ? "7 4" : "2 4";
    }
    // The name becomes part of the label, and styles are told apart by label, so two named
    // conditions with equal expressions still get separate legend entries.
    if (!c.name.empty()) s.label = shortened(c.name, 30) + ": " + s.label;
    return s;
}

}  // namespace

std::string draw_preview(const Description& d, const Layout& layout, const problem_files::ProblemDescription& problem) {
    pictures::Outline o;
    const std::vector<geometry::Element> elements = geometry::elements_of(problem.boundaries);
    char head[160];
    std::snprintf(head, sizeof head, "%s: %zu elements, %zu boundar%s, %zu interior point%s",
                  problem_files::program_name(d.program), elements.size(), problem.boundaries.size(),
                  problem.boundaries.size() == 1 ? "y" : "ies", problem.interior.size(),
                  problem.interior.size() == 1 ? "" : "s");
    o.title = d.title.empty() ? std::string("bem_prepare") : d.title;
    o.subtitle = head;
    // Counts through the elements of all chains without a restart at each boundary, because
    // elements_of gives one flat list. Pairing by position relies on the problem's boundaries
    // holding the elements in the order of the chains.
    std::size_t k = 0;
    for (const Chain& c : layout.chains) {
        for (const BoundaryElement& be : c.elements) {
            // Keeps the index in range should the chains hold more elements than the problem does.
            if (k >= elements.size()) break;
            const geometry::Element& e = elements[k++];
            const Piece& piece = layout.pieces[static_cast<std::size_t>(be.piece)];
            pictures::OutlineStyle s = style_of(piece.conditions, d.program);
            if (piece.kind == PieceKind::curve) s.label = shortened(piece.name, 30) + ": " + s.label;
            int index = -1;
            // An element reuses the entry that agrees in both label and dash, so pieces under the
            // same condition share a colour and one line of the legend.
            for (std::size_t i = 0; i < o.styles.size(); ++i)
                if (o.styles[i].label == s.label && o.styles[i].dash == s.dash) index = static_cast<int>(i);
            if (index < 0) {
                // The palette starts again when it runs out: with ten colours, the eleventh style
                // (size 10, 10 % 10 = 0) gets the first colour again.
                s.colour = kPalette[o.styles.size() % (sizeof kPalette / sizeof kPalette[0])];
                o.styles.push_back(s);
                index = static_cast<int>(o.styles.size() - 1);
            }
            // The style goes in as an index into o.styles, which stays valid while that vector
            // grows.
            o.elements.push_back({e.start, e.end, e.normal, index});
        }
    }
    o.points = problem.interior;
    const bool elastic = problem_files::elastic(d.program);
    o.notes = {elastic ? "solid: displacement prescribed" : "solid: potential u prescribed",
               elastic ? "dashed: traction prescribed" : "dashed: flux q prescribed"};
    // Only an elastic condition has two directions that can differ in kind, so the potential
    // legend leaves this note out.
    if (elastic) o.notes.push_back("dotted: one of each");
    o.notes.push_back("dots: element ends");
    o.notes.push_back("strokes: outward normals");
    if (!problem.interior.empty()) o.notes.push_back("crosses: interior points");
    return pictures::draw_outline(o, 1000);
}

}  // namespace bem_prepare
