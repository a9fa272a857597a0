#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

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
  constexpr std::string_view kIdleMark = "#pragma idle ";
  const std::string_view text = this->source;
  const size_t mark = text.find(kIdleMark);
  if (mark == std::string_view::npos) return;
  const std::string_view rest = text.substr(mark + kIdleMark.size());
  try {
    idleValues = ShaderValues::Parse(rest.substr(0, rest.find('\n')));
  } catch (const std::invalid_argument& error) {
    const int line = 1 + static_cast<int>(std::ranges::count(text.substr(0, mark), '\n'));
    throw ContentError(this->assetName, line, error.what());
  }
}

const ShaderValues::Entry* ShaderUse::Find(std::string_view name) const {
  const ShaderValues::Entry* entry = own->Find(name);
  return entry || !shared ? entry : shared->Find(name);
}

bool ShaderUse::IsIdle() const {
  if (!shader) return true;
  const auto holds = [this](const ShaderValues::Entry& idle) {
    const ShaderValues::Entry* entry = Find(idle.name);
    return (entry ? entry->value : Vec4(0)) == idle.value;
  };
  return !shader->IdleValues().Empty() && std::ranges::all_of(shader->IdleValues().Entries(), holds);
}

bool ParseField(std::string_view text, ShaderPtr& shader) {
  shader = text.empty() ? nullptr : Shader::Load(text);
  return shader || text.empty();
}

}  // namespace tambrel
