// The alert of the main screen: the outcome of an action as a success or failure icon and two
// lines, up until the user dismisses it. A caller may hand in one follow-up that runs when the
// alert is next dismissed (the favorites flow opens its panel that way).
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace panels {

using AlertClosedHandler = std::function<void()>;

class PanelAlert : public engine::Component {
 public:
  // Set by the scene.
  engine::Object* successIcon = nullptr;
  engine::Object* failIcon = nullptr;
  engine::Text* line1 = nullptr;
  engine::Text* line2 = nullptr;
  // Pending until the next Hide; texts shown in between leave it in place.
  AlertClosedHandler onHidden;

  void Show(bool success, const std::string& first, const std::string& second);
  // Replaces any follow-up still pending: only the newest one runs.
  void Show(bool success, const std::string& first, const std::string& second,
            AlertClosedHandler callback);
  void Hide();
};

}  // namespace panels
