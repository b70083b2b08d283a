#include "skin_model/surface.h"

#include "engine/expect.h"
#include "engine/object.h"

void Surface::Awake() {
  faceRenderer = GetObject().GetComponent<engine::MeshRenderer>();
  PW_EXPECT(faceRenderer, "Surface on \"%s\" has no mesh renderer", GetObject().Path().c_str());
  region = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
  faceImage = SkinImage::Create(static_cast<int>(region[2]), static_cast<int>(region[3]));
  faceImage.SetPointFiltering();
  colours_.resize(static_cast<size_t>(faceImage.Width()) * faceImage.Height());
  faceRenderer->material.mainTexture = faceImage.Texture();
}

void Surface::Load(const SkinImage& skin) {
  skin.ReadBlock(static_cast<int>(region[0]), static_cast<int>(region[1]),
                 static_cast<int>(region[2]), static_cast<int>(region[3]), colours_);
  faceImage.WriteAll(colours_);
  faceImage.Upload();
}
