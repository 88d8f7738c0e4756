#include "elastostatics/warn_rigid_motion.hpp"

#include <cmath>

#include "cli/messages.hpp"

namespace elastostatics {
namespace {

// Pivots below this fraction of the largest count as zero: the directions
// are formed from single-precision coordinates.
constexpr double kRankTolerance = 1e-9;

// The rank of the symmetric 3 x 3 matrix m, by elimination with complete
// pivoting on a copy.
int rank_of(const double (&m)[3][3]) {
    double a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
    double first = 0.0;
    int rank = 0;
    bool used_row[3] = {}, used_col[3] = {};
    for (int step = 0; step < 3; ++step) {
        int pr = -1, pc = -1;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (!used_row[i] && !used_col[j] && (pr < 0 || std::fabs(a[i][j]) > std::fabs(a[pr][pc]))) {
                    pr = i;
                    pc = j;
                }
        const double p = std::fabs(a[pr][pc]);
        if (step == 0) first = p;
        if (!(p > kRankTolerance * first) || p == 0.0) break;
        ++rank;
        used_row[pr] = used_col[pc] = true;
        for (int i = 0; i < 3; ++i) {
            if (used_row[i]) continue;
            const double f = a[i][pc] / a[pr][pc];
            for (int j = 0; j < 3; ++j) a[i][j] -= f * a[pr][j];
        }
    }
    return rank;
}

}  // namespace

bool warn_rigid_motion(const ProblemModel& model, const NodeVector& mid_x, const NodeVector& mid_y,
                       const UnknownCodes& code, const bool* in_body, const char* body) {
    const int n = model.num_elements;
    int first = 1;
    while (first <= n && !in_body[first]) ++first;
    if (first > n) return false;
    // Coordinates about the centre of the nodes, in units of their extent,
    // so that the three columns are alike in size.
    double lo_x = mid_x[first], hi_x = mid_x[first], lo_y = mid_y[first], hi_y = mid_y[first];
    for (int j = first + 1; j <= n; ++j) {
        if (!in_body[j]) continue;
        lo_x = std::fmin(lo_x, mid_x[j]);
        hi_x = std::fmax(hi_x, mid_x[j]);
        lo_y = std::fmin(lo_y, mid_y[j]);
        hi_y = std::fmax(hi_y, mid_y[j]);
    }
    const double cx = (lo_x + hi_x) / 2.0, cy = (lo_y + hi_y) / 2.0;
    double scale = std::fmax(hi_x - lo_x, hi_y - lo_y);
    if (!(scale > 0.0)) scale = 1.0;
    // The Gram matrix of the constraint directions has their rank.
    double m[3][3] = {};
    for (int j = 1; j <= n; ++j) {
        if (!in_body[j]) continue;
        const double x = (mid_x[j] - cx) / scale;
        const double y = (mid_y[j] - cy) / scale;
        for (int d = 0; d < 2; ++d) {
            if (code[2 * j - 1 + d] > 0) continue;
            const double r[3] = {d == 0 ? 1.0 : 0.0, d == 0 ? 0.0 : 1.0, d == 0 ? -y : x};
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) m[a][b] += r[a] * r[b];
        }
    }
    const int rank = rank_of(m);
    if (rank == 3) return false;
    const char* file = model.input_name.c_str();
    // "the prescribed displacements of the body within boundary 2 (nodes 5 to 8)"
    const char* of = body == nullptr ? "" : " of ";
    const char* which = body == nullptr ? "" : body;
    const char* its = body == nullptr ? "the" : "its";
    if (rank < 2) {
        cli::print_warning(kProgram, file,
                           "the prescribed displacements%s%s leave %d of the 3 rigid-body motions (two translations "
                           "and a rotation) free: %s displacements are fixed only up to them; prescribe "
                           "displacements that stop every rigid motion",
                           of, which, 3 - rank, its);
        return true;
    }
    // One free motion (a, b, c): displacement (a - c y, b + c x). Its
    // direction is the cross product of the two rows of m that span most.
    double best = -1.0, v[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        const double* p = m[i];
        const double* q = m[(i + 1) % 3];
        const double w[3] = {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
        const double size = std::fabs(w[0]) + std::fabs(w[1]) + std::fabs(w[2]);
        if (size > best) {
            best = size;
            v[0] = w[0];
            v[1] = w[1];
            v[2] = w[2];
        }
    }
    // One sign for the direction: its first component that is not zero is positive.
    const double sense = (v[0] < 0.0 || (v[0] == 0.0 && v[1] < 0.0)) ? -1.0 : 1.0;
    const double translation = std::hypot(v[0], v[1]) * sense;
    if (std::fabs(v[2]) <= 1e-9 * std::fabs(translation)) {
        cli::print_warning(kProgram, file,
                           "the prescribed displacements%s%s do not stop a translation along (%.3g, %.3g): %s "
                           "displacements are fixed only up to it; prescribe a displacement in that direction",
                           of, which, v[0] / translation + 0.0, v[1] / translation + 0.0, its);
    } else {
        cli::print_warning(kProgram, file,
                           "the prescribed displacements%s%s do not stop a rotation about (%.4g, %.4g): %s "
                           "displacements are fixed only up to it; prescribe a displacement at a node away from "
                           "that point, across the line that joins them",
                           of, which, cx + scale * (-v[1] / v[2]) + 0.0, cy + scale * (v[0] / v[2]) + 0.0, its);
    }
    return true;
}

}  // namespace elastostatics
