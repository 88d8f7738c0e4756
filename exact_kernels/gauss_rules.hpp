// Gauss-Legendre rules on [-1, 1], to the last digit of a double. The
// n-point rule integrates a kernel whose nearest singularity lies on the
// ellipse with foci -1, 1 and parameter rho (the sum of its half-axes) with
// an error of order rho^(-2n): a point at D half-lengths from the centre
// gives rho of about 2 D.
#pragma once

namespace exact_kernels {

inline constexpr int kGaussEight = 8;
inline constexpr double kGaussEightPoint[kGaussEight] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                                         -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                                         0.7966664774136267,  0.9602898564975363};
inline constexpr double kGaussEightWeight[kGaussEight] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                                          0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                                          0.2223810344533745, 0.1012285362903763};

inline constexpr int kGaussSix = 6;
inline constexpr double kGaussSixPoint[kGaussSix] = {-0.9324695142031521, -0.6612093864662645, -0.2386191860831969,
                                                     0.2386191860831969,  0.6612093864662645,  0.9324695142031521};
inline constexpr double kGaussSixWeight[kGaussSix] = {0.1713244923791704, 0.3607615730481386, 0.4679139345726910,
                                                      0.4679139345726910, 0.3607615730481386, 0.1713244923791704};

}  // namespace exact_kernels
