// A slot-shaped plate: the rectangle [0,4] x [0,1] with a round right end.
// lc is the element length gmsh aims at on every curve.
lc = 0.25;
Point(1) = {0, 0, 0, lc};
Point(2) = {4, 0, 0, lc};
Point(3) = {4.5, 0.5, 0, lc};
Point(4) = {4, 1, 0, lc};
Point(5) = {0, 1, 0, lc};
Point(6) = {4, 0.5, 0, lc};
Line(1) = {1, 2};
Circle(2) = {2, 6, 3};
Circle(3) = {3, 6, 4};
Line(4) = {4, 5};
Line(5) = {5, 1};
// The names select the conditions in slot.toml.
Physical Curve("sides") = {1, 4};
Physical Curve("round_end") = {2, 3};
Physical Curve("hot_end") = {5};
