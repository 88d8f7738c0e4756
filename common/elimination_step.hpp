// One step k of solve_system's elimination, once row k holds a usable
// pivot: row k and b[k] divided by the pivot, then a[i][k] times row k
// subtracted from every row i below it (columns k+1..n, and b). Each cell
// gets exactly the arithmetic of the plain loops,
//     a[k][j] = to_single(double(a[k][j]) / p),
//     a[i][j] = to_single(double(a[i][j]) - double(a[i][k]) * a[k][j]),
// and the pivot and the multipliers a[i][k] are kept. The product of two
// singles is exact in double, so vector lanes, with or without a fused
// multiply-add, give the same bits as the scalar expressions.
//
// cells points at row 0, column 0 of a matrix stored row after row, stride
// floats a row; b is 1-based like the matrix. Allocates nothing.
#pragma once

#include <cstddef>

namespace bem {

void elimination_step(float* cells, std::ptrdiff_t stride, int k, int n, float* b);

}  // namespace bem
