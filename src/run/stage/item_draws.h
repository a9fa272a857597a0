#pragma once

#include <array>

#include "run/objects/item/item_type.h"

// The weighted draws of items and skills, for GameData::GetRandomItemType. Each list of chances is in per cent and runs
// parallel to its list of items.
namespace tambrel {

// What a random item turns out to be
inline constexpr std::array RANDOM_ITEMS_PRECENT = {2, 14, 14, 14, 14, 10, 14, 18};
inline constexpr std::array RANDOM_ITEMS = {
    ItemType::POWER1,   ItemType::SCOREBONUS_2, ItemType::MONSTER_GRADECHANGE_2, ItemType::COMBOFEVER_2,
    ItemType::MAGNET_2, ItemType::ITEMBUBBLE_2, ItemType::OBJECT_GRADECHANGE_2,  ItemType::ITEMGIANT_2};

// The same for a small one
inline constexpr std::array RANDOM_SMALL_ITEMS_PRECENT = {2, 18, 17, 18, 17, 10, 18};
inline constexpr std::array RANDOM_SMALL_ITEMS = {
    ItemType::POWER1,   ItemType::SCOREBONUS_1, ItemType::MONSTER_GRADECHANGE_1, ItemType::COMBOFEVER_1,
    ItemType::MAGNET_1, ItemType::ITEMBUBBLE_1, ItemType::OBJECT_GRADECHANGE_1};

// What a shot leaves of a stone
inline constexpr std::array HIT_STONE_ITEMS_PRECENT = {6, 6, 6, 6, 6, 35, 20, 10, 5};
inline constexpr std::array HIT_STONE_ITEMS = {
    ItemType::COMBOFEVER_2,  ItemType::SCOREBONUS_2,          ItemType::OBJECT_GRADECHANGE_2,
    ItemType::MAGNET_2,      ItemType::MONSTER_GRADECHANGE_2, ItemType::SCORE_TICKET2,
    ItemType::SCORE_TICKET3, ItemType::SCORE_TICKET4,         ItemType::SCORE_TICKET5};

// What a shot leaves of a monster
inline constexpr std::array HIT_MONSTER_ITEMS_PRECENT = {6, 6, 6, 6, 6, 30, 20, 10, 7, 3};
inline constexpr std::array HIT_MONSTER_ITEMS = {
    ItemType::COMBOFEVER_1,          ItemType::SCOREBONUS_1,  ItemType::OBJECT_GRADECHANGE_1, ItemType::MAGNET_1,
    ItemType::MONSTER_GRADECHANGE_1, ItemType::SCORE_TICKET1, ItemType::SCORE_TICKET2,        ItemType::SCORE_TICKET3,
    ItemType::SCORE_TICKET4,         ItemType::SCORE_TICKET5};

// A rescued pet's gift
inline constexpr std::array PET_REWARD_ITEMS_PRECENT = {49, 1, 5, 9, 9, 9, 9, 9};
inline constexpr std::array PET_REWARD_ITEMS = {
    ItemType::COIN_10,  ItemType::POWER1,       ItemType::ITEMBUBBLE_1,          ItemType::OBJECT_GRADECHANGE_1,
    ItemType::MAGNET_1, ItemType::SCOREBONUS_1, ItemType::MONSTER_GRADECHANGE_1, ItemType::COMBOFEVER_1};

// A rescued pet's special gift
inline constexpr std::array PET_SPECIAL_REWARD_ITEMS_PRECENT = {49, 1, 5, 9, 9, 9, 9, 9};
inline constexpr std::array PET_SPECIAL_REWARD_ITEMS = {
    ItemType::COIN_20,  ItemType::POWER1,       ItemType::ITEMBUBBLE_2,          ItemType::OBJECT_GRADECHANGE_2,
    ItemType::MAGNET_2, ItemType::SCOREBONUS_2, ItemType::MONSTER_GRADECHANGE_2, ItemType::COMBOFEVER_2};

// A random skill
inline constexpr std::array RANDOM_SKILL_PRECENT = {20, 20, 20, 20, 20, 0};
inline constexpr std::array RANDOM_SKILLS = {ItemType::OBJECT_GRADECHANGE_1,
                                             ItemType::MONSTER_GRADECHANGE_1,
                                             ItemType::SCOREBONUS_1,
                                             ItemType::COMBOFEVER_1,
                                             ItemType::MAGNET_1,
                                             ItemType::ITEMBUBBLE_1};

// The same from the capsule K007
inline constexpr std::array NO_BUBBLE_RANDOM_SKILL_PRECENT = {20, 20, 20, 20, 20, 0};

// The item that a ride starts with
inline constexpr std::array RIDE_RANDOM_SKILL_PRECENT = {20, 20, 20, 20, 20, 0};
inline constexpr std::array RIDE_RANDOM_SKILLS = {ItemType::OBJECT_GRADECHANGE,
                                                  ItemType::MONSTER_GRADECHANGE,
                                                  ItemType::SCOREBONUS,
                                                  ItemType::COMBOFEVER,
                                                  ItemType::MAGNET,
                                                  ItemType::ITEMBUBBLE};

// The same for a ride with a magnet
inline constexpr std::array RIDE_R004_SKILL_PRECENT = {25, 25, 25, 25, 0, 0};

// The same for a ride that blows bubbles
inline constexpr std::array RIDE_R006_SKILL_PRECENT = {25, 25, 25, 25, 0, 0};

}  // namespace tambrel
