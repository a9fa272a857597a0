#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace tambrel {

// Values handed to a shader by name. Those listed in look.h work on every renderer; any other reaches the uniform of
// that name in a content shader.
class ShaderValues {
 public:
  // A name as a number, the same for equal names throughout the program, so that entries are told apart without
  // reading their names. 0 is no name.
  using Key = uint32_t;

  // Small, so that a renderer's values share few cache lines: the name is kept once for the whole program.
  struct Entry {
    Vec4 value;  // A float is its x.
    TexturePtr texture;
    int lookIndex;  // See Look::IndexOf.
    Key key;

    std::string_view Name() const { return NameOf(key); }

    bool operator==(const Entry&) const = default;
  };

  // Reads "_Alpha=0.5 _Offset=1,2 _Tint=#FF6B6B _Noise=@Textures/Noise". Throws std::invalid_argument.
  static ShaderValues Parse(std::string_view text);

  // The key of a name, given it on first asking.
  static Key KeyOf(std::string_view name);
  // The name of a key from KeyOf; it stays valid for the whole program.
  static std::string_view NameOf(Key key);

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
  void SetVector(std::string_view name, Vec4 value) { Reach(KeyOf(name)).value = value; }
  void SetTexture(std::string_view name, TexturePtr texture) { Reach(KeyOf(name)).texture = std::move(texture); }
  // The same with a key from KeyOf, for values written often.
  void SetFloat(Key key, float value) { Reach(key).value = {value, 0, 0, 0}; }
  void Clear() { entries.clear(); }

  // 0 for a value that was never set.
  float GetFloat(std::string_view name) const;
  const Entry* Find(std::string_view name) const;
  const Entry* Find(Key key) const;
  std::span<const Entry> Entries() const { return entries; }
  bool Empty() const { return entries.empty(); }

  bool operator==(const ShaderValues&) const = default;

 private:
  Entry& Reach(Key key);

  std::vector<Entry> entries;
};

// For templates: see ShaderValues::Parse.
bool ParseField(std::string_view text, ShaderValues& values);

}  // namespace tambrel
