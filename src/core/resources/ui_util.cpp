/*
 * Maps ids, currencies, themas and championship leagues to the texts, sprite names and colours
 * that the interface shows. Texts are found by building a key and asking TextDataManager, so a
 * missing one comes back as its visible mark. Sprite names and most colours come from the constant
 * tables, where an unknown key gives empty strings. Leagues are counted from 1 and grouped in
 * steps of five: StepOf picks the row for the step, and NumeralOf gives the place within it.
 */
#include "core/resources/ui_util.h"

#include <algorithm>
#include <iterator>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"

namespace tambrel::UIUtil {
namespace {

// Both icons are always filled in. Currencies with a single picture, such as SCROLL, repeat its
// name.
struct Currency {
  std::string_view key, bigIcon, icon;
};

constexpr Currency kCurrencies[] = {
    {"GOLD", "Icon_Gold_Big", "Icon_Gold"},
    {"RUBY", "Icon_Ruby_Big", "Icon_Ruby"},
    {"CRYSTAL", "Icon_Crystal_Big", "Icon_Crystal"},
    {"SCROLL", "Icon_Scroll", "Icon_Scroll"},
    {"EXP", "Icon_EXPStar_Big", "Icon_EXPStar"},
    {"SPECIALTICKET", "Icon_Special_Ticket_Big", "Icon_Special_Ticket"},
    {"GXP", "Icon_Guild_EXPStar", "Icon_Guild_EXPStar"},
    {"GCOIN", "Icon_Guild_Gold", "Icon_Guild_Gold"},
};

// The colours are kept as hexadecimal text without a leading sign and are handed out in that form.
struct Thema {
  std::string_view key, icon, innerColor, outerColor;
};

constexpr Thema kThemas[] = {
    {"FOREST", "Lobby_Icon_ThemaRun_Forest", "46d220", "20932a"},
    {"GHOST", "Lobby_Icon_ThemaRun_Ghost", "9d5bd0", "7843af"},
    {"SKY", "Lobby_Icon_ThemaRun_Sky", "35cfa5", "24a280"},
    {"TOY", "Lobby_Icon_ThemaRun_Toy", "c99c46", "a87e2f"},
    {"GLACIER", "Lobby_Icon_ThemaRun_Glacier", "5d8ff7", "3b67c0"},
    {"SEA", "Lobby_Icon_ThemaRun_Sea", "2bc5eb", "2bc5eb"},
    {"DESERT", "Lobby_Icon_ThemaRun_Desert", "f7a358", "f7a358"},
    {"DESSERT", "Lobby_Icon_ThemaRun_Dessert", "ff8ca7ff", "ed728fcc"},
};

struct LeagueStep {
  std::string_view icon, rankerColor, memberColor;
};

// The row number is the step from GetChampionshipLeagueStep, so the order matters. Row 0 is for no
// league, and rows 1 to 6 cover leagues 1 to 30.
constexpr LeagueStep kLeagueSteps[] = {
    {"Icon_Championship_Unrank", "505667", "505667"},   {"Icon_Championship_Bronze", "b78d7d", "664f46"},
    {"Icon_Championship_Silver", "b0c9e0", "505c67"},   {"Icon_Championship_Gold", "e1dd82", "676545"},
    {"Icon_Championship_Platinum", "56c165", "437349"}, {"Icon_Championship_Dia", "62c2f9", "3c5d70"},
    {"Icon_Championship_Legend", "ef87fc", "705474"},
};

constexpr int kLeaguesPerStep = 5;

// Works for any table whose rows have a key field. A key that is not found gives a row of empty
// views, so callers need no check of their own.
template <class Row, size_t Count>
Row RowOrBlank(const Row (&rows)[Count], std::string_view key) {
  const Row* row = std::ranges::find(rows, key, &Row::key);
  return row == std::end(rows) ? Row{} : *row;
}

LeagueStep StepOf(int league) {
  const int step = GetChampionshipLeagueStep(league);
  // The step is never negative, so only the upper end is checked. League 31 would be step 7,
  // beyond the last row, and gives a blank one.
  return step < std::ssize(kLeagueSteps) ? kLeagueSteps[step] : LeagueStep{};
}

// From 5 for a step's first league to 1 for its last; 0 for no league.
int NumeralOf(int league) { return league < 1 ? 0 : kLeaguesPerStep - (league - 1) % kLeaguesPerStep; }

std::string TextOf(std::string_view keyPattern, const FormatArgument& subject) {
  return TextDataManager::GetText(Format(keyPattern, subject));
}

}  // namespace

std::string GetCurrencyText(std::string_view type) { return TextOf("TEXT_CURRENCY_{0}", type); }
// The id is reduced to its code first, while GetNpcNameText puts the id it gets into the key
// unchanged.
std::string GetObjectNameText(std::string_view id) { return GetNpcNameText(GameData::GetCode(id)); }
std::string GetCostumePrefix(std::string_view id) { return TextOf("TEXT_COSTUME_NAME_{0}", id); }
// The prefix is looked up by the full id and the name by its code, so costumes with the same code
// share the name.
std::string GetCostumeNameText(std::string_view id) { return GetCostumePrefix(id) + " " + GetObjectNameText(id); }
std::string GetNpcNameText(std::string_view id) { return TextOf("TEXT_OBJECT_NAME_{0}", id); }
std::string GetEquipmentNameText(std::string_view id) { return TextOf("TEXT_EQUIP_NAME_{0}", id); }

std::string GetEpisodeMissionText(std::string_view mission) {
  // A mission is a key and a value around a colon. "COIN:50" looks up the text ending in "_COIN"
  // and fills in 50. Without such a pair the result is empty.
  const auto goal = SplitPair(mission, ':');
  if (!goal) return {};
  return TextDataManager::GetText("UI_EPISODE_CHAPTER_STAGE_MISSION_" + goal->key, goal->value);
}

std::string GetRankingText(int ranking) {
  // In Japanese one text serves all rankings.
  if (TextDataManager::IsJapanese()) return TextDataManager::GetText("RESULT_CHAMPIONSHIP_RANKING");
  // Numbers whose tens digit is 1 take "th" whatever their last digit: 12 and 112 do, while 22
  // goes on to "nd".
  if (ranking / 10 % 10 == 1) return "th";
  const int lastDigit = ranking % 10;
  return lastDigit == 1 ? "st" : lastDigit == 2 ? "nd" : lastDigit == 3 ? "rd" : "th";
}

// Without an id a general face is shown instead of a sprite name that ends in nothing.
std::string GetNpcFaceSpriteName(std::string_view id) { return id.empty() ? "Icon_NPC_1" : Format("Icon_{0}", id); }

std::string GetCardPreviewID(std::string_view cardID) { return GameData::GetCode(cardID) + "_C1"; }

std::string GetAbilityIconSpriteName(std::string_view abilityKey) {
  // Keys such as "ADD_P01_RESCUE_SCORE" share one icon, so single pets need no sprites of their
  // own.
  const bool isPetRescueScore = abilityKey.starts_with("ADD_P") && Contains(abilityKey, "_RESCUE_SCORE");
  return isPetRescueScore ? "Icon_Ability_ADD_ALL_PET_RESCUE_SCORE" : Format("Icon_Ability_{0}", abilityKey);
}

std::string GetCurrencyIconSpriteName(std::string_view reward, bool isBig) {
  const Currency currency = RowOrBlank(kCurrencies, reward);
  return std::string(isBig ? currency.bigIcon : currency.icon);
}

std::string GetThemaIconSpriteName(std::string_view themaType) {
  return std::string(RowOrBlank(kThemas, themaType).icon);
}

std::string GetThemaResultColor(std::string_view themaType, bool isInner) {
  const Thema thema = RowOrBlank(kThemas, themaType);
  return std::string(isInner ? thema.innerColor : thema.outerColor);
}

Color GetGuildBattleTypeColor(BattleData::BattlePlayType type) {
  switch (type) {
    case BattleData::BattlePlayType::Speedrun: return Util::HexToColor("3B9DFF");
    case BattleData::BattlePlayType::Survival: return Util::HexToColor("FC8186");
    case BattleData::BattlePlayType::Hunting: return Util::HexToColor("FFAC2D");
    // Any other type gets white.
    default: return Util::HexToColor("FFFFFF");
  }
}

// Leagues 1 to 5 are step 1, and 6 starts step 2. The check is needed because integer division
// rounds towards zero: league 0 would give -1 / 5 + 1 = 1.
int GetChampionshipLeagueStep(int league) { return league < 1 ? 0 : (league - 1) / kLeaguesPerStep + 1; }

// The key uses the league number itself, not its step, so each league has its own text.
std::string GetChampionshipLeagueText(int league) { return TextOf("TEXT_CHAMPIONSHIP_LEAGUE_{0}", league); }

std::string GetChampionshipLeagueNumberText(int league) {
  constexpr const char* kNumerals[] = {"", "I", "II", "III", "IV", "V"};
  // The numerals run down as the league rises: league 6 gives 5 - 0 = "V" and league 10 gives 5 -
  // 4 = "I". No league gives index 0, the empty string.
  return kNumerals[NumeralOf(league)];
}

// The skins are numbered like the numerals, from 5 for the first league of a step to 1 for its
// last, and 0 for none.
int GetChampionshipBoxSkin(int league) { return NumeralOf(league); }
std::string GetChampionshipLeagueIconSpriteName(int league) { return std::string(StepOf(league).icon); }
std::string GetChampionshipGuildRankerScoreColor(int league) { return std::string(StepOf(league).rankerColor); }
std::string GetChampionshipGuildMemberScoreColor(int league) { return std::string(StepOf(league).memberColor); }

}  // namespace tambrel::UIUtil
