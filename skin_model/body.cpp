#include "skin_model/body.h"

void Body::Awake() {
  parts = {head,  body,  leftArm,  rightArm,  leftLeg,  rightLeg,
           head2, body2, leftArm2, rightArm2, leftLeg2, rightLeg2};
}

void Body::LoadSkin(const SkinImage& skin) {
  loadedSkin = skin.Height() != 64 ? ConvertLegacySkin(skin) : skin;
  for (BodyPart* part : parts) part->Load(loadedSkin);
}

SkinImage Body::ConvertLegacySkin(const SkinImage& legacy) const {
  SkinImage result = SkinImage::Create(64, 64);
  result.SetPointFiltering();
  result.WriteBlock(0, 0, 64, 64, emptySkinTemplate.ReadBlock(0, 0, 64, 64));
  result.WriteBlock(0, 32, 64, 32, legacy.ReadBlock(0, 0, 64, 32));
  // The legacy leg and arm become the left leg and arm, copied as they are, not mirrored.
  result.WriteBlock(16, 0, 16, 16, legacy.ReadBlock(0, 0, 16, 16));
  result.WriteBlock(32, 0, 16, 16, legacy.ReadBlock(40, 0, 16, 16));
  return result;
}
