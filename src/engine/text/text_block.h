#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace tambrel {

// A text with its layout and its mesh, each made again only when it is needed and out of date.
class TextBlock {
 public:
  const TextLayout& Arrange(std::string_view newText, const TextFormat& newFormat);

  // These two concern the text that was arranged last.
  Rect InkArea(Vec2 topLeft, const TextPaint& paint) const;
  void Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint);

 private:
  // In the order that drawing reads them, so that an unchanged text is drawn from as few lines of memory as may be.
  std::string text;
  std::optional<TextFormat> format;
  TextMesh mesh;
  bool meshIsCurrent = false;
  TextLayout layout;
};

}  // namespace tambrel
