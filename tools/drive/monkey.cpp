#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_router.h"

namespace tambrel {
namespace {

constexpr float kSecondsBetweenChecks = 60.0f;
constexpr float kPatienceAfterWayOut = 1.5f;
// A line of a lesson that has not moved on after so many taps on its cover waits for something else. The first tap
// may only finish the typing.
constexpr int kCoverTapsOnALine = 3;
// How many of the last acts a failure lists.
constexpr size_t kActsRemembered = 24;
// Random places drawn in search of one off the yes to the quit question, which covers only part of the screen.
constexpr int kDrawsForAPlace = 8;

// Words in the names or captions of buttons that lead back or on. Any other that can be tapped is tried now and then.
constexpr std::string_view kWaysOut[] = {"close", "back", "exit", "cancel",  "ok",    "lobby", "home",
                                         "main",  "skip", "next", "confirm", "leave", "later"};

// Sizes that phones and monitors have, from 16:9 to 19.5:9.
constexpr std::array<int, 3> kHeights = {540, 720, 1080};
constexpr float kNarrowest = 16.0f / 9.0f;
constexpr float kWidest = 19.5f / 9.0f;

// Texts that a restless child might type: plain, Japanese, mark-up and far too long.
constexpr std::string_view kTexts[] = {"a",
                                       "Rabbit 42",
                                       "ぴょん",
                                       "[FF0000]red[-]",
                                       "[",
                                       "]]]][-][-]",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

enum class Act { TapSomething, TapAnywhere, Hold, Drag, Back, Away, Resize, Type, Rest };

struct Weighted {
  Act act;
  int weight;
};

constexpr Weighted kActs[] = {
    {Act::TapSomething, 46}, {Act::TapAnywhere, 14}, {Act::Hold, 8}, {Act::Drag, 10}, {Act::Back, 10},
    {Act::Away, 3},          {Act::Resize, 3},       {Act::Type, 2}, {Act::Rest, 4},
};

bool IsSettledIn(std::string_view scene) {
  const Ref<SceneManager> scenes = SceneManager::Instance();
  return scenes && !scenes->IsLoading() && SceneManager::GetSceneName() == scene;
}

// Where a player would say the game is not stuck: the lobby's main screen, with its championship button reachable,
// or the title, with something to tap.
bool IsHome() {
  if (IsSettledIn(SceneManager::LOBBY)) return FindTouchPlace("uiChampionshipButton/btnBase").has_value();
  return IsSettledIn(SceneManager::TITLE) && !FindTouchables().empty();
}

// The game's own question before it quits. Saying yes would end the play.
bool IsQuitButton(const Node& node) {
  if (node.Name() != "btnOK") return false;
  const std::vector<Ref<Node>> texts = FindVisible("UISystemPopup/lblText");
  return !texts.empty() &&
         Contains(Join(TextsIn(*texts.front()), ""), TextDataManager::GetSystemText("TEXT_QUIT_APPLICATION"));
}

// Whether a finger put down there would say yes to that question: the game decides when to quit, not the monkey.
bool AnswersQuit(Vec2 place) {
  const Ref<BoxCollider> collider = PointerRouter::HitTest(FlipY(place)).collider;
  return collider && IsQuitButton(collider->GetNode());
}

// The words of a text, in lower case: those of a name in camel case too, so that "btnGoBack" says "back" and
// "sprBackground" does not.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words(1);
  char previous = 0;
  for (const char c : text) {
    const bool isLetter = std::isalpha(static_cast<unsigned char>(c));
    const bool startsWord =
        std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
    if ((!isLetter || startsWord) && !words.back().empty()) words.emplace_back();
    if (isLetter) words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool LooksLikeWayOut(const Touchable& touchable) {
  return SaysWayOut(touchable.node->Name() + " " + Join(TextsIn(*touchable.node), " "));
}

// The steps of the game that the player has been shown, such as the first run and the lobby's lessons.
std::string StepsShown() {
  std::vector<std::string> steps = Split(Driver::kTutorialSteps, ',');
  steps.insert(steps.begin(), std::string(Driver::kFirstRunStep));
  std::erase_if(steps, [](const std::string& step) { return !GameData::Get().IsCompletedTutorial(step); });
  return steps.empty() ? "none" : Join(steps, " ");
}

// Where a camera shows the middle of what the node draws, in pixels of a screenshot.
std::optional<Vec2> ScreenPlaceOf(Node& node) {
  const std::optional<Rect> area = DrawnArea(node);
  if (!area) return std::nullopt;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->target || !camera->layers.Contains(node.GetLayer())) continue;
    const Vec2 position(camera->WorldToScreen(Vec3(area->Center(), 0)));
    if (Rect{{}, Screen::Size()}.Contains(position)) return FlipY(position);
  }
  return std::nullopt;
}

// The lesson's cover, which takes touches anywhere.
bool IsLessonCover(const Touchable& touchable) { return touchable.node->Name() == "btnCover"; }

// What a lesson's arrow points at, as a player sees it: the control within reach nearest to the arrow, the cover
// that takes taps anywhere aside.
std::optional<Touchable> PointedAt(const std::vector<Touchable>& touchables) {
  const std::vector<Ref<Node>> arrows = FindVisible("UIPopupTutorial/arrowEff");
  if (arrows.empty()) return std::nullopt;
  const std::optional<Vec2> arrow = ScreenPlaceOf(*arrows.front());
  if (!arrow) return std::nullopt;
  const Touchable* nearest = nullptr;
  for (const Touchable& touchable : touchables) {
    if (IsLessonCover(touchable)) continue;
    if (!nearest || glm::distance(touchable.place, *arrow) < glm::distance(nearest->place, *arrow)) {
      nearest = &touchable;
    }
  }
  if (!nearest) return std::nullopt;
  return *nearest;
}

class RestlessPlayer {
 public:
  RestlessPlayer(Driver& driver, std::ostream& output, float patience)
      : driver(driver), output(output), patience(patience), random(driver.Seed()) {}

  void Play(float seconds) try {
    const float end = Time::RealNow() + seconds;
    float nextCheck = Time::RealNow() + kSecondsBetweenChecks;
    while (Time::RealNow() < end) {
      Do(Choose());
      ++actsIn[SceneManager::GetSceneName()];
      if (Time::RealNow() < nextCheck) continue;
      GoHome();
      nextCheck = Time::RealNow() + kSecondsBetweenChecks;
    }
    GoHome();
    std::string scenes;
    for (const auto& [scene, count] : actsIn) scenes += fmt::format(" {} {}", scene, count);
    output << fmt::format(
                  "monkey: {} acts over {:.0f} s, {} of them taps, by scene:{}; checks for a way back: {}; steps "
                  "shown: {}\n",
                  acts, seconds, taps, scenes, homecomings, StepsShown())
           << std::flush;
  } catch (const StepFailure& failure) {
    throw StepFailure(fmt::format("{}\nThe last acts, by simulated seconds:\n{}", failure.what(),
                                  Join({recent.begin(), recent.end()}, "\n")));
  }

 private:
  Act Choose() {
    int total = 0;
    for (const Weighted& act : kActs) total += act.weight;
    int pick = Integer(0, total - 1);
    for (const Weighted& act : kActs) {
      pick -= act.weight;
      if (pick < 0) return act.act;
    }
    return Act::Rest;
  }

  void Do(Act act) {
    ++acts;
    switch (act) {
      case Act::TapSomething: return TapSomething();
      case Act::TapAnywhere: return Tap(Anywhere());
      case Act::Hold: return Hold();
      case Act::Drag: return Drag();
      case Act::Back: return Back();
      case Act::Away: return GoAway();
      case Act::Resize: return Resize();
      case Act::Type: return Type();
      case Act::Rest: return Rest(Number(0.5f, 4.0f));
    }
  }

  void Note(std::string what) {
    recent.push_back(fmt::format("{:7.2f} {}: {}", Time::RealNow(), SceneManager::GetSceneName(), what));
    if (recent.size() > kActsRemembered) recent.pop_front();
  }

  void Back() {
    Note("back");
    driver.PressKey(Key::Escape);
  }

  void Rest(float seconds) {
    Note(fmt::format("rest {:.2f} s", seconds));
    driver.Wait(seconds);
  }

  // Brings the game to the lobby or the title as a player who wants out would, or throws.
  void GoHome() {
    const float giveUp = Time::RealNow() + patience;
    while (!IsHome()) {
      if (Time::RealNow() > giveUp) {
        throw StepFailure(
            fmt::format("back keys and taps have not reached the lobby or the title in {:.0f} s; on "
                        "the screen:\n{}",
                        patience, DescribeTree()));
      }
      // Mostly what a lesson asks for, or a button that says it leads out, when there is one; else the back key,
      // or anything at all. Where nothing says the way, as in a lesson that waits for a tap, a held finger or a drag,
      // each of those is as likely as the back key.
      const std::vector<Touchable> touchables = Touchables();
      std::vector<Touchable> ways = touchables;
      std::erase_if(ways, [](const Touchable& touchable) { return !LooksLikeWayOut(touchable); });
      if (const std::optional<Touchable> pointed = LessonAsksFor(touchables); pointed && Integer(0, 3) != 0) {
        TapOn(*pointed);
      } else if (!ways.empty() && Integer(0, 3) != 0) {
        TapOneOf(ways);
      } else if (!ways.empty()) {
        Integer(0, 4) == 0 ? TapOneOf(touchables) : Back();
      } else {
        switch (Integer(0, 3)) {
          case 0: Back(); break;
          case 1: TapOneOf(touchables); break;
          case 2: Hold(); break;
          default: Drag(); break;
        }
      }
      driver.Wait(kPatienceAfterWayOut);
    }
    Note("back home");
    ++homecomings;
  }

  std::vector<Touchable> Touchables() const {
    std::vector<Touchable> found = FindTouchables();
    std::erase_if(found, [](const Touchable& touchable) { return IsQuitButton(*touchable.node); });
    return found;
  }

  // As often as not what a lesson asks for, as a player who follows the guide; else anything in reach.
  void TapSomething() {
    const std::vector<Touchable> touchables = Touchables();
    const std::optional<Touchable> pointed = LessonAsksFor(touchables);
    if (pointed && Integer(0, 1) == 0) return TapOn(*pointed);
    TapOneOf(touchables);
  }

  void TapOneOf(const std::vector<Touchable>& touchables) {
    if (touchables.empty()) return Tap(Anywhere());
    TapOn(touchables[Integer(0, static_cast<int>(touchables.size()) - 1)]);
  }

  void TapOn(const Touchable& touchable) {
    if (IsLessonCover(touchable)) ++coverTapsOnLine;
    Tap(touchable.place, touchable.node->Name());
  }

  // What the lesson on the screen asks for, as a player reads it: the control that its arrow points at, or else its
  // cover, to read on, until a few taps on it have left the line where it was.
  std::optional<Touchable> LessonAsksFor(const std::vector<Touchable>& touchables) {
    if (std::optional<Touchable> pointed = PointedAt(touchables)) return pointed;
    const std::vector<Ref<Node>> boxes = FindVisible("UIPopupTutorial/textBox");
    const std::string line = boxes.empty() ? "" : Join(TextsIn(*boxes.front()), " ");
    if (line.empty()) return std::nullopt;
    if (line != lessonLine) {
      lessonLine = line;
      coverTapsOnLine = 0;
    }
    if (coverTapsOnLine >= kCoverTapsOnALine) return std::nullopt;
    const auto cover = std::ranges::find_if(touchables, IsLessonCover);
    if (cover == touchables.end()) return std::nullopt;
    return *cover;
  }

  void Tap(Vec2 place, std::string_view name = {}) {
    if (KeepsOffQuitting(place)) return;
    Note(fmt::format("tap {:.0f} {:.0f} {}", place.x, place.y, name));
    ++taps;
    driver.Tap(place);
    driver.Wait(Number(0.0f, 0.8f));
  }

  void Hold() {
    const Vec2 place = Anywhere();
    const float seconds = Number(0.05f, 1.5f);
    if (KeepsOffQuitting(place)) return;
    Note(fmt::format("hold {:.0f} {:.0f} for {:.2f} s", place.x, place.y, seconds));
    const int finger = driver.Press(place);
    driver.Wait(seconds);
    // A second finger now and then, as when a skill is tapped during a held jump.
    if (Integer(0, 2) == 0) Tap(Anywhere());
    driver.Release(finger);
  }

  // From anywhere, or from something in reach: a lesson's cover, which takes touches anywhere, aside.
  void Drag() {
    std::vector<Touchable> touchables = Touchables();
    std::erase_if(touchables, IsLessonCover);
    const Vec2 from = touchables.empty() || Integer(0, 1) == 0
                          ? Anywhere()
                          : touchables[Integer(0, static_cast<int>(touchables.size()) - 1)].place;
    const Vec2 to = Anywhere();
    if (KeepsOffQuitting(from)) return;
    Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    driver.Drag(from, to, Number(0.05f, 0.8f));
  }

  // Sometimes a finger is still down as the game goes to the background; sometimes it stays away past a minute.
  void GoAway() {
    bool holding = Integer(0, 3) == 0;
    if (holding) {
      const Vec2 place = Anywhere();
      holding = !AnswersQuit(place);
      if (holding) driver.Press(place);
    }
    const float seconds = Integer(0, 9) == 0 ? Number(61.0f, 90.0f) : Number(0.1f, 5.0f);
    Note(fmt::format("away for {:.2f} s{}", seconds, holding ? ", a finger down" : ""));
    driver.SetPaused(true);
    driver.Wait(seconds);
    driver.SetPaused(false);
  }

  void Resize() {
    const int height = kHeights[Integer(0, static_cast<int>(kHeights.size()) - 1)];
    const int width = RoundToInt(height * Number(kNarrowest, kWidest)) & ~1;
    Note(fmt::format("resize {}x{}", width, height));
    driver.Resize({width, height});
  }

  void Type() {
    if (!Input::TextEntryArea()) return TapOneOf(Touchables());
    const std::string_view text = kTexts[Integer(0, static_cast<int>(std::size(kTexts)) - 1)];
    Note(fmt::format("type {}", text));
    driver.Type(text);
  }

  // Anywhere, but off the yes to the quit question while a few draws can find such a place.
  Vec2 Anywhere() {
    Vec2 place;
    for (int draw = 0; draw < kDrawsForAPlace; ++draw) {
      place = {Number(0.0f, Screen::Width() - 1.0f), Number(0.0f, Screen::Height() - 1.0f)};
      if (!AnswersQuit(place)) break;
    }
    return place;
  }

  // A finger about to go down on the yes to the quit question stays up, and the player thinks again.
  bool KeepsOffQuitting(Vec2 place) {
    if (!AnswersQuit(place)) return false;
    Note(fmt::format("keep off the quit at {:.0f} {:.0f}", place.x, place.y));
    driver.Wait(Number(0.0f, 0.8f));
    return true;
  }

  int Integer(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
  float Number(float least, float most) { return std::uniform_real_distribution(least, most)(random); }

  Driver& driver;
  std::ostream& output;
  const float patience;
  // Its own, so that the game's random numbers go as they would without it.
  std::mt19937 random;
  std::deque<std::string> recent;
  std::map<std::string, int> actsIn;
  int acts = 0;
  int taps = 0;
  int homecomings = 0;
  // The line that a lesson shows, and how often its cover has been tapped since it showed.
  std::string lessonLine;
  int coverTapsOnLine = 0;
};

}  // namespace

bool SaysWayOut(std::string_view text) {
  const std::vector<std::string> words = WordsOf(text);
  return std::ranges::any_of(kWaysOut,
                             [&](std::string_view way) { return std::ranges::find(words, way) != words.end(); });
}

void Monkey(Driver& driver, float seconds, std::ostream& output, float patience) {
  RestlessPlayer(driver, output, patience).Play(seconds);
}

}  // namespace tambrel
