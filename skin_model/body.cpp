#include "skin_model/body.h"

void Body::Awake() {
  parts = {head,  body,  leftArm,  rightArm,  leftLeg,  rightLeg,
           head2, body2, leftArm2, rightArm2, leftLeg2, rightLeg2};
}

void Body::LoadSkin(const SkinImage& skin) {
  if (skin.Height() != 64) {
    if (!converted_) {
      converted_ = SkinImage::Create(64, 64);
      converted_.SetPointFiltering();
    }
    ConvertLegacySkin(skin, converted_);
    loadedSkin = converted_;
  } else {
    loadedSkin = skin;
  }
  for (BodyPart* part : parts) part->Load(loadedSkin);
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
  // The legacy leg and arm become the left leg and arm, copied as they are, not mirrored.
  CopyBlock(legacy, 0, 0, 16, 16, into, 16, 0);
  CopyBlock(legacy, 40, 0, 16, 16, into, 32, 0);
}
