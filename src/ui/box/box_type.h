#pragma once

namespace tambrel {

// The kinds of reward box.
enum class BoxType { Shop, Shop2, Special, Championship, Event1, Event2, Event3, Event5, Boss, Challenge, Equipment };

}  // namespace tambrel
