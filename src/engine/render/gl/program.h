#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl/shader_source.h"
#include "engine/render/shader.h"

namespace tambrel {

class GlTextures;

// One variant, compiled and linked.
class GlProgram {
 public:
  static constexpr int kMainUnit = 0;
  static constexpr int kBehindUnit = 1;

  // The engine's own uniforms; -1 for those that the variant does not read.
  struct Locations {
    int viewProjection, clips, blur, dissolve, dissolveArea, time, viewSize, flipped, behind;
  };

  // Throws ContentError with the compiler's message.
  explicit GlProgram(const ShaderVariant& variant);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;
  // Gives each uniform of the content shader its value, or 0 (white for a texture) when it has none.
  void SetValues(const ShaderUse& use, GlTextures& textures) const;
  const Locations& At() const { return locations; }

 private:
  struct ContentUniform {
    std::string name;
    int location;
    uint32_t type;
  };

  void FindUniforms();

  ShaderPtr content;  // Held so that its address, by which the program is found, is not given to another.
  uint32_t name = 0;
  Locations locations{};
  std::vector<ContentUniform> contentUniforms;
};

}  // namespace tambrel
