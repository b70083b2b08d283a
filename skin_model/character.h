// One displayed player figure: loads a skin onto its body, by resource name or as an image, and
// turns a press on its pick volume into a call of the registered handler with its skin id.
// Presses with UI in front of the figure are ignored. It takes the keyboard's focus while it
// shows a skin a press would open; a key's press on it runs the handler as a tap does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/focus.h"
#include "skin_model/body.h"

namespace engine {
class Text;
}

namespace skin_model {

using SkinClickedHandler = std::function<void(int)>;

class Character : public engine::Component, public engine::FocusFigure {
 public:
  Body* body = nullptr;
  engine::Text* label = nullptr;  // set by the scene: the figure's name under its feet
  float defaultRotation = 0;

  std::string skinName;
  SkinClickedHandler clickedHandler;
  int clickedSkinId = 0;

  // A name without a usable image leaves the figure empty: body and pick volume off, handler
  // cleared, one log line. The next load that finds its image shows the body again. An image
  // on its way (Awaiting) hides body and pick volume alone, and shows them once it arrives.
  void LoadSkinResource(const std::string& name);
  // No skin to show, by design (past the catalog's end): hidden, untappable, nothing logged.
  void ShowNothing();
  void LoadSkin(const SkinImage& image);
  void RegisterClickedEvent(SkinClickedHandler handler, int skinId);
  void ResetDefaultRotation();
  void HandlePointerDown();
  // Whether the last load put a skin on the figure.
  bool HasSkin() const { return hasSkin_; }
  // Whether the last load found its image on its way.
  bool Awaiting() const { return awaiting_; }

  void Update() override;
  void OnPointerDown() override { HandlePointerDown(); }
  bool TakesFocus() const override { return hasSkin_ && clickedHandler != nullptr; }
  void PressedByKey() override;

 private:
  bool IsPointerOverUi() const;
  // The focus keeps its order until the scene's tree changes, and whether a figure takes the
  // focus is no part of the tree: a change of it is told as a change of the tree.
  void TellFocus();
  bool toldFocus_ = false;
  void ShowBody(bool shown);
  bool hasSkin_ = false;
  bool awaiting_ = false;
  uint64_t awaitedArrivals_ = 0;
};

}  // namespace skin_model
