// Small helpers that build the recurring pieces of a screen's UI: bars, labels and buttons, from
// the engine's widget builders (engine/widget_factory.h) in the screens' own style.
// A button object is named after the handler it calls and carries an Image (its raycast target),
// the Button or HoldButton, and a child Text named "label" unless told otherwise.
//
// A button's name and its handler come from one expression, so they cannot disagree:
//   AddButton(bar, PW_HANDLER(m, ButtonNextPressed), rect, "Next ▶", style);
//   AddButton(card, PW_COMPONENT_HANDLER(alert, PanelAlert, Hide), ...);  // "PanelAlert.Hide"
//   AddButton(grid, PW_SLOT_HANDLER(m, ButtonFavoriteSkinPresssed, i), ...);  // "…Presssed[3]"
//   AddHoldButton(bar, PW_HOLD_HANDLER(m, ButtonRotateLeftHold, ButtonRotateLeftUnhold), ...);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object.h"
#include "engine/widget_factory.h"
#include "engine/widgets.h"
#include "scenes/theme.h"

namespace scenes {

struct Handler {
  std::string name;
  std::function<void()> call;
};

struct HoldHandler {
  std::string name;
  std::function<void()> down;
  std::function<void()> up;
};

// "Type.operation" with the type's own name, without the namespace it lies in.
inline std::string ComponentHandlerName(std::string_view type, std::string_view operation) {
  const size_t scope = type.rfind("::");
  if (scope != std::string_view::npos) type.remove_prefix(scope + 2);
  return std::string(type) + "." + std::string(operation);
}

#define PW_HANDLER(owner, operation)            \
  ::scenes::Handler {                           \
#operation, [&owner] { owner.operation(); } \
  }
// The name says the component's type, so the type given must be the component's own.
#define PW_COMPONENT_HANDLER(component, Type, operation)                            \
  ::scenes::Handler {                                                               \
    ::scenes::ComponentHandlerName(#Type, #operation), [&component] {               \
      static_assert(std::is_same_v<std::remove_cvref_t<decltype(component)>, Type>, \
                    "PW_COMPONENT_HANDLER: " #component " is not a " #Type);        \
      component.operation();                                                        \
    }                                                                               \
  }
#define PW_SLOT_HANDLER(owner, operation, index)               \
  ::scenes::Handler {                                          \
    std::string(#operation "[") + std::to_string(index) + "]", \
        [&owner, index] { owner.operation(index); }            \
  }
#define PW_HOLD_HANDLER(owner, hold, release)                        \
  ::scenes::HoldHandler {                                            \
#hold, [&owner] { owner.hold(); }, [&owner] { owner.release(); } \
  }

struct ButtonStyle {
  engine::Color fill;
  engine::Color ink;
  float fontSize = 34;
  std::string labelName = "label";
  // The label of a button in a place that cannot grow (a bar): it grows with the text size only
  // as far as the face holds it (engine::Text::fitToRect).
  bool fitLabel = false;
};

// The one look of every panel's way out (Close, Not now): quiet, so that the panel's own
// actions stand out.
inline const ButtonStyle CLOSE_STYLE{theme::BUTTON_QUIET, theme::WHITE, 32};

engine::Image& AddPanel(engine::Object& parent, const std::string& name, engine::Rect rect,
                        engine::Color color, float radius = 0, bool blocks = true);
using engine::AddText;
engine::Object& AddButton(engine::Object& parent, Handler handler, engine::Rect rect,
                          const std::string& label, const ButtonStyle& style);
engine::Object& AddHoldButton(engine::Object& parent, HoldHandler handler, engine::Rect rect,
                              const std::string& label, const ButtonStyle& style);
// Gives a widget the name a screen reader says for it where its label is a sign or says less
// than the widget does ("☰" is "Menu", "Next ▶" is "Next page"); returns the object.
engine::Object& SpokenAs(engine::Object& object, std::string name);

}  // namespace scenes
