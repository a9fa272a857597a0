/*
 * Puts templates and styles into the plan and lists the built-in templates in a JSON index.
 * Template text is passed on as it stands. Style files are cut open and joined into one document,
 * with a record of where each one begins. The index is drawn from the assets already in the plan,
 * so a template added later would be absent from it.
 */
#include "pack/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/xml.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

constexpr std::string_view kIndexedFolder = "AssetResources/";
constexpr std::string_view kTemplateEnding = ".prefab";

// What stands between <styles> and </styles>, on the same lines as in the source.
std::string StylesBody(const std::string& text, const XmlElement& root) {
  if (root.name != "styles") root.Fail("the root must be <styles>");
  // An empty root may have no closing tag, which the last line here relies on.
  if (root.children.empty()) return {};
  size_t rootLineStart = 0;
  // The search starts at the root's own line, so that the same tag in a comment on an earlier line
  // is not taken for it.
  for (int line = 1; line < root.line; ++line) rootLineStart = text.find('\n', rootLineStart) + 1;
  const size_t start = text.find('>', text.find("<styles", rootLineStart)) + 1;
  const std::string lineEnds(std::count(text.begin(), text.begin() + start, '\n'), '\n');
  return lineEnds + text.substr(start, text.rfind("</styles") - start);
}

void NoteStyleNames(const XmlElement& root, std::map<std::string, std::string>& placeOfName) {
  for (const XmlElement& style : root.children) {
    if (style.name != "style") style.Fail("expected <style>");
    const auto [place, isNew] = placeOfName.emplace(style.Require("name"), style.Place());
    if (!isNew) style.Fail(fmt::format("the style \"{}\" is also written at {}", place->first, place->second));
  }
}

}  // namespace

void PlanTemplates(const Sources& sources, Plan& plan) {
  for (const Source* source : sources) plan.Try([&] { plan.Add(*source, source->Stem(".xml"), source->text); });
}

void PlanStyles(const Sources& sources, Plan& plan) {
  std::string joined = "<styles>";
  std::vector<std::string> origins;
  std::map<std::string, std::string> placeOfName;
  for (const Source* source : sources) {
    plan.Try([&] {
      const XmlElement root = ParseXml(source->path, source->text);
      const std::string body = StylesBody(source->text, root);
      // The checks come before `origins` and `joined` change, so a file that is refused adds
      // nothing to either.
      NoteStyleNames(root, placeOfName);
      origins.push_back(fmt::format("{}\t{}", source->path, 1 + std::ranges::count(joined, '\n')));
      joined += body + "\n";
    });
  }
  plan.Add("styles.xml", {Destination::BuiltIn(), Join(origins, "\n"), joined + "</styles>\n"});
}

void PlanResourceIndex(Plan& plan) {
  nlohmann::json index = nlohmann::json::object();
  for (const auto& [name, asset] : plan.assets) {
    if (asset.destination != Destination::BuiltIn() || !name.starts_with(kIndexedFolder) ||
        !name.ends_with(kTemplateEnding))
      continue;
    const std::string path =
        name.substr(kIndexedFolder.size(), name.size() - kIndexedFolder.size() - kTemplateEnding.size());
    // AssetResources/ui/Button.prefab gives the path ui/Button and the id Button, so equal names
    // in two folders clash.
    const std::string id = Split(path, '/').back();
    plan.Try([&] {
      if (!index.emplace(id, path).second)
        throw ContentError(asset.origin, 0, "the index already has a template " + id);
    });
  }
  plan.Add(fmt::format("{}AssetResources.txt", kIndexedFolder), {Destination::BuiltIn(), "", index.dump(1)});
}

}  // namespace tambrel::pack
