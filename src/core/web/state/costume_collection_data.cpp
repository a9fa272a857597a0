/*
 * Copies one collection's payload into a record and reads from the reward text whether it was
 * received.
 */
#include "core/web/state/costume_collection_data.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

// The mark is the second field: "X;COMPLETE" counts, while a text without a semicolon never does.
bool IsMarkedComplete(std::string_view reward) {
  const std::vector<std::string> parts = Split(reward, ';');
  return parts.size() >= 2 && parts[1] == "COMPLETE";
}

}  // namespace

CostumeCollectionData::CostumeCollectionData(std::string id, const P_CostumeCollection& collection)
    : id(std::move(id)),
      reward(collection.reward),
      progress(Saturate(collection.prog)),
      goal(Saturate(collection.goal)),
      icon(collection.icon),
      action(collection.action),
      isCompleted(IsMarkedComplete(collection.reward)) {}

}  // namespace tambrel
