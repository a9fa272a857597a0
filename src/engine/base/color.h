/*
 * Holds a color as four floats, with conversions from bytes and packed integers and
 * channel-by-channel arithmetic that also work at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tambrel {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Expects channels from 0 to 255 and does not clamp them.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Bits above the lowest 24 are masked off and alpha is 1: 0xFF8000 gives the bytes 255, 128 and
  // 0.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  // Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The arithmetic treats alpha like the other channels and does not clamp: White() + White() has
  // 2 in all four.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace tambrel
