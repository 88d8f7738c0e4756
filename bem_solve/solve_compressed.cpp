/*
 * Solves the constant-element system with hierarchical matrices from hmat-oss. Two matrices are
 * assembled over the same cluster tree of element mid-points: A for the unknowns and K for the
 * prescribed values. K times the values gives the right-hand side, A is factorised as H-LU, and
 * the solve leaves the unknowns in x. The library calls back into coefficient for single entries
 * and into show_hmat_progress for the status line.
 */
#include "bem_solve/solve_compressed.hpp"

#include <hmat/hmat.h>

#include <chrono>

#include "bem_solve/assemble_system.hpp"
#include "bem_solve/progress.hpp"
#include "bem_solve/solve_dense.hpp"

namespace bem_solve {
namespace {

struct Coefficients {
    const Problem* problem;
    const Elements* elements;
    bool known;  // the matrix of the prescribed values, not A
};

// constant_coefficients gives the entries of both matrices at once; the flag in the context picks
// the one that this assembly wants.
void coefficient(void* context, int row, int col, void* result) {
    const auto* c = static_cast<const Coefficients*>(context);
    double a = 0.0, known = 0.0;
    constant_coefficients(*c->problem, *c->elements, row, col, a, known);
    *static_cast<double*>(result) = c->known ? known : a;
}

// hmat-oss's progress (current of max steps) on bem_solve's line.
void show_hmat_progress(hmat_progress_t* p) {
    // Sends a fraction from 0 to 1, which is why the stages below start with a total of 1.0. A max
    // of 0 would divide by zero.
    if (p->max > 0) show_progress(*static_cast<Progress*>(p->user_data), static_cast<double>(p->current) / p->max);
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Creates and fills one matrix over the tree for both rows and columns. The caller owns the result
// and must destroy it; on failure the half-built matrix is destroyed here and null returned.
hmat_matrix_t* assemble(hmat_interface_t& hi, hmat_cluster_tree_t* tree, hmat_admissibility_t* admissible,
                        const hmat_compression_algorithm_t* compression, double tolerance, Coefficients& c,
                        hmat_progress_t* progress) {
    hmat_matrix_t* m = hi.create_empty_hmatrix_admissibility(tree, tree, 0, admissible);
    if (m == nullptr) return nullptr;
    // The recompressions of the H-LU arithmetic at the accuracy asked for,
    // not at the library's default (1e-4).
    hi.set_low_rank_epsilon(m, tolerance);
    hmat_assemble_context_t context;
    hmat_assemble_context_init(&context);
    context.simple_compute = coefficient;
    context.user_context = &c;
    context.compression = compression;
    // Assembly only fills the matrix; A is factorised later as a timed stage of its own, and K is
    // needed unfactorised for the product.
    context.factorization = hmat_factorization_none;
    context.progress = progress;
    if (hi.assemble_generic(m, &context) != 0) {
        hi.destroy(m);
        return nullptr;
    }
    return m;
}

}  // namespace

CompressedOutcome solve_compressed(const Problem& p, const Elements& e, double tolerance, std::vector<double>& x) {
    CompressedOutcome o;
    const int n = e.count;
    // hmat-oss runs on one thread and calls the BLAS on small blocks, where
    // OpenBLAS's own threads cost far more than they give (34 s against
    // 0.2 s for the H-LU of 3000 nodes on a busy machine).
    set_blas_threads(1);
    hmat_interface_t hi;
    hmat_init_default_interface(&hi, HMAT_DOUBLE_PRECISION);
    // The library takes the coordinates interleaved, x then y for each point.
    std::vector<double> points(2 * static_cast<size_t>(n));
    for (size_t j = 0; j < static_cast<size_t>(n); ++j) {
        points[2 * j] = e.mid_x[j];
        points[2 * j + 1] = e.mid_y[j];
    }
    hmat_clustering_algorithm_t* median = hmat_create_clustering_median();
    hmat_cluster_tree_t* tree = hmat_create_cluster_tree(points.data(), 2, n, median);
    hmat_admissibility_t* admissible = hmat_create_admissibility_standard(2.0);
    hmat_compression_algorithm_t* aca = hmat_create_compression_aca_plus(tolerance);

    auto start = std::chrono::steady_clock::now();
    Progress progress = start_progress("compressed assembly", 1.0);
    // Holds the address of progress, so later stages assign to that same object instead of making
    // a new one.
    hmat_progress_t hmat_progress{0, 0, show_hmat_progress, &progress};
    Coefficients a{&p, &e, false}, known{&p, &e, true};
    hmat_matrix_t* ma = assemble(hi, tree, admissible, aca, tolerance, a, &hmat_progress);
    finish_progress(progress);
    progress = start_progress("compressed right-hand side", 1.0);
    // Skipped when A failed, so a null mk stands for either failure and the branch below frees A
    // if it exists.
    hmat_matrix_t* mk = ma != nullptr ? assemble(hi, tree, admissible, aca, tolerance, known, &hmat_progress) : nullptr;
    finish_progress(progress);
    o.assembly_seconds = since(start);
    if (mk == nullptr) {
        if (ma != nullptr) hi.destroy(ma);
        o.failed = true;
    } else {
        // b = K v, with the prescribed values.
        x.assign(p.value.begin(), p.value.end());
        std::vector<double> b(static_cast<size_t>(n), 0.0);
        double one = 1.0, zero = 0.0;
        hi.gemv('N', &one, mk, x.data(), &zero, b.data(), 1);
        // K has done its work after the product; freeing it now lowers the peak memory of the
        // factorisation.
        hi.destroy(mk);

        start = std::chrono::steady_clock::now();
        progress = start_progress("H-LU factorisation", 1.0);
        hmat_factorization_context_t factor;
        hmat_factorization_context_init(&factor);
        factor.factorization = hmat_factorization_lu;
        factor.progress = &hmat_progress;
        // The solve runs only after a successful factorisation and overwrites b with the solution.
        // On a failure x is still assigned below, so the caller must look at failed before using
        // it.
        o.failed = hi.factorize_generic(ma, &factor) != 0 || hi.solve_systems(ma, b.data(), 1) != 0;
        finish_progress(progress);
        o.factor_seconds = since(start);
        hmat_info_t info;
        hi.get_info(ma, &info);
        // The size counts stored numbers, at 8 bytes a double: 1,000,000 of them are 8 MB. It is
        // read after the factorisation, so it describes the factors.
        o.stored_bytes = 8.0 * static_cast<double>(info.compressed_size);
        o.compression = static_cast<double>(info.compressed_size) / static_cast<double>(info.uncompressed_size);
        hi.destroy(ma);
        x = b;
    }
    // Reached on success and failure alike, after both matrices are gone, since these objects were
    // used to build them. The order is the reverse of their creation.
    hmat_delete_compression(aca);
    hmat_delete_admissibility(admissible);
    hmat_delete_cluster_tree(tree);
    hmat_delete_clustering(median);
    return o;
}

}  // namespace bem_solve
