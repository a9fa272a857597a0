/*
 * Builds effects from lines that are already split into words. A line starts a new effect, copies
 * one above it with "like", or, with "+", adds a layer to the last. Order therefore matters: a
 * variant sees just the effects above it, in the state they have reached by then. The limits given
 * to the settings also protect the renderer, which divides by a note's length, its attack and the
 * share left after its hold.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "pack/sound/effect.h"

namespace tambrel::pack {
namespace {

Wave ReadWave(const SoundLine& line, const std::string& name) {
  Wave wave{};
  // Waves are looked up by the names of the enumerators, with the first letter raised. An empty
  // name is left alone, since substr(1) would throw on it.
  const std::string capitalised = name.empty() ? name : ToUpper(name.substr(0, 1)) + name.substr(1);
  if (!boost::describe::enum_from_string(capitalised.c_str(), wave))
    line.Refuse(fmt::format("\"{}\" is no wave", name));
  return wave;
}

Glide ReadGlide(const SoundLine& line, std::string_view text) {
  Glide glide;
  for (const std::string& pitch : Split(text, '>')) {
    const std::optional<int> key = ParseNote(pitch);
    // What is not a note is read as hertz and turned into a key: 440 gives 69, and 880 gives 69 +
    // 12 = 81. The lower limit keeps the logarithm defined.
    glide.push_back(key ? *key : 69 + 12 * std::log2(line.Number(pitch, 20, 10000) / 440));
  }
  return glide;
}

void ReadLayer(const SoundLine& line, Effect& effect) {
  EffectLayer& layer = effect.layers.emplace_back();
  for (const std::string& wave : Split(line.Word(1, "the wave"), ',')) layer.waves.push_back(ReadWave(line, wave));
  for (const std::string& note : Split(line.Word(2, "the pitch"), ',')) layer.notes.push_back(ReadGlide(line, note));
  // The step starts out as the length, so notes follow one another without a gap unless the
  // settings below say otherwise.
  layer.step = layer.seconds = line.Number(line.Word(3, "the length"), 0.005f, 10);
  // The last four belong to the whole effect, so any of its layers may set them, and a later line
  // replaces what an earlier one set.
  line.ReadSettings(4, {{"at", layer.at, 0, 10},
                        {"step", layer.step, 0, 10},
                        {"gain", layer.gain, 0.01f, 10},
                        {"attack", layer.attack, 0.001f, 10},
                        {"hold", layer.hold, 0, 0.95f},
                        {"vibrato", layer.vibrato, 0, 12},
                        {"tremolo", layer.tremolo, 0, 1},
                        {"rate", layer.rate, 0.1f, 200},
                        {"level", effect.level, -30, 6},
                        {"shift", effect.shift, -24, 24},
                        {"echo", effect.echo, 0, 1},
                        {"loop", effect.loop, 0.05f, 10}});
}

// The copy takes over layers, settings and rows, and a setting given here replaces the copied
// value instead of adding to it. Later "+" lines change the copy and not the original.
Effect ReadVariant(const SoundLine& line, const std::vector<Effect>& above) {
  const auto original = std::ranges::find(above, line.Word(2, "the effect to follow"), &Effect::name);
  if (original == above.end()) line.Refuse(fmt::format("there is no effect \"{}\" above", line.words[2]));
  Effect effect = *original;
  line.ReadSettings(3,
                    {{"level", effect.level, -30, 6}, {"shift", effect.shift, -24, 24}, {"echo", effect.echo, 0, 1}});
  return effect;
}

}  // namespace

std::vector<Effect> ReadEffects(std::span<const SoundLine> lines) {
  std::vector<Effect> effects;
  for (const SoundLine& line : lines) {
    const std::string_view name = line.words[0];
    if (name == "+") {
      if (effects.empty()) line.Refuse("there is no effect above to add to");
      ReadLayer(line, effects.back());
    } else {
      if (!IsPlainId(name)) line.Refuse("an effect's name is letters, digits, '_' and '-'");
      if (std::ranges::count(effects, name, &Effect::name) > 0) line.Refuse(fmt::format("\"{}\" is repeated", name));
      const bool isVariant = line.Word(1, "the wave") == "like";
      // The variant is read before it joins the list, so an effect cannot follow itself.
      effects.push_back(isVariant ? ReadVariant(line, effects) : Effect{});
      // Set after the copy, which brought the original's name along.
      effects.back().name = name;
      if (!isVariant) ReadLayer(line, effects.back());
    }
    // A variant's rows begin with those of its original, so they still describe all of it. Words
    // are joined by single spaces, so a change of spacing in the source leaves the rows the same.
    effects.back().rows += Join({line.words.begin(), line.words.end()}, " ") + '\n';
  }
  return effects;
}

}  // namespace tambrel::pack
