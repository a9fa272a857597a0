/*
 * Turns NAME=VALUE settings into edits of a player's account. Set parses a setting at once, throws
 * StepFailure for text that is badly written and stores a closure; WriteInto runs the closures
 * later, in the order they were set, with the server call that gives them the account and the
 * content tables. Checks that need those tables wait until then and throw std::runtime_error. An
 * edit loads its document, changes it and saves it, so later edits build on earlier ones. Tickets
 * and their refill time are held apart and written together at the end.
 */
#include "drive/account.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "drive/driver.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/ad_offers.h"
#include "server/game/calendar.h"
#include "server/game/challenge.h"
#include "server/game/collection.h"
#include "server/game/episode.h"
#include "server/game/experience.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/practice.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/special_tickets.h"
#include "server/game/thema_run.h"

namespace tambrel {
namespace {

using server::Call;
using Edit = std::function<void(Call&)>;

// The special-ticket advertisement's type.
constexpr int kTicketAdvertisement = 4;

// Zero passes, so a setting that needs at least 1 sees to it itself, as SetHoldings does for
// levels and SetPartnerStep for the step.
int Number(std::string_view name, std::string_view value) {
  const std::optional<int> number = ParseNumber<int>(value);
  if (!number || *number < 0) throw StepFailure(fmt::format("{} takes a whole number of 0 or more", name));
  return *number;
}

// Replaces the balance, it does not add to it: gold=500 on a wallet of 200 leaves 500. The other
// currencies stay as they were loaded.
Edit SetBalance(std::string currency, int amount) {
  return [currency, amount](Call& call) {
    server::Purse::Wallet wallet = call.account.Load<server::Purse::Wallet>();
    wallet.balances[currency] = amount;
    call.account.Save(wallet);
  };
}

// A level is written as experience: the EXP balance becomes the least that the level's row asks
// for, and any progress beyond it is lost. The row is looked up inside the edit because the tables
// come with the call.
Edit SetLevel(int level) {
  return [level](Call& call) {
    const AccountData* row = call.content.Shared().GetAccountData(level);
    if (!row) throw std::runtime_error(fmt::format("the account table has no level {}", level));
    SetBalance("EXP", row->minExp)(call);
  };
}

// Owned objects are at level 1 at least; locked ones hold nothing.
Edit SetOwned(std::vector<std::string> ids, bool isOwned) {
  return [ids, isOwned](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const std::string& id : ids) {
      const auto& objects = call.content.Own().objects;
      if (std::ranges::count(objects, id, &server::ObjectRow::id) == 0)
        throw std::runtime_error(fmt::format("there is no object {}", id));
      // This creates the holding if there is none, hence the check of the id above. A throw there
      // leaves the whole edit unsaved, also for the ids that came before.
      server::Holding& holding = collection.holdings[id];
      if (isOwned) {
        holding.level = std::max(holding.level, 1);
      } else {
        // Everything the holding had goes with the level: cards, awakenings, equipment and
        // costumes.
        holding = {};
      }
    }
    // A team keeps no locked member: another of its kind that is owned takes the place.
    for (P_PlaySetting& team : collection.teams) {
      // Runs after all ids are dealt with, so that a replacement is never an object that the same
      // list locks further on.
      for (std::string* member : {&team.character, &team.ride, &team.pet, &team.capsule, &team.relayChar}) {
        const std::string object = server::ObjectOf(*member);
        if (member->empty() || collection.holdings.ValueOr(object).level > 0) continue;
        // The first character of the id is the kind, as the C of C001. The first owned object of
        // that kind steps in, in its base costume; with none left the place is emptied.
        const std::vector<std::string> others = collection.Owned(object.front());
        *member = others.empty() ? std::string() : server::BaseCostumeOf(others.front());
      }
    }
    call.account.Save(collection);
  };
}

// "C001:9,R002:10": a figure for each id.
std::vector<std::pair<std::string, int>> Figures(std::string_view name, std::string_view value) {
  // A list and not a map, so that the order of the text is kept. If an id comes twice, the callers
  // assign both figures in turn and the last one stands.
  std::vector<std::pair<std::string, int>> figures;
  for (const std::string& entry : Split(value, ',')) {
    const std::optional<TextPair> pair = SplitPair(entry, ':');
    if (!pair) throw StepFailure(fmt::format("{} is written like C001:9", name));
    figures.emplace_back(pair->key, Number(name, pair->value));
  }
  return figures;
}

// To be called before holdings[id] is written, since the subscript would quietly add a holding for
// an id that does not exist.
void ExpectObject(Call& call, const std::string& id) {
  if (std::ranges::count(call.content.Own().objects, id, &server::ObjectRow::id) == 0)
    throw std::runtime_error(fmt::format("there is no object {}", id));
}

// Cards, levels and awakenings of objects; a level of 1 or more owns the object.
Edit SetHoldings(std::string_view name, std::string_view value, int server::Holding::* field) {
  // Parsed here and not in the edit: name and value are only views, and the text behind them may
  // be gone when the edit runs. The closure keeps strings of its own.
  const auto figures = Figures(name, value);
  const bool isLevel = field == &server::Holding::level;
  return [figures, isLevel, field](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const auto& [id, figure] : figures) {
      ExpectObject(call, id);
      // Only levels have a range to keep; cards and awakenings take any figure from 0 up. So
      // objlevel=C001:0 is refused, and giving an object up is left to the lock setting.
      if (isLevel && (figure < 1 || figure > call.content.Shared().GetObjectLevelUpDataCount()))
        throw std::runtime_error(fmt::format("objlevel {} lies outside 1 to the highest level", figure));
      collection.holdings[id].*field = figure;
    }
    call.account.Save(collection);
  };
}

// "C001_ACC1:3": the cards that a piece of equipment holds, up to a piece's most.
Edit SetEquipment(std::string_view name, std::string_view value) {
  const auto figures = Figures(name, value);
  return [figures](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const auto& [piece, cards] : figures) {
      const std::string object = server::ObjectOf(piece);
      ExpectObject(call, object);
      // The piece has to be one of its own object's. Only the cards are written, so equipment
      // alone does not make the object owned: its level stays as it was.
      if (std::ranges::count(server::PiecesOf(object), piece) == 0 || cards > server::kPieceCards)
        throw std::runtime_error(fmt::format("{} is no piece of equipment that holds {} cards", piece, cards));
      collection.holdings[object].equipment[piece] = cards;
    }
    call.account.Save(collection);
  };
}

// "C001_C2,C001_C3:2": costumes won besides the one that an object comes in, at level 0 unless given.
Edit SetCostumes(std::string_view name, std::string_view value) {
  std::vector<std::pair<std::string, int>> costumes;
  for (const std::string& entry : Split(value, ',')) {
    const std::optional<TextPair> pair = SplitPair(entry, ':');
    // Unlike in Figures, an entry without a colon is valid: C001_C2 becomes level 0, C001_C3:2
    // becomes level 2.
    costumes.emplace_back(pair ? pair->key : entry, pair ? Number(name, pair->value) : 0);
  }
  return [costumes](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const auto& [costume, level] : costumes) {
      const std::string object = server::ObjectOf(costume);
      ExpectObject(call, object);
      if (!call.content.Shared().GetCostumeDetailData(costume) || costume == server::BaseCostumeOf(object))
        throw std::runtime_error(fmt::format("{} is no costume to be won", costume));
      // The entry itself marks the costume as won, which is why level 0 is written too.
      collection.holdings[object].costumes[costume] = level;
    }
    call.account.Save(collection);
  };
}

// Costume collections whose rewards have been received.
Edit SetTakenCollections(std::string_view value) {
  const std::vector<std::string> ids = Split(value, ',');
  return [ids](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const std::string& id : ids) {
      if (!call.content.Shared().GetCostumeCollectionObject(id))
        throw std::runtime_error(fmt::format("there is no costume collection {}", id));
      // Naming a collection twice, or one already received, adds no second entry.
      if (std::ranges::count(collection.takenCollections, id) == 0) collection.takenCollections.push_back(id);
    }
    call.account.Save(collection);
  };
}

// Trial runs left today.
Edit SetTrials(int left) {
  return [left](Call& call) {
    server::Trials trials = server::Trials::Of(call);
    trials.left = left;
    call.account.Save(trials);
  };
}

Edit SetTicketAdvertisement(bool isOffered) {
  return [isOffered](Call& call) {
    server::AdOffers offers = server::AdOffers::Of(call);
    // The advertisement is on offer when its type is missing from the taken ones. Erasing first
    // keeps the type in the list once at the most, however often the setting is given.
    std::erase(offers.takenTypes, kTicketAdvertisement);
    if (!isOffered) offers.takenTypes.push_back(kTicketAdvertisement);
    call.account.Save(offers);
  };
}

// "110": the first two missions met, one digit each.
int MetMissions(std::string_view name, std::string_view digits, size_t most) {
  if (digits.size() > most || digits.find_first_not_of("01") != std::string_view::npos) {
    throw StepFailure(fmt::format("{} marks its missions met with up to {} digits of 1 or 0", name, most));
  }
  int met = 0;
  // The leftmost digit is bit 0, the reverse of how a binary number is read: 110 gives 1 + 2 = 3,
  // and 101 gives 1 + 4 = 5. Missions without a digit count as not met, so an empty text gives 0.
  for (size_t index = 0; index < digits.size(); ++index) met |= (digits[index] == '1' ? 1 : 0) << index;
  return met;
}

// "CHALLENGE02" or "CHALLENGE02:10100", with the missions met.
Edit SetChallenge(std::string_view name, std::string_view value) {
  const std::vector<std::string> parts = Split(value, ':');
  const std::string type = parts.front();
  const int met = MetMissions(name, parts.size() > 1 ? std::string_view(parts[1]) : "", server::kChallengeMissions);
  return [type, met](Call& call) {
    server::Challenges::Start(call, type);
    // Loaded only after Start, so that the document saved below carries what Start wrote; a copy
    // loaded earlier would overwrite it. The missions are set last, so that they stand as asked
    // for.
    server::Challenges challenges = call.account.Load<server::Challenges>();
    challenges.Info(call);
    challenges.met = met;
    call.account.Save(challenges);
  };
}

// "PA04:110,PB01:111", the missions met on each stage.
Edit SetPractice(std::string_view name, std::string_view value) {
  std::vector<std::pair<std::string, int>> stages;
  for (const std::string& stage : Split(value, ',')) {
    const std::optional<TextPair> pair = SplitPair(stage, ':');
    if (!pair) throw StepFailure(fmt::format("{} is written like PA04:110", name));
    stages.emplace_back(pair->key, MetMissions(name, pair->value, server::kPracticeMissions));
  }
  return [stages](Call& call) {
    server::Practice practice = call.account.Load<server::Practice>();
    // Replaces the stage's missions as a whole; stages that are not named keep theirs.
    for (const auto& [stage, met] : stages) practice.met[stage] = met;
    call.account.Save(practice);
  };
}

// Past days of the thema run, the latest first, each "SECONDS:SCORE": it ended so many seconds ago with that best.
Edit SetThemaHistory(std::string_view value) {
  std::vector<std::pair<int64_t, int64_t>> days;
  for (const std::string& day : Split(value, ',')) {
    const std::optional<TextPair> pair = SplitPair(day, ':');
    if (!pair) throw StepFailure("themas takes SECONDS:SCORE,...");
    days.emplace_back(Number("themas", pair->key), Number("themas", pair->value));
  }
  return [days](Call& call) {
    server::ThemaRun run = server::ThemaRun::Of(call);
    // Days before today, each with an id of its own.
    for (int back = std::ssize(days); back >= 1; --back) {
      // Counts down from the oldest day, so that days are added in the order they were played.
      // With 3600:500,90000:700 the first to go in is day - 2 with 700, ended 90000 seconds ago,
      // then day - 1 with 500, ended 3600 seconds ago.
      const auto& [seconds, score] = days[back - 1];
      run.AddFinishedDay(call, run.day - back, score, call.now - seconds);
    }
    call.account.Save(run);
  };
}

// "TUTO_START,TUTO_CAMP": steps of the game that the player has been shown, as a restored account has them.
Edit SetSteps(std::string_view value) {
  const std::vector<std::string> steps = Split(value, ',');
  return [steps](Call& call) {
    server::Profile profile = call.account.Load<server::Profile>();
    for (const std::string& step : steps) {
      // Steps already completed stay, and none is entered twice.
      if (std::ranges::count(profile.completedTutorials, step) == 0) profile.completedTutorials.push_back(step);
    }
    call.account.Save(profile);
  };
}

// "2_1_3" or "2_1_3:101": the story played up to that stage. Every stage before it in the tables is cleared, and
// every chapter of those is open; the stage itself is open, with the missions marked done.
Edit SetStory(std::string_view name, std::string_view value) {
  const std::vector<std::string> parts = Split(value, ':');
  const std::string last = parts.front();
  const int done = MetMissions(name, parts.size() > 1 ? std::string_view(parts[1]) : "", 8);
  return [last, done](Call& call) {
    const auto& rows = call.content.Shared().GetEpisodeStageDataDic();
    // Without this check an unknown stage would never meet the break below, and the whole story
    // would be cleared.
    if (!rows.Find(last)) throw std::runtime_error(fmt::format("there is no episode stage {}", last));
    server::Episodes episodes = call.account.Load<server::Episodes>();
    for (const auto& [id, row] : rows) {
      // The subscript alone opens the chapter: it adds an entry where there is none and leaves an
      // existing one as it is. The stage's entry comes about in the same way.
      episodes.chapters[server::ChapterOfStage(id)];
      server::OpenedStage& stage = episodes.stages[id];
      if (id == last) {
        stage.missionsDone = done;
        // Rows after this one are left alone, so what the account already has beyond the stage
        // remains.
        break;
      }
      stage.isClear = true;
    }
    call.account.Save(episodes);
  };
}

// The first so many of the server's own players on the list, each listing the player back.
Edit SetFriends(int count) {
  return [count](Call& call) {
    if (count > server::Friends::kMostFriends) throw std::runtime_error("a list holds 30 friends at the most");
    std::vector<server::Account> players = server::ServerPlayers(call);
    server::Friends own = server::Friends::Of(call.account, call.now);
    for (server::Account& player : players) {
      // The count is the length of the whole list, not the number to add: with 4 friends listed,
      // friends=10 adds 6. A longer list is not cut, and it ends up shorter if the server has too
      // few players.
      if (std::ssize(own.listed) >= count) break;
      if (own.Lists(player.Id())) continue;
      own.listed.push_back(player.Id());
      server::Friends theirs = server::Friends::Of(player, call.now);
      if (!theirs.Lists(call.account.Id())) theirs.listed.push_back(call.account.Id());
      // Each other player is an account of its own and is saved here; the player's own list is
      // saved once, after the loop.
      player.Save(theirs);
    }
    call.account.Save(own);
  };
}

// Fields of the friends' document: the NPC friends' rows, today's gifts left and the partner's reward step.
Edit SetNpcFriends(std::string_view value) {
  const std::vector<std::string> rows = Split(value, ',');
  return [rows](Call& call) {
    server::Friends own = server::Friends::Of(call.account, call.now);
    for (const std::string& row : rows) {
      if (!call.content.Shared().GetDummyFriendDatas(row))
        throw std::runtime_error(fmt::format("there is no NPC friend {}", row));
      if (std::ranges::count(own.npcFriends, row) == 0) own.npcFriends.push_back(row);
    }
    call.account.Save(own);
  };
}

Edit SetGiftsLeft(int left) {
  return [left](Call& call) {
    server::Friends own = server::Friends::Of(call.account, call.now);
    if (left > server::Friends::kGiftsPerDay) throw std::runtime_error("a day has 20 gifts at the most");
    // Both lists are emptied first, so that only the entries added below count as spent. With 20
    // gifts a day, gifts=15 adds five.
    own.giftedNpcs.clear();
    own.giftedFriends.clear();
    // Spent on nobody in particular, so that every friend can still be gifted.
    for (int spent = left; spent < server::Friends::kGiftsPerDay; ++spent) own.giftedNpcs.push_back("0");
    call.account.Save(own);
  };
}

Edit SetPartnerStep(int step) {
  return [step](Call& call) {
    server::Friends own = server::Friends::Of(call.account, call.now);
    // The lowest step is 1, so partnerstep=0 is taken as 1.
    own.partnerStep = std::max(step, 1);
    call.account.Save(own);
  };
}

// A plain function pointer is enough, since no entry of the table captures anything; what an edit
// has to remember lives in the closure that make returns.
struct Setting {
  std::string_view name;
  Edit (*make)(std::string_view name, std::string_view value);
};

// Functions that take both name and value stand here directly; the lambdas adapt the others.
// Tickets and refill are missing because Set handles them before it searches the table.
constexpr Setting kSettings[] = {
    {"level", [](std::string_view n, std::string_view v) { return SetLevel(Number(n, v)); }},
    {"gold", [](std::string_view n, std::string_view v) { return SetBalance("GOLD", Number(n, v)); }},
    {"ruby", [](std::string_view n, std::string_view v) { return SetBalance("RUBY", Number(n, v)); }},
    {"crystal", [](std::string_view n, std::string_view v) { return SetBalance("CRYSTAL", Number(n, v)); }},
    {"keys", [](std::string_view n, std::string_view v) { return SetBalance("CHALLENGEKEY", Number(n, v)); }},
    {"own", [](std::string_view, std::string_view v) { return SetOwned(Split(v, ','), true); }},
    {"lock", [](std::string_view, std::string_view v) { return SetOwned(Split(v, ','), false); }},
    {"cards", [](std::string_view n, std::string_view v) { return SetHoldings(n, v, &server::Holding::cards); }},
    {"objlevel", [](std::string_view n, std::string_view v) { return SetHoldings(n, v, &server::Holding::level); }},
    {"awaken", [](std::string_view n, std::string_view v) { return SetHoldings(n, v, &server::Holding::awakenCount); }},
    {"equipment", SetEquipment},
    {"costumes", SetCostumes},
    {"collections", [](std::string_view, std::string_view v) { return SetTakenCollections(v); }},
    {"trials", [](std::string_view n, std::string_view v) { return SetTrials(Number(n, v)); }},
    {"challenge", SetChallenge},
    {"practice", SetPractice},
    {"themas", [](std::string_view, std::string_view v) { return SetThemaHistory(v); }},
    {"steps", [](std::string_view, std::string_view v) { return SetSteps(v); }},
    {"story", SetStory},
    {"friends", [](std::string_view n, std::string_view v) { return SetFriends(Number(n, v)); }},
    {"npcfriends", [](std::string_view, std::string_view v) { return SetNpcFriends(v); }},
    {"gifts", [](std::string_view n, std::string_view v) { return SetGiftsLeft(Number(n, v)); }},
    {"partnerstep", [](std::string_view n, std::string_view v) { return SetPartnerStep(Number(n, v)); }},
    {"ad",
     [](std::string_view n, std::string_view v) {
       // Checked while the setting is parsed, so that any other word fails in Set and is not read
       // as no.
       if (v != "yes" && v != "no") throw StepFailure(fmt::format("{} is yes or no", n));
       return SetTicketAdvertisement(v == "yes");
     }},
};

}  // namespace

// The order of calls matters: own=C001 followed by lock=C001 leaves the object locked. For tickets
// and refill the last value replaces the one before.
void AccountPreset::Set(std::string_view setting) {
  const std::optional<TextPair> pair = SplitPair(setting, '=');
  if (!pair) throw StepFailure(fmt::format("{} is not NAME=VALUE", setting));
  const auto& [name, value] = *pair;
  if (name == "tickets") {
    tickets = Number(name, value);
  } else if (name == "refill") {
    refillSeconds = Number(name, value);
  } else {
    const auto known = std::ranges::find(kSettings, name, &Setting::name);
    if (known == std::end(kSettings)) throw StepFailure(fmt::format("the account has no setting {}", name));
    edits.push_back(known->make(name, value));
  }
}

void AccountPreset::WriteInto(Call& call) const {
  for (const Edit& edit : edits) edit(call);
  // This asks whether a value was given, not whether it is above zero, so tickets=0 is written as
  // well. If neither was given, the tickets are not touched.
  if (tickets || refillSeconds) {
    // With only refill set, the count is the present balance, read after the edits have run; with
    // only tickets set, the refill time is the server's usual one.
    const int count = tickets.value_or(server::Purse(call).Balance("SPECIALTICKET"));
    server::SpecialTickets::Put(call, count, refillSeconds.value_or(server::SpecialTickets::kRefillSeconds));
  }
}

}  // namespace tambrel
