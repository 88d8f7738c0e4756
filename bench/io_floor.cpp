// The I/O floor: what a pot_const run costs without its numerics. The same
// dialogue, the input read record by record with fscanf, the echo written
// with pot_const's formats, and a report of the same rows and size written
// from the values read. Only the C library is used, so that the process
// loads nothing else. Assumes a well-formed input of at most 100 elements
// and 20 interior points; it is a yardstick, not a program.
#include <cstdio>

namespace {

constexpr int kElements = 100;
constexpr int kInterior = 20;

float point_x[kElements + 1], point_y[kElements + 1], value[kElements + 1];
int code[kElements + 1];
float int_x[kInterior + 1], int_y[kInterior + 1];

}  // namespace

int main() {
    char input_name[256];
    char output_name[256];
    char title[100];
    std::fputs("\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n", stdout);
    std::fputs("\n Enter the name of the input file:", stdout);
    std::fflush(stdout);
    if (std::scanf("%255s", input_name) != 1) return 1;
    std::fputs("\n Enter the name of the output file:", stdout);
    std::fflush(stdout);
    if (std::scanf("%255s", output_name) != 1) return 1;
    std::fputs("\n", stdout);
    std::fflush(stdout);

    std::FILE* in = std::fopen(input_name, "r");
    if (in == nullptr) return 1;
    std::FILE* out = std::fopen(output_name, "w");
    if (out == nullptr) return 1;
    if (std::fgets(title, sizeof title, in) == nullptr) title[0] = '\0';
    std::fprintf(out, "%s \n Input \n", title);
    int n = 0;
    int l = 0;
    if (std::fscanf(in, "%d %d", &n, &l) != 2 || n < 1 || n > kElements || l < 0 || l > kInterior) return 1;
    std::fprintf(out, " \nNumber of Boundary Elements = %2d \n", n);
    std::fprintf(out, "Number of Interior Points = %2d \n", l);
    std::fputs(" \nCordinates of Extreme Points \n\nPoint    X          Y\n", out);
    for (int i = 1; i <= n; ++i) {
        if (std::fscanf(in, "%f %f", &point_x[i], &point_y[i]) != 2) return 1;
        std::fprintf(out, "%2d %10.4f %10.4f \n", i, static_cast<double>(point_x[i]), static_cast<double>(point_y[i]));
    }
    std::fputs(" \n \nBoundary Conditions \n\nNode Code  Prescribed Value\n", out);
    for (int i = 1; i <= n; ++i) {
        if (std::fscanf(in, "%d %f", &code[i], &value[i]) != 2) return 1;
        std::fprintf(out, "%2d  %2d %10.4f \n", i, code[i], static_cast<double>(value[i]));
    }
    std::fputs(" \n \n", out);
    if (l != 0) {
        std::fputs(" \nInterior Point Coordinates \n\nPoint    Xi      Yi\n", out);
        for (int i = 1; i <= l; ++i) {
            if (std::fscanf(in, "%f %f", &int_x[i], &int_y[i]) != 2) return 1;
            std::fprintf(out, "%2d     %2.4f %2.4f \n", i, static_cast<double>(int_x[i]),
                         static_cast<double>(int_y[i]));
        }
    }
    for (int i = 0; i < 80; ++i) std::fprintf(out, "*");
    std::fputs(" \n", out);
    std::fclose(in);
    if (std::fclose(out) != 0) return 1;

    out = std::fopen(output_name, "a");
    if (out == nullptr) return 1;
    std::fputs("Solution: \n", out);
    std::fputs(" \nBoundary Nodes \n\n    Nodes (X,Y)\t\t\tu\tq\n\n", out);
    for (int i = 1; i <= n; ++i) {
        std::fprintf(out, "(%10.4f, %10.4f) %10.4f %10.4f\n", static_cast<double>(point_x[i]),
                     static_cast<double>(point_y[i]), static_cast<double>(value[i]), static_cast<double>(value[i]));
    }
    if (l != 0) {
        std::fputs("\n\nInterior Points (Xi,Yi)  \tu\t  q_x\t    q_y\n\n", out);
        for (int p = 1; p <= l; ++p) {
            std::fprintf(out, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f\n", static_cast<double>(int_x[p]),
                         static_cast<double>(int_y[p]), static_cast<double>(int_x[p]), static_cast<double>(int_y[p]),
                         static_cast<double>(int_x[p]));
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
