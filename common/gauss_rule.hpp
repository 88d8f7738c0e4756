// The four-point Gauss-Legendre rule on [-1, 1], in the order every
// integration loop uses it (slot 0 unused).
#pragma once

namespace bem {

inline constexpr int kGaussCount = 4;
inline constexpr float gauss_points[kGaussCount + 1] = {0.0f, 0.8611363f, -0.8611363f, 0.33998105f, -0.33998105f};
inline constexpr float gauss_weights[kGaussCount + 1] = {0.0f, 0.34785485f, 0.34785485f, 0.65214515f, 0.65214515f};

}  // namespace bem
