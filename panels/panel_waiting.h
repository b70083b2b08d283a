// The waiting line of the main screen: one line shown over the screen while a slow action runs,
// taken down by the flow that raised it.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace panels {

class PanelWaiting : public engine::Component {
 public:
  // Set by the scene.
  engine::Text* text = nullptr;

  void Show(const std::string& line);
  void Hide();
};

}  // namespace panels
