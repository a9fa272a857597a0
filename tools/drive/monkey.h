#pragma once

#include <ostream>
#include <string_view>

namespace tambrel {

class Driver;

// Plays at random for so many seconds, from wherever the game stands, as a restless child would: taps, most of them on
// what can be tapped and some anywhere, held presses, drags, back keys, trips to the background, typing into a field
// that has the focus, and new window sizes between 16:9 and 19.5:9. Its choices follow the driver's seed.
//
// Every simulated minute, and at the end, it checks that the game is not stuck: back keys and taps on what looks like
// a way out must bring it to the lobby's main screen or to the title within `patience` seconds. A fault, a missing
// asset or a stuck screen throws StepFailure. It never confirms quitting the game, as that would end the play.
// Whether a button's name or caption says that it leads back or on, by its words: "btnGoBack" and "OK" do,
// "sprBackground" does not.
bool SaysWayOut(std::string_view text);

void Monkey(Driver& driver, float seconds, std::ostream& output, float patience = 120.0f);

}  // namespace tambrel
