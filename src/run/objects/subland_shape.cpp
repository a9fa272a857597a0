/*
 * Looks up a hurdle's shape by its exact code, in a table built once on the first call. An unknown
 * code gives nullopt, so a caller must test the result; "SL_3" gives {3, 2} and "SL_4" {3, -2}.
 */
#include "run/objects/subland_shape.h"

#include "engine/base/strings.h"

namespace tambrel {

std::optional<SublandShape> SublandShape::Of(std::string_view hurdleCode) {
  static const StringMap<SublandShape> shapes = {
      {"BLOCK", {2, 0}}, {"SL_9", {3, 0}},  {"RL_1", {3, 0}},  {"RL_9", {3, 0}},    {"PONG", {3, 0}},
      {"SL_1", {4, 0}},  {"AL", {4, 0}},    {"DL", {4, 0}},    {"ICEROAD", {4, 0}}, {"STONE", {4, 0}},
      {"SL_3", {3, 2}},  {"RL_3", {3, 2}},  {"SL_4", {3, -2}}, {"RL_4", {3, -2}},   {"SL_5", {4, 2}},
      {"RL_5", {4, 2}},  {"SL_6", {4, -2}}, {"RL_6", {4, -2}}, {"SL_7", {6, 2}},    {"RL_7", {6, 2}},
      {"SL_8", {6, -2}}, {"RL_8", {6, -2}},
  };
  const auto found = shapes.find(hurdleCode);
  if (found == shapes.end()) return std::nullopt;
  return found->second;
}

}  // namespace tambrel
