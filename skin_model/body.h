// The body of a player figure: twelve parts shown at once (both layers of head, body, arms and
// legs), with a second set of the four arm parts, 3 pixels wide, shown in place of the classic
// arms for a slim skin; and the skin loading, which widens a legacy 64×32 skin to the 64×64
// layout first and shows its left arm and leg as the mirror images of the legacy limbs.
#pragma once

#include <array>

#include "engine/component.h"
#include "skin_model/body_part.h"
#include "skin_model/skin_image.h"

namespace skin_model {

class Body : public engine::Component {
 public:
  SkinImage emptySkinTemplate;
  BodyPart *head = nullptr, *body = nullptr, *leftArm = nullptr, *rightArm = nullptr,
           *leftLeg = nullptr, *rightLeg = nullptr;
  BodyPart *head2 = nullptr, *body2 = nullptr, *leftArm2 = nullptr, *rightArm2 = nullptr,
           *leftLeg2 = nullptr, *rightLeg2 = nullptr;
  // Built inactive; each takes the place of the classic arm part of the same name.
  BodyPart *leftArmSlim = nullptr, *rightArmSlim = nullptr, *leftArmSlim2 = nullptr,
           *rightArmSlim2 = nullptr;

  // The 64×64 skin last loaded: the caller's image, or the body's own converted copy (one image
  // the body keeps and rewrites at every legacy load, so a load allocates nothing).
  SkinImage loadedSkin;
  // The parts shown, in the face table's part order: the arms are the slim set while a slim
  // skin shows.
  std::array<BodyPart*, 12> parts{};

  void Awake() override;
  void LoadSkin(const SkinImage& skin);
  bool ShowsSlimArms() const { return slim_; }
  // A legacy skin in the 64×64 layout, as the figure shows it (the skin pack export widens
  // the same way).
  SkinImage ConvertLegacySkin(const SkinImage& legacy) const;

 private:
  void ConvertLegacySkin(const SkinImage& legacy, SkinImage& into) const;
  void ShowSlimArms(bool slim);
  SkinImage converted_;
  std::array<BodyPart*, 4> classicArms_{}, slimArms_{};
  bool slim_ = false;
};

}  // namespace skin_model
