#include "skin_model/body.h"

#include "engine/object.h"
#include "skin_model/slim_arms.h"

namespace skin_model {

namespace {
// Where the arms sit in Body::parts: left and right arm of the first layer, then of the second.
constexpr std::array<size_t, 4> ARM_SLOTS = {2, 3, 8, 9};
}  // namespace

void Body::Awake() {
  parts = {head,  body,  leftArm,  rightArm,  leftLeg,  rightLeg,
           head2, body2, leftArm2, rightArm2, leftLeg2, rightLeg2};
  classicArms_ = {leftArm, rightArm, leftArm2, rightArm2};
  slimArms_ = {leftArmSlim, rightArmSlim, leftArmSlim2, rightArmSlim2};
}

void Body::LoadSkin(const SkinImage& skin) {
  const bool legacy = skin.Height() != 64;
  if (legacy) {
    if (!converted_) {
      converted_ = SkinImage::Create(64, 64);
      converted_.SetPointFiltering();
    }
    ConvertLegacySkin(skin, converted_);
    loadedSkin = converted_;
    ShowSlimArms(false);  // the legacy layout has no slim arms
  } else {
    loadedSkin = skin;
    ShowSlimArms(IsSlimSkin(skin));
  }
  for (BodyPart* part : parts) {
    // The legacy layout has one arm and one leg: the game draws the left ones as their mirror
    // images, so a watch or a pocket on the outer side shows outside on both.
    if (legacy && (part == leftArm || part == leftLeg))
      part->LoadMirrored(loadedSkin);
    else
      part->Load(loadedSkin);
  }
}

// Activation changes only with the arm set: a change rebuilds the scene's live lists and the
// figure's atlas, which a load of the same kind of skin must not pay.
void Body::ShowSlimArms(bool slim) {
  if (slim == slim_) return;
  slim_ = slim;
  for (size_t i = 0; i < ARM_SLOTS.size(); ++i) {
    BodyPart* shown = slim ? slimArms_[i] : classicArms_[i];
    BodyPart* hidden = slim ? classicArms_[i] : slimArms_[i];
    hidden->GetObject().SetActive(false);
    shown->GetObject().SetActive(true);
    parts[ARM_SLOTS[i]] = shown;
  }
}

SkinImage Body::ConvertLegacySkin(const SkinImage& legacy) const {
  SkinImage result = SkinImage::Create(64, 64);
  result.SetPointFiltering();
  ConvertLegacySkin(legacy, result);
  return result;
}

void Body::ConvertLegacySkin(const SkinImage& legacy, SkinImage& into) const {
  CopyBlock(emptySkinTemplate, 0, 0, 64, 32, into, 0, 0);
  CopyBlock(legacy, 0, 0, 64, 32, into, 0, 32);
  // The legacy leg and arm become the left leg and arm, copied as they are, not mirrored: this
  // is the image that is saved and exported. The figure mirrors them as it loads its faces.
  CopyBlock(legacy, 0, 0, 16, 16, into, 16, 0);
  CopyBlock(legacy, 40, 0, 16, 16, into, 32, 0);
}

}  // namespace skin_model
