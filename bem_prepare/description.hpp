// What bem_prepare reads from a description: the program, the title, the
// material, the pieces of each boundary with their element counts, grading
// and conditions, and the interior points asked for. Filled by
// read_description, read by the later stages. Every item keeps the line of
// the description it came from, for the messages.
#pragma once

#include <string>
#include <vector>

#include "geometry/point.hpp"
#include "problem_files/program.hpp"

namespace bem_prepare {

using geometry::Point;
using problem_files::Program;

// A name of [parameters] and its value, usable in every number and
// expression of the description.
struct Parameter {
    std::string name;
    double value = 0.0;
};
using Parameters = std::vector<Parameter>;

// An expression in x, y, nx and ny (muparser syntax), with where it stands.
struct Expression {
    std::string text;
    std::string key;  // the key it was given under, e.g. "q" or "stress.sxx"
    int line = 0;
};

// What is prescribed on a piece. Potential programs: `first` holds u (code
// 0) or q (code 1). elastic2d: `first` the x direction, `second` the y
// direction, each a displacement (0) or a traction (1); or, with
// `from_stress`, the traction sigma . n of the stress state.
struct PieceConditions {
    std::string name;  // of a named condition ([conditions.NAME]); empty otherwise
    int first_code = 0;
    Expression first;
    int second_code = 0;
    Expression second;
    bool from_stress = false;
    Expression sxx, syy, sxy;
};

enum class PieceKind { line, arc, circle, polygon, rectangle, curve };
enum class Grading { none, start, end, both };

// What a polygon's or a rectangle's side gives of its own: a condition,
// element counts, grading. Unset parts come from the piece.
struct SideDescription {
    int side = 0;  // 1-based
    int line = 0;  // of its table
    bool has_conditions = false;
    PieceConditions conditions;
    bool has_counts = false;
    int elements = 0;
    double element_length = 0.0;
    bool has_grading = false;
    Grading grading = Grading::none;
    double ratio = 1.5;
};

struct Piece {
    PieceKind kind = PieceKind::line;
    int line = 0;      // of the piece's table
    int boundary = 0;  // 1-based, for messages
    int index = 0;     // 1-based within its boundary
    int side = 0;      // 1-based side of a polygon taken apart; 0 otherwise
    std::string name;  // a gmsh physical curve's name (kind curve)
    Point from, to;    // line; arc by three points (with through)
    Point through;
    Point centre;  // arc, circle
    double radius = 0.0;
    double start_angle = 0.0, end_angle = 0.0;  // radians; end < start runs clockwise
    std::vector<Point> corners;                 // polygon; rectangle (its four, anticlockwise)
    std::vector<std::string> side_names;        // polygon, rectangle: a name per side ("" none)
    std::vector<SideDescription> sides;         // polygon, rectangle: what sides give of their own
    int elements = 0;                           // 0: from element_length (or the gmsh file)
    double element_length = 0.0;
    Grading grading = Grading::none;
    double ratio = 1.5;          // growth from one element to the next
    bool has_conditions = true;  // false: each side gives its own
    PieceConditions conditions;
};

struct BoundaryDescription {
    int line = 0;  // of the [[boundary]] header
    std::vector<Piece> pieces;
};

struct InteriorLine {
    Point from, to;
    int count = 0;
    int line = 0;
};

struct InteriorGrid {
    Point from, to;  // opposite corners
    int nx = 0, ny = 0;
    int line = 0;
};

struct InteriorDescription {
    int line = 0;  // of the [interior] table; 0 when there is none
    double margin = 0.0;
    double relative_margin = 0.0;  // of each element's length, from that element
    std::vector<Point> points;
    int points_line = 0;
    std::vector<InteriorLine> lines;
    std::vector<InteriorGrid> grids;
};

struct Description {
    Parameters parameters;
    Program program = Program::pot_const;
    int program_line = 0;
    std::string title;
    double shear_modulus = 0.0, poisson = 0.0;  // elastic2d
    int material_line = 0;
    // [material] plane = "stress": a thin plate. The input file then holds
    // the equivalent plane-strain problem (see plane_stress.hpp).
    bool plane_stress = false;
    int plane_line = 0;
    bool exterior = false;  // the region outside the single boundary
    double neighbour_ratio = 2.0;
    std::vector<BoundaryDescription> boundaries;
    // The gmsh path: the geometry or mesh file (as given and as found beside
    // the description) and a piece per physical curve name, kind curve.
    std::string geometry_file, geometry_path;
    int geometry_line = 0;
    std::vector<Piece> curves;
    InteriorDescription interior;
};

// A note for the user: an adjustment made or a point dropped.
struct Note {
    int line = 0;
    std::string text;
};

}  // namespace bem_prepare
