// A screen of its own over the app, as a platform draws an ad over it: while its object is
// active, it takes every pointer and key, and nothing under it hears them. Its own buttons take
// presses as any button does; a key reaches it through onKey alone. The one key it leaves to the
// program is the request to end the program (the desktop's Ctrl+Q), as closing a window is.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/input.h"

namespace engine {

class ModalScreen : public Component {
 public:
  // A key that went down while this screen is in front of every other one.
  std::function<void(Key)> onKey;
};

}  // namespace engine
