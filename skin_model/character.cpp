/*
 * Keeps a figure's body, pick volume and focus in step with whether it has a skin. Each load goes
 * through ShowBody, which switches body and collider together and then calls TellFocus. A pending
 * image leaves awaiting_ set, and Update repeats the load by skinName until the store has an
 * answer. Pointer and key presses both end in clickedHandler, which outlives a load that succeeds
 * or waits but not one that fails.
 */
#include "skin_model/character.h"

#include "engine/camera.h"
#include "engine/engine.h"

namespace skin_model {

void Character::ShowNothing() {
  skinName.clear();
  awaiting_ = false;
  clickedHandler = nullptr;
  ShowBody(false);
}

void Character::LoadSkinResource(const std::string& name) {
  skinName = name;
  engine::ResourceStore& resources = GetEngine().GetResources();
  awaiting_ = resources.Image(name).pending;
  if (awaiting_) {
    // On its way: hidden and untappable until it arrives (Update looks again), but not missing.
    awaitedArrivals_ = resources.Arrivals();
    ShowBody(false);
    return;
  }
  std::string error;
  SkinImage image = SkinImage::LoadResource(resources, name, &error);
  if (image && !(image.Width() == 64 && (image.Height() == 64 || image.Height() == 32))) {
    error = "it is " + std::to_string(image.Width()) + "×" + std::to_string(image.Height()) +
            ", a skin is 64×64 or 64×32";
    image = {};
  }
  if (!image) {
    GetEngine().GetLog().Write("Image resource \"" + name + "\" not shown on figure \"" +
                               GetObject().Path() + "\": " + error + " (assets in " +
                               GetEngine().GetResources().Root() + ")");
    clickedHandler = nullptr;
    ShowBody(false);
    return;
  }
  ShowBody(true);
  body->LoadSkin(image);
}

void Character::Update() {
  // A changed count need not mean this image came: the reload looks it up again and, if it is
  // still pending, notes the new count and waits on.
  if (awaiting_ && GetEngine().GetResources().Arrivals() != awaitedArrivals_)
    LoadSkinResource(skinName);
}

void Character::LoadSkin(const SkinImage& image) {
  skinName = "";
  awaiting_ = false;
  ShowBody(true);
  body->LoadSkin(image);
}

void Character::ShowBody(bool shown) {
  hasSkin_ = shown;
  body->GetObject().SetActive(shown);
  if (auto* pick = GetObject().GetComponent<engine::BoxCollider>()) pick->enabled = shown;
  TellFocus();
}

void Character::RegisterClickedEvent(SkinClickedHandler handler, int skinId) {
  clickedHandler = std::move(handler);
  clickedSkinId = skinId;
  TellFocus();
}

void Character::TellFocus() {
  // Swapping one skin for another with a handler still set leaves TakesFocus as it was, so the
  // scene is not told.
  if (TakesFocus() == toldFocus_) return;
  toldFocus_ = TakesFocus();
  GetObject().GetScene().NoteTreeChange();
}

void Character::ResetDefaultRotation() { GetTransform().SetEulerAngles({0, defaultRotation, 0}); }

void Character::HandlePointerDown() {
  if (GetEngine().GetEvents().IsPointerOverUi()) return;
  if (IsPointerOverUi()) return;
  if (clickedHandler) {
    clickedHandler(clickedSkinId);
    return;
  }
  GetEngine().GetLog().Note("Clicked is not registered");
}

void Character::PressedByKey() {
  // No test for UI in front: a key press does not come from the pointer's position.
  if (clickedHandler) clickedHandler(clickedSkinId);
}

bool Character::IsPointerOverUi() const {
  engine::Engine& e = GetEngine();
  return e.GetEvents().IsUiAt(e.GetInput().PointerPosition());
}

}  // namespace skin_model
