#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// The current scene. The scene "Title" is the template "Scenes/Title".
namespace tambrel::Scenes {

// Replaces the scene once the current frame is over. Of several requests in one frame the last holds.
void Load(std::string name);
bool IsLoading();
// From 0, while a load waits for the frame's end, to 1.
float LoadProgress();
const std::string& CurrentName();
// How many scenes the world has loaded: it changes with each scene change.
int LoadCount();

// The nodes at the top of the scene, those kept from earlier scenes included.
std::vector<Ref<Node>> TopNodes();
// The first active node of that name, anywhere.
Ref<Node> FindActive(std::string_view name);

// For the world, between frames.
void FinishLoad();

}  // namespace tambrel::Scenes
