#pragma once

#include <stdexcept>

namespace tambrel {

// A run cannot be put together. The message says what is lacking, for the log.
class StartRefusal : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tambrel
