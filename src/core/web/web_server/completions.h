#pragma once

#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"

// Steps that the completions of several groups of commands have in common.
namespace tambrel {

template <class Answer>
void TakeSpecialTickets(const Answer& answer) {
  GameData::Get().specialTicket = answer.specialTicket;
  GameData::Get().nextSpecialTicketTime = DeadlineIn(answer.specialTicketLeftSec);
}

// For the screen that shows the cards next.
inline void TakeBoxResults(const WireList<std::string>& results) {
  GameData::Get().ParseOpenBoxResultDatas(results, true);
}

}  // namespace tambrel
