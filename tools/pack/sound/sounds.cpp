/*
 * Plans the clips and the template of each tune and effect list. For one file, an AudioPack first
 * takes out the "lists" lines, the tune or effect reader handles the remaining lines, each clip is
 * entered together with a function that renders and encodes it, and the template comes last. The
 * pack gathers the clip names on the way, sorted into music and effects by their prefix.
 */
#include "pack/sound/sounds.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "pack/sound/effect.h"
#include "pack/sound/ogg_writer.h"
#include "pack/sound/tune.h"

namespace tambrel::pack {
namespace {

// Raise this when the same source comes to sound different.
constexpr int kRevision = 2;

// A source file as a pack.
class AudioPack {
 public:
  AudioPack(const Source& source, std::string_view ending, Plan& plan)
      : source(source), plan(plan), path(source.Stem(ending)), id(Split(path, '/').back()) {
    if (!IsPlainId(id)) source.Refuse(0, "the file's name must be letters, digits, '_' and '-'");
  }

  const std::string& Id() const { return id; }

  // Enters the pack in the audio lists that its "lists" lines name, and returns its other lines.
  std::vector<SoundLine> ReadLines() {
    std::vector<SoundLine> others;
    for (const SoundLine& line : ReadSoundLines(source)) {
      if (line.words[0] != "lists") {
        others.push_back(line);
        continue;
      }
      for (const std::string_view list : std::span(line.words).subspan(1)) {
        // The name "voices" is used as it stands and others get an ending: "menu" becomes
        // "menuAudioList".
        plan.AddToAudioList(source, line.number, fmt::format("{}{}", list, list == "voices" ? "" : "AudioList"), id);
      }
    }
    return others;
  }

  void AddClip(const std::string& name, std::string_view description, std::function<Samples()> render) {
    // The text holds the revision, the clip's name and its description, so a change to any of them
    // changes the text. The function owns its renderer and does not need this pack to stay alive.
    plan.AddMade(source, name + ".ogg", fmt::format("sound {} {}\n{}", kRevision, name, description),
                 [render = std::move(render)] { return EncodeOgg(render()); });
    (IsMusic(name) ? music : effects).push_back(name);
  }

  // Must follow the last AddClip, since it writes out the names gathered until then. Each list is
  // written twice, once for the clips and once for their names.
  void AddTemplate() {
    plan.Add(source, path + ".prefab",
             fmt::format(R"(<AudioData name="{0}" bgms="{1}" bgmNames="{1}" sounds="{2}" soundNames="{2}"/>)", id,
                         Join(music, " "), Join(effects, " ")));
  }

  // The prefix decides two things: which list a clip goes into, and whether a tune is rendered as
  // a loop.
  static bool IsMusic(std::string_view name) { return name.starts_with("BGM_"); }

 private:
  const Source& source;
  Plan& plan;
  std::string path;
  std::string id;
  std::vector<std::string> music;
  std::vector<std::string> effects;
};

void PlanTune(const Source& source, Plan& plan) {
  AudioPack pack(source, ".tune", plan);
  const Tune tune = ReadTune(source, pack.ReadLines());
  // The whole source text is the description, so even an edited comment changes it. The tune is
  // copied into the function because the local one ends with this call.
  pack.AddClip(pack.Id(), source.text,
               [tune, loops = AudioPack::IsMusic(pack.Id())] { return RenderTune(tune, loops); });
  pack.AddTemplate();
}

void PlanEffectList(const Source& source, Plan& plan) {
  AudioPack pack(source, ".sounds", plan);
  // The game would leave such a pack out whenever the music is switched off.
  if (Contains(pack.Id(), "BGM")) source.Refuse(0, "only a tune may have \"BGM\" in its name");
  // The description here is the effect's own rows, so editing one effect leaves the descriptions
  // of the others alone.
  for (const Effect& effect : ReadEffects(pack.ReadLines())) {
    pack.AddClip(effect.name, effect.rows, [effect] { return RenderEffect(effect); });
  }
  pack.AddTemplate();
}

}  // namespace

void PlanTunes(const Sources& sources, Plan& plan) {
  // A refused file leaves PlanTune before its template is added, since that is the last step.
  for (const Source* source : sources) plan.Try([&] { PlanTune(*source, plan); });
}

void PlanEffects(const Sources& sources, Plan& plan) {
  for (const Source* source : sources) plan.Try([&] { PlanEffectList(*source, plan); });
}

}  // namespace tambrel::pack
