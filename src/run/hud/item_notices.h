#pragma once

#include <string>
#include <string_view>

// What the notice bar shows for an item or a pet's skill, by its info name.
namespace tambrel {

struct ItemNoticeTexts {
  std::string description;
  std::string amount;
};

// A name without a clip of another name is its own.
std::string ItemNoticeClip(std::string_view infoName);
// `skillTime` is the seconds, points or per cent, where the name leaves them open. Empty for an unknown name.
ItemNoticeTexts DescribeItemNotice(std::string_view infoName, int skillTime);

}  // namespace tambrel
