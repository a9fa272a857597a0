#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "pack/packer.h"

namespace tambrel::pack {

// Paths below content/, each with its text.
using Files = std::vector<std::pair<std::string, std::string>>;

inline Plan PlanOf(const Files& files) {
  std::vector<Source> sources;
  for (const auto& [path, text] : files) sources.emplace_back("content/" + path, text);
  return PlanContent(sources);
}

inline Plan SoundPlanOf(const Files& files) {
  Plan plan = PlanOf(files);
  EXPECT_THAT(plan.errors, testing::IsEmpty());
  return plan;
}

// Broken content, and the one error that it must give: where ("shop/a.texts:3"), and some words of it.
struct Refusal {
  Files files;
  std::string place;
  std::string words;
};

inline void ExpectRefusals(const std::vector<Refusal>& refusals) {
  for (const Refusal& refusal : refusals) {
    EXPECT_THAT(PlanOf(refusal.files).errors,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("content/" + refusal.place + ": "),
                                                    testing::HasSubstr(refusal.words))));
  }
}

inline std::string Svg(const std::string& body, const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

// A symbol filled to its edges.
inline std::string Block(const std::string& id, const std::string& fill = "#F00",
                         const std::string& viewBox = "0 0 4 4") {
  return "<symbol id='" + id + "' viewBox='" + viewBox + "'><path d='M-9000-9000H9000V9000H-9000Z' fill='" + fill +
         "'/></symbol>";
}

}  // namespace tambrel::pack
