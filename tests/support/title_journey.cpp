/*
 * Gives a journey a server of its own, with its own data and its own tree of bundles, and taps
 * through the title until something shows. The constructor lays out the bundles, starts the server
 * on them and puts its address in the launch options for each later Launch.
 */
#include "support/title_journey.h"

#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/base/strings.h"

namespace tambrel {

TitleJourney::TitleJourney() {
  // Linked, not copied, where the folders share a disk: tests replace a served file whole, never write into it.
  std::error_code elsewhere;
  std::filesystem::copy(ShareFolder() / "bundles", servedBundles,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links,
                        elsewhere);
  // Hard links cannot cross file systems. What the failed try left is cleared first, as the plain
  // copy would throw on a file that already exists.
  if (elsewhere) {
    std::filesystem::remove_all(servedBundles);
    std::filesystem::copy(ShareFolder() / "bundles", servedBundles, std::filesystem::copy_options::recursive);
  }
  // The clock returns the calendar as it was here, so this server's time stands still.
  server.emplace(server::ServerSettings{.dataFolder = serverFolder.GetPath(),
                                        .bundleFolder = servedBundles,
                                        .clock = [now = options.calendar] { return now; },
                                        .outsideVerifiers = outsideAccounts.Verifiers()},
                 CommandsPastTutorials());
  options.launch.serverAddress = server->Address();
}

void TitleJourney::LaunchToButtons() {
  Launch();
  PressOnUntil("btnNew");
}

void TitleJourney::PressOnUntil(std::string_view node) {
  PressOnThroughTitle(*driver, [node] { return Shows(node); });
}

void TitleJourney::PressOnUntilMessage(std::string_view part) {
  PressOnThroughTitle(*driver, [part] { return Contains(TextOf("UISystemPopup/lblText"), part); });
}

void TitleJourney::ChangeDevice(const std::string& name) { options.launch.dataFolder = dataFolder.GetPath() / name; }

std::string TitleJourney::TextOf(std::string_view node) {
  const std::vector<Ref<Node>> found = FindVisible(node);
  // A node out of sight gives an empty text, so PressOnUntilMessage taps on until the popup is
  // there.
  return found.empty() ? std::string() : Join(TextsIn(*found.front()), "\n");
}

bool TitleJourney::Shows(std::string_view node) { return !FindVisible(node).empty(); }

}  // namespace tambrel
