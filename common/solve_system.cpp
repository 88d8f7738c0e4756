/*
 * Prints the singularity message to standard output in one of two wordings.
 */
#include "common/solve_system.hpp"

namespace bem {

void write_singular_message(int row, bool last_pivot, SingularText text) {
    if (text == SingularText::line_end) {
        std::printf("Singularity in Row %d \n", row);
    } else {
        // Only this wording tells the last pivot apart, and it ends without a newline.
        if (last_pivot) {
            std::printf("Singularity in Row %d 2", row);
        } else {
            std::printf("Singularity in Row %d 1", row);
        }
    }
}

}  // namespace bem
