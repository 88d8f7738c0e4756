// The polynomial parts of the Kelvin kernels of the stress at a point P,
// for a boundary point Q at distance r in the unit direction (rx, ry) from
// P, with outward normal (nx, ny) there and q = 2 dr/dn. In the order of
// the stresses xx, xy, yy, each with the x then the y component:
//   a: multiplies the traction at Q; the kernel is a / (4 pi (1 - nu) r);
//   b: multiplies the displacement at Q; the kernel is
//      2 mu b / (4 pi (1 - nu) r^2).
// c1 = 1 - 4 nu, c2 = 1 - 2 nu. elastic2d's stress stage rounds c1 and c2 to
// single first; the exact kernels keep them in double. Either way each term
// is this expression.
#pragma once

namespace bem {

inline void kelvin_stress_terms(double c1, double c2, double nu, double nx, double ny, double rx, double ry, double q,
                                double a[6], double b[6]) {
    a[0] = c2 * rx + 2.0 * rx * rx * rx;
    a[1] = 2.0 * rx * rx * ry - c2 * ry;
    a[2] = c2 * ry + 2.0 * rx * rx * ry;
    a[3] = 2.0 * rx * ry * ry + c2 * rx;
    a[4] = 2.0 * rx * ry * ry - c2 * rx;
    a[5] = c2 * ry + 2.0 * ry * ry * ry;
    b[0] = (c2 * rx + 2.0 * nu * rx - 4.0 * rx * rx * rx) * q + 4.0 * nu * nx * rx * rx +
           c2 * (2.0 * nx * rx * rx + 2.0 * nx) - c1 * nx;
    b[1] = (c2 * ry - 4.0 * rx * rx * ry) * q + 4.0 * nu * nx * rx * ry + 2.0 * c2 * ny * rx * rx - c1 * ny;
    b[2] =
        (nu * ry - 4.0 * rx * rx * ry) * q + 2.0 * nu * (nx * rx * ry + ny * rx * rx) + c2 * (2.0 * nx * rx * ry + ny);
    b[3] =
        (nu * rx - 4.0 * rx * ry * ry) * q + 2.0 * nu * (nx * ry * ry + ny * rx * ry) + c2 * (2.0 * ny * rx * ry + nx);
    b[4] = (c2 * rx - 4.0 * rx * ry * ry) * q + 4.0 * nu * ny * rx * ry + 2.0 * c2 * nx * ry * ry - c1 * nx;
    b[5] = (c2 * ry + 2.0 * nu * ry - 4.0 * ry * ry * ry) * q + 4.0 * nu * ny * ry * ry +
           c2 * (2.0 * ny * ry * ry + 2.0 * ny) - c1 * ny;
}

}  // namespace bem
