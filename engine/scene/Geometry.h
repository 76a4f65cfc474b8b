// Points, boxes and transforms in design points: x to the right, y upwards.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  // Takes any mix of number types, so that `{column * 90, y}` needs no casts.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Point(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  constexpr bool operator==(const Point&) const = default;
  float length() const { return std::hypot(x, y); }
};

inline float distance(Point a, Point b) { return (a - b).length(); }
// Exactly `to` at t = 1.
inline Point lerp(Point from, Point to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}
constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The rotation that makes a picture which faces up look along `direction`.
inline float headingOf(Point direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned box from its lower-left corner. Its edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest axis-aligned box around the transformed corners.
  Rect apply(const Rect& box) const;
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const;
  constexpr bool invertible() const { return a * d - b * c != 0; }
  // The identity where there is no inverse.
  Transform inverse() const;
};

struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

// The design space, which is stretched over the whole surface.
inline constexpr Size kWindowSize{1024, 768};
inline constexpr Point kWindowCentre = kWindowSize.centre();
inline constexpr Rect kWindowBox{0, 0, kWindowSize.width, kWindowSize.height};

}  // namespace engine
