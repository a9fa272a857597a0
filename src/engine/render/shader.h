#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_values.h"

namespace tambrel {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

// A piece of GLSL ES 3 from the content that gives the pixels of a renderer or a camera effect: see docs/drawing.md.
class Shader : public std::enable_shared_from_this<Shader> {
 public:
  // At most this many names on its "#pragma switch" line.
  static constexpr size_t kMaxSwitches = 8;

  // The asset "Shaders/<name>.glsl", shared by all who ask for it. A missing one is reported and gives null.
  static ShaderPtr Load(std::string_view name);

  // Throws ContentError for a malformed "#pragma idle" or "#pragma switch" line.
  Shader(std::string assetName, std::string source);

  const std::string& AssetName() const { return assetName; }
  const std::string& Source() const { return source; }
  // The values at which it would change nothing, from its "#pragma idle" line. Empty without one.
  const ShaderValues& IdleValues() const { return idleValues; }
  // The values from its "#pragma switch" line, each compiled in as on (not 0) or off, so that what is off costs
  // nothing.
  const std::vector<std::string>& Switches() const { return switches; }
  // Whether it says by "#pragma opaque" that over an opaque picture its pixels are opaque too, so that they may replace
  // what is behind them without blending.
  bool KeepsOpaque() const { return keepsOpaque; }

 private:
  std::string assetName;
  std::string source;
  ShaderValues idleValues;
  std::vector<std::string> switches;
  bool keepsOpaque = false;
};

// A shader and values that several renderers share.
struct Material {
  // Takes its shader and every value of the other, so that whatever draws with this one looks like that one.
  void CopyPropertiesFrom(const Material& other) {
    shader = other.shader;
    values = other.values;
  }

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
  const ShaderValues::Entry* Find(ShaderValues::Key key) const;
  // Whether drawing can do without the shader.
  bool IsIdle() const;
  // A bit for each of the shader's switches that is on, in their order.
  uint8_t SwitchesOn() const;

  bool operator==(const ShaderUse& other) const {
    return shader == other.shader && (!shader || (shared == other.shared && (own == other.own || *own == *other.own)));
  }
};

// In a template it is written as its name, or left empty for none.
bool ParseField(std::string_view text, ShaderPtr& shader);
// A material of its own, with no shader, written as its values (see ShaderValues::Parse).
bool ParseField(std::string_view text, MaterialPtr& material);

}  // namespace tambrel
