/*
 * Reads a script line by line and carries out each step on the driver, stopping at the first that
 * fails. A line is trimmed, its first word is looked up in the table of steps, and the handler
 * found there takes the rest of the words from left to right. Handlers share one Context by
 * reference, so that afterwards the runner can tell whether any words were left over. The same
 * table supplies the help text, and errors come out with the script's name, the line number and
 * the step.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <istream>
#include <ostream>

#include "drive/autoplay.h"
#include "drive/battle.h"
#include "drive/boss.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/run.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

// The rest of a step's line, read from left to right.
class Arguments {
 public:
  // Holds a view, not a copy: the line must outlive this object and the words taken from it.
  explicit Arguments(std::string_view line) : rest(Trim(line)) {}

  bool IsEmpty() const { return rest.empty(); }
  // Looks at the next word without taking it, so a step can choose between its forms first.
  bool NextIsNumber() const { return ParseNumber<float>(NextWord()).has_value(); }

  std::string_view Word() {
    if (IsEmpty()) throw StepFailure("an argument is missing");
    const std::string_view word = NextWord();
    // Trimming again keeps the rule that the rest is empty or begins with a word. From "btnOk  5"
    // this takes btnOk and leaves "5".
    rest = Trim(rest.substr(word.size()));
    return word;
  }

  std::string_view OptionalWord() { return IsEmpty() ? std::string_view() : Word(); }

  float Number() {
    const std::string_view word = Word();
    const std::optional<float> number = ParseNumber<float>(word);
    // A parser of floats can accept inf and nan, which are no use as a time or a place.
    if (!number || !std::isfinite(*number)) throw StepFailure(fmt::format("{} is not a number", word));
    return *number;
  }

  float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }

  // Braces make the order certain: X is read before Y. As arguments in parentheses the two calls
  // could run in either order.
  Vec2 Pair() { return Vec2{Number(), Number()}; }

  // Either X Y or a node.
  Vec2 Place(Driver& driver) { return NextIsNumber() ? Pair() : driver.Aim(Word()); }

  // All that is left. Quotes around it keep its blanks, and "\n" is a line break.
  std::string Text() {
    // Emptying the rest counts all of it as taken, which the check for leftovers relies on.
    std::string_view text = std::exchange(rest, {});
    // The length is tested so that a single quotation mark, which both starts and ends the text,
    // is not cut as a pair.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    return ReplaceAll(text, "\\n", "\n");
  }

 private:
  // With no blank left the search gives npos, and substr then reaches to the end of the line.
  std::string_view NextWord() const { return rest.substr(0, rest.find_first_of(" \t")); }

  std::string_view rest;
};

// What a step works with.
struct Context {
  Driver& driver;
  // The words not yet taken. Handlers use them up in place.
  Arguments arguments;
  std::ostream& output;
};

Key KeyNamed(std::string_view name) {
  const std::string wanted = ToLower(name);
  // "back" is a second name for Escape; other names are matched against the enumerators of Key, in
  // any mix of cases.
  std::optional<Key> key = wanted == "back" ? std::optional(Key::Escape) : std::nullopt;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto candidate) {
    if (ToLower(candidate.name) == wanted) key = candidate.value;
  });
  if (!key) throw StepFailure(fmt::format("there is no key {}", name));
  return *key;
}

void Until(Context& c) {
  const std::string_view node = c.arguments.Word();
  c.driver.Until(node, c.arguments.NumberOr(Driver::kDefaultPatience));
}

void Gone(Context& c) {
  const std::string_view node = c.arguments.Word();
  c.driver.UntilGone(node, c.arguments.NumberOr(Driver::kDefaultPatience));
}

void Drag(Context& c) {
  // Has to be asked before Place takes the words that it looks at.
  const bool fromNode = !c.arguments.NextIsNumber();
  const Vec2 from = c.arguments.Place(c.driver);
  // From a node the pair is a distance, otherwise a position. If btnOk is at 200 300, "drag btnOk
  // 50 0" ends at 250 300, while "drag 200 300 50 0" ends at 50 0.
  const Vec2 to = fromNode ? from + c.arguments.Pair() : c.arguments.Pair();
  c.driver.Drag(from, to, c.arguments.NumberOr(Driver::kDragSeconds));
}

void Expect(Context& c) {
  const std::string_view node = c.arguments.Word();
  c.driver.Expect(node, c.arguments.Text());
}

void Play(Context& c) {
  const std::string_view animation = c.arguments.Word();
  c.driver.Play(animation, c.arguments.OptionalWord());
}

void Run(Context& c) {
  // Starts from the defaults each time, so no setting carries over from an earlier run step.
  RunPlan plan;
  while (!c.arguments.IsEmpty()) plan.Set(c.arguments.Word());
  StartRun(c.driver, plan);
}

void Boss(Context& c) {
  std::vector<std::string> settings;
  while (!c.arguments.IsEmpty()) settings.emplace_back(c.arguments.Word());
  // The words are passed on as they are; unlike those of a run, they are not looked at here.
  StartBoss(c.driver, settings);
}

void Battle(Context& c) {
  std::vector<std::string> settings;
  while (!c.arguments.IsEmpty()) settings.emplace_back(c.arguments.Word());
  StartBattle(c.driver, settings);
}

void FurnishAccount(Context& c) {
  AccountPreset preset;
  while (!c.arguments.IsEmpty()) preset.Set(c.arguments.Word());
  // This signs nobody in, so the step belongs before the signin that is to use the account.
  c.driver.FurnishAccount(std::move(preset));
}

// "signin new" meets the opening movie and the first run, as a new player does, "signin tutorials" the lobby's
// tutorials alone, and "signin daily" what the day's first sign-in shows.
void SignIn(Context& c) {
  const std::string_view way = c.arguments.OptionalWord();
  if (way.empty()) return SignInToLobby(c.driver);
  if (way == "tutorials") return SignInToTutorials(c.driver);
  if (way == "daily") {
    // Must come before the sign-in, which is when the notice would show.
    c.driver.MeetDailyNotice();
    return SignInToLobby(c.driver);
  }
  if (way != "new") throw StepFailure("signin takes nothing, new, tutorials or daily");
  SignInToFirstRun(c.driver);
}

void Resize(Context& c) {
  const std::vector<std::string> sides = Split(c.arguments.Word(), 'x');
  // A missing side gives nothing, like one that is no number. Just the form WxH is checked here.
  const auto side = [&](size_t index) { return index < sides.size() ? ParseNumber<int>(sides[index]) : std::nullopt; };
  if (sides.size() != 2 || !side(0) || !side(1)) throw StepFailure("a size is written like 1560x720");
  c.driver.Resize({*side(0), *side(1)});
}

// "later 9h" or "later 2d": the calendar moves on, while the game is in the background, by hours or days.
void Later(Context& c) {
  const std::string_view span = c.arguments.Word();
  // Cuts off the unit: 9h leaves 9. Word throws rather than give an empty word, so the length less
  // one cannot wrap around.
  const std::optional<int> count = ParseNumber<int>(span.substr(0, span.size() - 1));
  // The unit is checked as well, because 90 without one would pass as a count of 9.
  if (!count || *count <= 0 || !(span.ends_with('h') || span.ends_with('d')))
    throw StepFailure("later takes whole hours or days: 9h, 2d");
  c.driver.StayAway(span.ends_with('d') ? TimeSpan(std::chrono::days(*count)) : TimeSpan(std::chrono::hours(*count)));
}

// "monkey 600 new" plays as a new player, who meets the opening movie, the first run and every lesson of the lobby.
void PlayAtRandom(Context& c) {
  const float seconds = c.arguments.Number();
  const std::string_view way = c.arguments.OptionalWord();
  if (way == "new") {
    // Both have to be told to the driver before the play begins, as the monkey itself does the
    // signing in by its taps.
    c.driver.MeetFirstRun();
    c.driver.MeetDailyNotice();
  } else if (!way.empty()) {
    throw StepFailure("monkey takes SECONDS and then nothing or new");
  }
  Monkey(c.driver, seconds, c.output);
}

void PlayRun(Context& c) {
  Autoplay(c.driver, c.arguments.Number());
  c.output << DescribeRun() << std::endl;
}

struct StepKind {
  std::string_view name;
  // Shown in the help, and again in the error when a step is given too much.
  std::string_view arguments;
  std::string_view purpose;
  // A plain function pointer, so a lambda in the table must capture nothing; all it needs comes in
  // the Context.
  void (*run)(Context&);
};

// The help lists the steps in this order, and the lookup takes the first row with a matching name.
constexpr StepKind kSteps[] = {
    {"wait", "SECONDS", "let time pass", [](Context& c) { c.driver.Wait(c.arguments.Number()); }},
    {"until", "NODE [SECONDS]", "wait until the node is visible, for 30 s unless given", Until},
    {"gone", "NODE [SECONDS]", "wait until it is not", Gone},
    {"tap", "NODE | X Y", "press and release", [](Context& c) { c.driver.Tap(c.arguments.Place(c.driver)); }},
    {"press", "NODE | X Y", "put another finger down", [](Context& c) { c.driver.Press(c.arguments.Place(c.driver)); }},
    {"release", "", "lift the finger that was put down last", [](Context& c) { c.driver.Release(); }},
    {"drag", "NODE DX DY | X Y X Y", "press, move and release; SECONDS may follow", Drag},
    {"type", "TEXT", "type into the field that has the focus", [](Context& c) { c.driver.Type(c.arguments.Text()); }},
    {"compose", "TEXT", "show the input method's unfinished word in the focused field; type commits it",
     [](Context& c) { c.driver.Compose(c.arguments.Text()); }},
    {"key", "NAME", "press a key: back, enter, space, backspace, left, a ...",
     [](Context& c) { c.driver.PressKey(KeyNamed(c.arguments.Word())); }},
    {"expect", "NODE TEXT", "fail unless a label on or below the node shows the text", Expect},
    {"tree", "[NODE]", "print the visible nodes and their texts",
     [](Context& c) { c.output << DescribeTree(c.arguments.OptionalWord()) << std::flush; }},
    {"account", "NAME=VALUE...", "set up the player's account for the next signin: account level=25 tickets=0 keys=40",
     FurnishAccount},
    {"signin", "[new|tutorials|daily]",
     "tap through the title to the lobby; new: to the first run, past the opening movie; tutorials: to a lobby of "
     "tutorials; daily: as at the day's first sign-in",
     SignIn},
    {"run", "[CODE | NAME=VALUE]...", "start a championship run: run C003 R001 stage=4 world=2 level=30 course=FILE",
     Run},
    {"boss", "[NAME=VALUE]...", "sign in at level 15 and start the day's boss from its panel: boss tickets=3 own=C005",
     Boss},
    {"battle", "[NAME=VALUE]...", "sign in at level 15 and quick-match today's battle: battle tickets=1", Battle},
    {"reach", "COLUMN", "wait until the runner has come so far",
     [](Context& c) { ReachColumn(c.driver, ToInt(c.arguments.Number())); }},
    {"autoplay", "SECONDS", "play the run, and print how it stands", PlayRun},
    {"resize", "WxH", "give the window a new size", Resize},
    {"away", "SECONDS", "send the game to the background for a while",
     [](Context& c) {
       c.driver.SetPaused(true);
       c.driver.Wait(c.arguments.Number());
       c.driver.SetPaused(false);
     }},
    {"later", "Nh | Nd", "the game is away while the calendar moves on by hours or days", Later},
    {"monkey", "SECONDS [new]",
     "play at random by the seed, and fail if the game faults or gets stuck; new: as a new player, from the title",
     PlayAtRandom},
    {"print", "TEXT", "print the text, so that a program that feeds the steps sees how far they came",
     [](Context& c) { c.output << c.arguments.Text() << std::endl; }},
    {"shot", "FILE.png", "save a screenshot", [](Context& c) { c.driver.Shot(c.arguments.Text()); }},
    {"show", "TEMPLATE", "put one template alone on a backdrop", [](Context& c) { c.driver.Show(c.arguments.Word()); }},
    {"play", "NAME [NODE]", "play an animation or a clip of what is shown", Play},
};

// Takes its own copy of the context, whose driver and output still refer to the caller's.
void RunStep(Context context) {
  const std::string_view name = context.arguments.Word();
  const StepKind* kind = std::ranges::find(kSteps, name, &StepKind::name);
  if (kind == std::end(kSteps)) throw StepFailure("there is no such step");
  // Stands after the lookup, so that a misspelt first step fails without starting the game.
  if (context.driver.IsBlank() && name != "show") context.driver.StartGame();
  kind->run(context);
  // How many words a step takes is known once it has run, so the step has already acted by then:
  // "tap btnOk 5" taps and then fails over the 5.
  if (!context.arguments.IsEmpty()) throw StepFailure(fmt::format("{} takes only: {}", name, kind->arguments));
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output) {
  std::string line;
  // Lines are read one at a time, after the step before has finished, so a program can feed them
  // as it goes. Blank lines and comments are counted too, which keeps the number in an error true
  // to the script.
  for (int number = 1; std::getline(script, line); ++number) {
    // A view into the line, good until the next one is read.
    const std::string_view step = Trim(line);
    if (step.empty() || step.starts_with('#')) continue;
    try {
      RunStep({driver, Arguments(step), output});
    } catch (const std::exception& error) {
      // Whatever the exception was, it leaves here as a StepFailure such as "play.txt:3: tap
      // btnOk: ...", and the steps after it are not run.
      throw StepFailure(fmt::format("{}:{}: {}: {}", name, number, step, error.what()));
    }
  }
}

std::string DescribeSteps() {
  std::string text;
  // The widths are minimums: a short name is padded to line up the columns, and a long one is not
  // cut.
  for (const StepKind& kind : kSteps) text += fmt::format("  {:9}{:22}{}\n", kind.name, kind.arguments, kind.purpose);
  return text;
}

}  // namespace tambrel
