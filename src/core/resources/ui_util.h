#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "records/tables/battle_data.h"

// The names, icons and colours that many screens look up. An unknown currency, thema or league gives an empty text.
namespace tambrel::UIUtil {

std::string GetCurrencyText(std::string_view type);
// Of an object, or of the object that a costume or card belongs to.
std::string GetObjectNameText(std::string_view id);
std::string GetCostumePrefix(std::string_view id);
std::string GetCostumeNameText(std::string_view id);
std::string GetNpcNameText(std::string_view id);
std::string GetEquipmentNameText(std::string_view id);
// An episode stage's mission "KIND:goal" in words, or empty when it is not of that form. A goal with a text of its
// own, such as no hit at all for "HIT:1", reads by that text.
std::string GetEpisodeMissionText(std::string_view mission);
// What follows a rank's number: "st", "nd", ...
std::string GetRankingText(int ranking);

std::string GetNpcFaceSpriteName(std::string_view id);
// The first costume of the card's object.
std::string GetCardPreviewID(std::string_view cardID);
std::string GetAbilityIconSpriteName(std::string_view abilityKey);
std::string GetCurrencyIconSpriteName(std::string_view reward, bool isBig);
std::string GetThemaIconSpriteName(std::string_view themaType);
// In hexadecimal, as the league colours are.
std::string GetThemaResultColor(std::string_view themaType, bool isInner);
Color GetGuildBattleTypeColor(BattleData::BattlePlayType type);

// Leagues count from 1, five to a step, and run from V up to I within it. Below 1 is no league, which is step 0.
int GetChampionshipLeagueStep(int league);
std::string GetChampionshipLeagueText(int league);
std::string GetChampionshipLeagueNumberText(int league);
int GetChampionshipBoxSkin(int league);
std::string GetChampionshipLeagueIconSpriteName(int league);
std::string GetChampionshipGuildRankerScoreColor(int league);
std::string GetChampionshipGuildMemberScoreColor(int league);

}  // namespace tambrel::UIUtil
