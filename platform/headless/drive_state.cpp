// `state` and `tree` answers (see drive_state.h).
#include "platform/headless/drive_state.h"

#include <charconv>
#include <cstdlib>

#include "engine/widgets.h"

namespace headless {

using nlohmann::json;

// Prints the float in its shortest exact form and reads that text as a double. 0.1f becomes "0.1"
// and then 0.1, where a plain conversion would show 0.10000000149.
double Tidy(float value) {
  if (value == 0) return 0;  // no "-0.0" in answers
  char buf[32];
  // One byte is held back for the terminator: to_chars writes none, and strtod needs it.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

json ToJson(engine::Vec3 v) { return json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

static json ToJson(engine::Color c) {
  return json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
}

// A field's own text; a button shows the first text below it.
static json TextOf(const engine::Object& o) {
  // The order decides when an object has several of these: an input's text comes before a Text
  // component's, and the search below runs only for buttons without either.
  if (auto* input = o.GetComponent<engine::TextInput>()) return input->GetText();
  if (auto* text = o.GetComponent<engine::Text>()) return text->text;
  if (o.GetComponent<engine::Button>() || o.GetComponent<engine::HoldButton>())
    if (auto* text = o.GetComponentInChildren<engine::Text>()) return text->text;
  return nullptr;
}

static json SpriteOf(const engine::Sprite& s) {
  if (!s) return nullptr;
  // A sprite without a name still reports its rectangle; only "image" is null.
  return {{"image", s.name.empty() ? json(nullptr) : json(s.name)},
          {"rect", json::array({s.x, s.y, s.w, s.h})}};
}

static void AddLook(const engine::Object& o, json& state) {
  // All four keys are set first, so every answer has them. A Text then fills colour and alpha, and
  // its fill and sprite stay null.
  state["color"] = state["alpha"] = state["fill"] = state["sprite"] = nullptr;
  if (auto* image = o.GetComponent<engine::Image>()) {
    state["color"] = ToJson(image->color);
    state["alpha"] = Tidy(image->color.a);
    state["fill"] = Tidy(image->fillAmount);
    state["sprite"] = SpriteOf(image->sprite);
  } else if (auto* text = o.GetComponent<engine::Text>()) {
    state["color"] = ToJson(text->color);
    state["alpha"] = Tidy(text->color.a);
  }
}

json StateOf(const engine::Object& o, std::string_view name) {
  // "active" is the object's own flag and "visible" takes its ancestors into account, so an active
  // object under an inactive parent has the two differ. "name" repeats what the caller asked for.
  json state = {{"ok", true},
                {"name", name},
                {"path", o.Path()},
                {"active", o.ActiveSelf()},
                {"visible", o.ActiveInHierarchy()},
                {"text", TextOf(o)}};
  AddLook(o, state);
  state["position"] = ToJson(o.GetTransform().Position());
  state["euler"] = ToJson(o.GetTransform().EulerAngles());
  return state;
}

json TreeOf(const engine::Scene& scene) {
  json objects = json::array();
  scene.ForEachObject([&](engine::Object& o) {
    // The object's own flag: a child can read true here while its parent reads false.
    objects.push_back({{"path", o.Path()}, {"active", o.ActiveSelf()}});
  });
  return objects;
}

}  // namespace headless
