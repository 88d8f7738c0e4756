// Storage types shared by all programs: single-precision reals in 1-based
// vectors and matrices of fixed capacity. Slot 0 (row 0, column 0) exists
// but is never used, so that indices read like the equations.
#pragma once

#include <cassert>

namespace bem {

// A vector with slots 0..Capacity; the program uses 1..Capacity.
template <int Capacity, typename T = float>
struct IndexedArray {
    static constexpr int kCapacity = Capacity;
    T slot[static_cast<unsigned>(Capacity) + 1u];

    T& operator[](int i) {
        assert(i >= 0 && i <= Capacity);
        return slot[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i <= Capacity);
        return slot[i];
    }
};

template <int Capacity>
using RealVector = IndexedArray<Capacity, float>;

// Boundary condition codes and other counts are 16-bit signed integers.
template <int Capacity>
using CodeVector = IndexedArray<Capacity, short>;

// A dense matrix with rows 0..Rows and columns 0..Cols; 1-based use.
template <int Rows, int Cols>
struct RealMatrix {
    static constexpr int kRows = Rows;
    static constexpr int kCols = Cols;
    float cell[static_cast<unsigned>(Rows) + 1u][static_cast<unsigned>(Cols) + 1u];

    float* operator[](int i) {
        assert(i >= 0 && i <= Rows);
        return cell[i];
    }
    const float* operator[](int i) const {
        assert(i >= 0 && i <= Rows);
        return cell[i];
    }
};

// A formula is evaluated in double from single operands and rounded where
// it is stored; this names that rounding.
inline float to_single(double value) { return static_cast<float>(value); }

}  // namespace bem
