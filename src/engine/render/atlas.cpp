/*
 * Writes an atlas as text and reads it back. ReadAtlas picks a reader by the first word of each
 * line; the reader adds to the atlas and tells whether the record is sound. Order counts: the
 * header comes first, because sprites are checked against its page count, and a clip must follow
 * the sprites it names. WriteAtlas keeps that order. The first unsound line ends the reading with
 * an error that carries its number.
 */
#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/fault.h"

// The file has one record a line; names are quoted.
//   atlas  PAGES ART-UNITS-PER-UNIT
//   sprite NAME PAGE U0 V0 U1 V1 WIDTH HEIGHT PIVOT-X PIVOT-Y LEFT TOP RIGHT BOTTOM
//   clip   NAME FPS LOOP FRAME...

namespace tambrel {
namespace {

constexpr int kMaxPages = 256;

// Quotes and backslashes in the name are escaped, so a name with spaces or quotes reads back
// whole.
std::string Quoted(const std::string& name) { return (std::ostringstream() << std::quoted(name)).str(); }

bool ReadHeader(std::istream& line, Atlas& atlas) {
  line >> atlas.pageCount >> atlas.artUnitsPerUnit;
  return line && atlas.pageCount >= 0 && atlas.pageCount <= kMaxPages && atlas.artUnitsPerUnit > 0;
}

bool ReadSprite(std::istream& line, Atlas& atlas) {
  // Added before it is checked; an unsound record makes ReadAtlas throw, and the half-filled atlas
  // goes with it.
  SpriteFrame& sprite = atlas.sprites.emplace_back();
  line >> std::quoted(sprite.name) >> sprite.page;
  for (Vec2* pair : {&sprite.uv.min, &sprite.uv.max, &sprite.size, &sprite.pivot}) line >> pair->x >> pair->y;
  line >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
  return line && sprite.page >= 0 && sprite.page < atlas.pageCount && sprite.size.x > 0 && sprite.size.y > 0;
}

bool ReadClip(std::istream& line, Atlas& atlas) {
  SpriteClip& clip = atlas.clips.emplace_back();
  line >> std::quoted(clip.name) >> clip.fps >> clip.loop;
  // This loop ends by failing the stream, so the result cannot test `line` as ReadSprite does. An
  // unreadable fps or loop fails it earlier, which leaves no frames and is refused for that.
  for (std::string frame; line >> std::quoted(frame);) clip.frames.push_back(frame);
  const auto isSprite = [&](const std::string& frame) {
    return std::ranges::find(atlas.sprites, frame, &SpriteFrame::name) != atlas.sprites.end();
  };
  return clip.fps > 0 && !clip.frames.empty() && std::ranges::all_of(clip.frames, isSprite);
}

}  // namespace

std::string WriteAtlas(const Atlas& atlas) {
  std::string text = fmt::format("atlas {} {}\n", atlas.pageCount, atlas.artUnitsPerUnit);
  for (const auto& [name, page, uv, size, pivot, border] : atlas.sprites) {
    text += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", Quoted(name), page, uv.min.x, uv.min.y,
                        uv.max.x, uv.max.y, size.x, size.y, pivot.x, pivot.y, border.left, border.top, border.right,
                        border.bottom);
  }
  for (const SpriteClip& clip : atlas.clips) {
    // The loop flag is written as 1 or 0, the form in which the stream reads a bool.
    text += fmt::format("clip {} {} {:d}", Quoted(clip.name), clip.fps, clip.loop);
    for (const std::string& frame : clip.frames) text += " " + Quoted(frame);
    text += '\n';
  }
  return text;
}

Atlas ReadAtlas(std::string_view fileName, std::string_view text) {
  Atlas atlas;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string record; std::getline(lines, record);) {
    std::istringstream line(record);
    std::string kind;
    line >> kind;
    const bool sound = ++number == 1
                           ? kind == "atlas" && ReadHeader(line, atlas)
                           : (kind == "sprite" && ReadSprite(line, atlas)) || (kind == "clip" && ReadClip(line, atlas));
    if (!sound) throw ContentError(fileName, number, "malformed atlas record");
  }
  if (number == 0) throw ContentError(fileName, 0, "empty atlas");
  return atlas;
}

}  // namespace tambrel
