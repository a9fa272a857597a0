/*
 * Start gives the label its whole text and hides it; Update then uncovers a share of the
 * characters equal to the share of the duration gone by, until Finish shows the rest and calls
 * onFinished.
 */
#include "engine/widgets/typewriter.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(Typewriter, "typewriter") {}

void Typewriter::Start(std::string text, float totalSeconds) {
  label = GetComponent<Label>();
  label->SetText(std::move(text));
  label->RevealUpTo(0);
  seconds = totalSeconds;
  elapsed = 0;
  typing = true;
  SetEnabled(true);
}

void Typewriter::Finish() {
  if (!typing) return;
  Stop();
  onFinished();
}

void Typewriter::Stop() {
  typing = false;
  if (label) label->RevealAll();
}

void Typewriter::Update() {
  if (!typing) return;
  elapsed += Time::RealDelta();
  // A duration of 0 ends here, before the division below.
  if (elapsed >= seconds) return Finish();
  label->RevealUpTo(CeilToInt(label->Layout().Characters().size() * elapsed / seconds));
}

void Typewriter::CheckContent() {
  if (!GetComponent<Label>()) throw std::invalid_argument("a typewriter belongs on a label");
}

}  // namespace tambrel
