// A plane transform in the layout of insertion heads and text placements:
// (x, y) maps to (x·m0 + y·m2 + m4, x·m1 + y·m3 + m5). Each operation is
// applied after what the matrix already does.
#pragma once

#include <array>
#include <cmath>

#include "formats/entity_record.h"

namespace kw::dxfk3g {

class AffineMatrix {
 public:
  static AffineMatrix Identity() { return AffineMatrix{}; }

  AffineMatrix& MirrorInY() {
    for (int i : {1, 3, 5}) m_[Index(i)] = -m_[Index(i)];
    return *this;
  }
  AffineMatrix& MirrorInX() {
    for (int i : {0, 2, 4}) m_[Index(i)] = -m_[Index(i)];
    return *this;
  }
  AffineMatrix& Scale(double sx, double sy) {
    for (int i : {0, 2, 4}) m_[Index(i)] *= sx;
    for (int i : {1, 3, 5}) m_[Index(i)] *= sy;
    return *this;
  }
  AffineMatrix& Shear(double t) {
    for (int i : {0, 2, 4}) m_[Index(i)] += t * m_[Index(i + 1)];
    return *this;
  }
  AffineMatrix& Rotate(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i : {0, 2, 4}) {
      const double p = m_[Index(i)];
      const double q = m_[Index(i + 1)];
      m_[Index(i)] = c * p - s * q;
      m_[Index(i + 1)] = s * p + c * q;
    }
    return *this;
  }
  AffineMatrix& Translate(double dx, double dy) {
    m_[4] += dx;
    m_[5] += dy;
    return *this;
  }

  double operator[](int i) const { return m_[Index(i)]; }
  const std::array<double, kInsPlacementValues>& Values() const { return m_; }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  std::array<double, kInsPlacementValues> m_{1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
};

}  // namespace kw::dxfk3g
