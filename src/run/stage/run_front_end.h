#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

struct OpenBoxResultData;

// What a run asks of the screens above it: the scripted dialogue that plays over an episode's opening and closing, and
// the table that turns over the cards a box gave. The screens register theirs as the program starts; with none, a run
// has no dialogue and no table.
class RunFrontEnd : public FrontEndSlot<RunFrontEnd> {
 public:
  enum class Dialogue { Opening, Closing };
  using Cards = std::vector<std::shared_ptr<OpenBoxResultData>>;

  virtual ~RunFrontEnd() = default;

  // Whether the scene has a dialogue screen to play on.
  virtual bool CanPlayDialogue() = 0;
  // True from the start of a dialogue until its screen has closed.
  virtual bool IsDialoguing() = 0;
  // Plays the script over the run, if the scene can; `onComplete` is called once the screen has closed.
  virtual void PlayDialogue(const std::string& script, Dialogue part, const std::string& charId,
                            const std::string& bgCode, int tileCode, Callback<> onComplete) = 0;
  // Turns the cards over; their table leads on to the lobby. False when there is no table to do it.
  virtual bool OpenBoxCards(const Cards& cards) = 0;
};

}  // namespace tambrel
