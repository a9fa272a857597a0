#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl_device.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"

namespace tambrel {

// Draws a scene on a screen of 64 by 64 pixels. Its camera shows one pixel for each unit, with the origin in the
// middle. It comes with the collection "Test": "white" is 16 units square; "quarters" is too, and is red, green (top),
// blue and white (bottom), with slice borders of 4.
class PixelTest : public testing::Test {
 protected:
  static constexpr int kSide = 64;

  PixelTest() {
    Screen::SetSize(kSide, kSide);
    camera->orthographicSize = kSide / 2.0f;
    camera->layers = LayerMask::Of({});
    Assets::Current().MountFiles({{"Test.atlas",
                                   "atlas 1 1\n"
                                   "sprite quarters 0 0 0 1 1 16 16 0.5 0.5 4 4 4 4\n"
                                   "sprite white 0 0.7 0.7 0.8 0.8 16 16 0.5 0.5 0 0 0 0\n"},
                                  {"Test_HQ_0.png", Quarters().EncodePng()}});
  }

  // Adds the nodes, written as in a template, to the scene.
  Ref<Node> Show(std::string_view nodes) {
    const std::string name = fmt::format("Shown{}", ++shown);
    Assets::Current().MountFiles({{name + ".prefab", fmt::format("<node>{}</node>", nodes)}});
    return Templates::Instantiate(name);
  }

  FrameStats Draw() {
    world.Step();
    const FrameStats stats = DrawFrame(&device);
    picture = device.Capture();
    return stats;
  }

  // Whether the pixel above and to the right of the point had this colour, give or take rounding.
  testing::AssertionResult Shows(int x, int y, uint32_t rgb, int tolerance = 3) const {
    const Pixel pixel = picture.At(kSide / 2 + x, kSide / 2 - 1 - y);
    const auto near = [&](int channel, int shift) { return std::abs(channel - int(rgb >> shift & 255)) <= tolerance; };
    if (near(pixel.r, 16) && near(pixel.g, 8) && near(pixel.b, 0)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is {:02X}{:02X}{:02X}, not {:06X}", x, y, pixel.r,
                                                      pixel.g, pixel.b, rgb);
  }

  static Picture Quarters() {
    constexpr Pixel kColors[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    Picture quarters(16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) quarters.At(x, y) = kColors[y / 8][x / 8];
    }
    return quarters;
  }

  Window window{{.size = {kSide, kSide}, .offscreen = true}};
  GlDevice device;
  World world;
  Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
  Picture picture;

 private:
  int shown = 0;
};

}  // namespace tambrel
