#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"

namespace tambrel {

ShaderPtr Shader::Load(std::string_view name) {
  const std::string assetName = fmt::format("Shaders/{}.glsl", name);
  ShaderPtr shader = Assets::Current().Load<const Shader>(
      assetName, [&](std::string source) { return std::make_shared<Shader>(assetName, std::move(source)); });
  if (!shader) ReportMissing("shader", name);
  return shader;
}

Shader::Shader(std::string assetName, std::string source) : assetName(std::move(assetName)), source(std::move(source)) {
  // The parameter of the same name has been moved from by now, so the member is read.
  const std::string_view text = this->source;
  // The rest of the line that begins with the mark, and its line number; 0 without one.
  const auto pragma = [text](std::string_view mark) -> std::pair<std::string_view, int> {
    const size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + mark.size());
    return {rest.substr(0, rest.find('\n')), 1 + static_cast<int>(std::ranges::count(text.substr(0, at), '\n'))};
  };
  keepsOpaque = pragma("#pragma opaque").second > 0;
  if (const auto [idle, line] = pragma("#pragma idle "); line > 0) {
    try {
      idleValues = ShaderValues::Parse(idle);
    } catch (const std::invalid_argument& error) {
      throw ContentError(this->assetName, line, error.what());
    }
  }
  if (const auto [names, line] = pragma("#pragma switch "); line > 0) {
    std::istringstream words{std::string(names)};
    for (std::string word; words >> word;) {
      const bool isName =
          (std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_') &&
          std::ranges::all_of(word, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
      if (!isName) throw ContentError(this->assetName, line, fmt::format("\"{}\" is no value's name", word));
      switches.push_back(word);
    }
    // SwitchesOn has one bit for each switch in a uint8_t, so a ninth would be lost.
    if (switches.size() > kMaxSwitches) {
      throw ContentError(this->assetName, line, fmt::format("more than {} switches", kMaxSwitches));
    }
  }
}

const ShaderValues::Entry* ShaderUse::Find(std::string_view name) const {
  const ShaderValues::Key key = ShaderValues::KeyOf(name);
  return Find(key);
}

const ShaderValues::Entry* ShaderUse::Find(ShaderValues::Key key) const {
  // Unlike `shared`, `own` must not be null.
  const ShaderValues::Entry* entry = own->Find(key);
  return entry || !shared ? entry : shared->Find(key);
}

bool ShaderUse::IsIdle() const {
  if (!shader) return true;
  const auto holds = [this](const ShaderValues::Entry& idle) {
    const ShaderValues::Entry* entry = Find(idle.key);
    // A value set nowhere counts as 0 in all four components, so an idle value of 0 holds until
    // something else is set.
    return (entry ? entry->value : Vec4(0)) == idle.value;
  };
  // all_of is true for an empty list, so a shader without idle values is ruled out first.
  return !shader->IdleValues().Empty() && std::ranges::all_of(shader->IdleValues().Entries(), holds);
}

uint8_t ShaderUse::SwitchesOn() const {
  if (!shader) return 0;
  uint8_t on = 0;
  for (size_t i = 0; i < shader->Switches().size(); ++i) {
    const ShaderValues::Entry* entry = Find(shader->Switches()[i]);
    // With the first and third switches on, the result is 1 + 4 = 5.
    if (entry && entry->value != Vec4(0)) on |= static_cast<uint8_t>(1U << i);
  }
  return on;
}

bool ParseField(std::string_view text, MaterialPtr& material) {
  ShaderValues values;
  // Malformed text leaves the material untouched.
  if (!ParseField(text, values)) return false;
  material = std::make_shared<Material>(Material{.shader = nullptr, .values = std::move(values)});
  return true;
}

bool ParseField(std::string_view text, ShaderPtr& shader) {
  shader = text.empty() ? nullptr : Shader::Load(text);
  // Null counts as success only when no name was written.
  return shader || text.empty();
}

}  // namespace tambrel
