#pragma once

#include <string>
#include <vector>

namespace tambrel::pack {

// An SVG document and the pixels of a page that it is stretched over.
struct Placement {
  std::string document;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string file;  // With `line`, what to blame if it cannot be drawn.
  int line = 0;
};

// One picture file to be drawn: a page of a collection, or a texture.
struct Page {
  // The same at half the size. Exact as long as every length is even.
  Page Halved() const;
  // All that the drawn bytes depend on.
  std::string Recipe() const;
  std::string DrawPng() const;

  int width = 0;
  int height = 0;
  int padding = 0;  // How far each placement's edge pixels are repeated around it.
  std::vector<Placement> placements;
};

}  // namespace tambrel::pack
