#pragma once

#include <string>
#include <string_view>

#include "records/shop_records.h"
#include "server/command_table.h"

namespace tambrel::server {

// The step of the lobby's tutorial that opens the first championship box.
inline constexpr std::string_view kFirstBoxStep = "TUTO_CHAMP2";
// The step that the server adds by itself once the championship, box, shop and camp tutorials are all done.
inline constexpr std::string_view kForcedTutorialsDone = "TUTO_CHAMP3";

// Marks a step that the client has shown the player as complete. The shop's and the camp's pay what their tutorial
// has the player buy or level up, the first time only; a step already complete changes nothing. Refuses a step that
// no tutorial reports.
ToC_TUTORIAL_COMPLETE CompleteTutorialStep(Call& call, const std::string& step);

}  // namespace tambrel::server
