#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader_values.h"

namespace tambrel {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

// A piece of GLSL ES 3 from the content that gives the pixels of a renderer or a camera effect: see docs/drawing.md.
class Shader : public std::enable_shared_from_this<Shader> {
 public:
  // The asset "Shaders/<name>.glsl", shared by all who ask for it. A missing one is reported and gives null.
  static ShaderPtr Load(std::string_view name);

  // Throws ContentError for a malformed "#pragma idle" line.
  Shader(std::string assetName, std::string source);

  const std::string& AssetName() const { return assetName; }
  const std::string& Source() const { return source; }
  // The values at which it would change nothing, from its "#pragma idle" line. Empty without one.
  const ShaderValues& IdleValues() const { return idleValues; }

 private:
  std::string assetName;
  std::string source;
  ShaderValues idleValues;
};

// A shader and values that several renderers share.
struct Material {
  ShaderPtr shader;  // May be null.
  ShaderValues values;
};
using MaterialPtr = std::shared_ptr<Material>;

// A content shader with the values for its uniforms.
struct ShaderUse {
  const Shader* shader = nullptr;
  const ShaderValues* own = nullptr;
  const ShaderValues* shared = nullptr;  // For the names that `own` lacks; may be null.

  const ShaderValues::Entry* Find(std::string_view name) const;
  // Whether drawing can do without the shader.
  bool IsIdle() const;

  bool operator==(const ShaderUse& other) const {
    return shader == other.shader && (!shader || (shared == other.shared && (own == other.own || *own == *other.own)));
  }
};

// In a template it is written as its name, or left empty for none.
bool ParseField(std::string_view text, ShaderPtr& shader);

}  // namespace tambrel
