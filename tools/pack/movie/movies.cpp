/*
 * Makes a movie from a sheet whose sprites are layers moving between keys. Planning reads and
 * checks the layers and stores a function that does the slow work later. That function rasterises
 * each layer once, then draws all of them for each moment the encoder asks for, and adds the sound
 * with a fade at the end.
 */
#include "pack/movie/movies.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_file.h"
#include "engine/base/strings.h"
#include "pack/movie/mp4_writer.h"
#include "pack/svg/rasterise.h"

namespace tambrel::pack {
namespace {

// Raise it when the same source comes to look or sound different.
constexpr int kRevision = 1;
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kSoundFadeSeconds = 1;

// Where a layer is at one moment.
struct Key {
  float seconds = 0;
  Vec2 place;
  float scale = 1;
  float alpha = 1;
};

// A picture that moves straight from key to key, and may hop as it goes.
struct Layer {
  Placement picture;
  Vec2 corner;  // From its pivot.
  std::vector<Key> keys;
  float hopHeight = 0;
  float hopSeconds = 1;
};

std::vector<float> ReadNumbers(const SheetSprite& sprite, std::string_view attribute, std::string_view text,
                               size_t count) {
  std::vector<float> numbers;
  // A word that is no number becomes NAN, so the check below refuses it along with infinities.
  for (const std::string_view word : Words(text)) numbers.push_back(ParseNumber<float>(word).value_or(NAN));
  if (numbers.size() != count || !std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
    sprite.Refuse(fmt::format("{} needs {} numbers", attribute, count));
  }
  return numbers;
}

// The viewBox gives the picture's corner and size, with the origin as pivot. For "-50 -80 100 80"
// a picture of 100 by 80 is drawn from 50 left of and 80 above the layer's place.
Layer ReadLayer(const SheetSprite& sprite, std::string document) {
  const std::vector<float> box = ReadNumbers(sprite, "viewBox", sprite.viewBox, 4);
  const std::vector<float> hop = ReadNumbers(sprite, "data-hop", sprite.Setting("data-hop").value_or("0 1"), 2);
  Layer layer{{std::move(document), 0, 0, static_cast<int>(box[2]), static_cast<int>(box[3]), sprite.element->file,
               sprite.element->line},
              {box[0], box[1]},
              {},
              hop[0],
              hop[1]};
  // DrawLayer divides by this time.
  if (layer.hopSeconds <= 0) sprite.Refuse("a hop must take some time");
  for (const std::string& text : Split(sprite.Setting("data-keys").value_or("0 0 0 1 1"), ',')) {
    const std::vector<float> key = ReadNumbers(sprite, "each of data-keys", text, 5);
    if (key[3] <= 0) sprite.Refuse("a key's scale must be above 0");
    // Times must strictly rise: KeyAt searches by them and divides by the gap between two.
    if (!layer.keys.empty() && key[0] <= layer.keys.back().seconds) sprite.Refuse("the keys are out of order");
    layer.keys.push_back({key[0], {key[1], key[2]}, key[3], key[4]});
  }
  return layer;
}

// Needs at least one key. Before the first and after the last key the layer holds still. Between x
// 0 at 0 s and x 100 at 2 s, the moment 0.5 s has a share of 0.25 and x 25.
Key KeyAt(const std::vector<Key>& keys, float seconds) {
  const auto to = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
  if (to == keys.begin()) return keys.front();
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from;
  const float share = (seconds - from.seconds) / (to->seconds - from.seconds);
  return {seconds, glm::mix(from.place, to->place, share), std::lerp(from.scale, to->scale, share),
          std::lerp(from.alpha, to->alpha, share)};
}

void DrawLayer(cairo_t* canvas, const Layer& layer, cairo_surface_t* picture, float seconds) {
  const Key key = KeyAt(layer.keys, seconds);
  // The absolute sine gives one hop per hopSeconds, highest halfway. With a height of 20 and 2 s,
  // the layer is 20 up at 1 s and down again at 2 s.
  const float hop = layer.hopHeight * std::abs(std::sin(std::numbers::pi_v<float> * seconds / layer.hopSeconds));
  cairo_save(canvas);
  // Moving comes before scaling, so place and hop stay in frame pixels while the corner scales
  // around the pivot. Down is positive, so the hop is subtracted.
  cairo_translate(canvas, key.place.x, key.place.y - hop);
  cairo_scale(canvas, key.scale, key.scale);
  cairo_set_source_surface(canvas, picture, layer.corner.x, layer.corner.y);
  // The filter belongs to the current source, so it is set after the picture.
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, key.alpha);
  // Also brings back the black default source, which the next frame's background is painted with.
  cairo_restore(canvas);
}

Samples FadedSound(std::string oggBytes, float seconds) {
  const SoundFile file(std::move(oggBytes));
  Samples sound{file.channels};
  for (const int16_t value : file.Samples()) {
    // The time left in the movie, not in the sound. In a movie of 10 s, a sample at 9.25 s has
    // 0.75 s left and is scaled by 0.75; past the end it is silent.
    const float left = seconds - static_cast<float>(sound.Frames()) / kSampleRate;
    sound.values.push_back(value / 32768.0f * std::clamp(left / kSoundFadeSeconds, 0.0f, 1.0f));
  }
  return sound;
}

std::string MakeMovie(const std::vector<Layer>& layers, float seconds, const Samples& sound) {
  std::vector<Surface> pictures;
  for (const Layer& layer : layers) pictures.push_back(Rasterise(layer.picture));
  // One surface serves all frames, so the returned bytes hold only until the next call.
  const Surface frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(frame.get()), &cairo_destroy);
  const auto frameAt = [&](float moment) {
    cairo_paint(canvas.get());  // Black.
    // Later layers cover earlier ones.
    for (size_t i = 0; i < layers.size(); ++i) DrawLayer(canvas.get(), layers[i], pictures[i].get(), moment);
    // Drawing may still be pending until the flush, so it comes before the bytes are read.
    cairo_surface_flush(frame.get());
    return cairo_image_surface_get_data(frame.get());
  };
  return EncodeMp4(kWidth, kHeight, seconds, frameAt, sound);
}

}  // namespace

void PlanMovie(const Source& source, const Sheet& sheet, Plan& plan) {
  if (source.destination.kind != Destination::Kind::Served) source.Refuse(0, "a movie belongs below <feature>/served/");
  if (sheet.sprites.empty()) source.Refuse(0, "a movie needs a layer");
  // The first layer carries the settings of the whole movie.
  const SheetSprite& first = sheet.sprites.front();
  const float seconds = ReadNumbers(first, "data-seconds", first.Setting("data-seconds").value_or(""), 1)[0];
  const auto sound = plan.assets.find(first.Setting("data-sound").value_or("") + ".ogg");
  // A sound without a maker is refused, since the movie calls that maker itself.
  if (sound == plan.assets.end() || !sound->second.make) source.Refuse(0, "data-sound names no tune or effect");

  const std::vector<std::string> documents = sheet.Documents();
  std::vector<Layer> layers;
  for (size_t i = 0; i < documents.size(); ++i) layers.push_back(ReadLayer(sheet.sprites[i], documents[i]));
  // The recipe holds all that shapes the movie, including the sound's recipe, so a change to any
  // of it leads to a new cache file.
  plan.AddMade(source, source.Stem(".movie.svg") + ".mp4",
               fmt::format("movie {}\n{}\n{}\n{}", kRevision, source.text, Join(documents, "\n"), sound->second.recipe),
               [layers, seconds, makeSound = sound->second.make] {
                 // The sound is made again here, because jobs run in parallel and its own asset
                 // may not have bytes yet. Everything used is captured by copy, as this runs after
                 // PlanMovie has returned.
                 return MakeMovie(layers, seconds, FadedSound(makeSound(), seconds));
               });
}

}  // namespace tambrel::pack
