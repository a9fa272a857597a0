#pragma once

#include <boost/describe/enum.hpp>

namespace tambrel {

// The keys that mean something to the game or to a text field. Escape doubles as a phone's back key.
BOOST_DEFINE_ENUM_CLASS(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Enter,
                        Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End)

}  // namespace tambrel
