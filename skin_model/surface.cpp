#include "skin_model/surface.h"

#include <cstring>

#include "engine/expect.h"
#include "engine/object.h"

void Surface::Awake() {
  faceRenderer = GetObject().GetComponent<engine::MeshRenderer>();
  PW_EXPECT(faceRenderer, "Surface on \"%s\" has no mesh renderer", GetObject().Path().c_str());
  region = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
  faceImage = SkinImage::Create(static_cast<int>(region[2]), static_cast<int>(region[3]));
  faceImage.SetPointFiltering();
  faceRenderer->material.mainTexture = faceImage.Texture();
}

void Surface::Load(const SkinImage& skin) {
  CopyBlock(skin, static_cast<int>(region[0]), static_cast<int>(region[1]),
            static_cast<int>(region[2]), static_cast<int>(region[3]), faceImage, 0, 0);
  faceImage.Upload();
}

void CopyBlock(const SkinImage& from, int x, int y, int width, int height, SkinImage& to, int toX,
               int toY) {
  PW_EXPECT(x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= from.Width() &&
                y + height <= from.Height() && toX >= 0 && toY >= 0 && toX + width <= to.Width() &&
                toY + height <= to.Height(),
            "CopyBlock: block (%d, %d, %d, %d) to (%d, %d) leaves a %d×%d or a %d×%d image", x, y,
            width, height, toX, toY, from.Width(), from.Height(), to.Width(), to.Height());
  const Color32* source = from.Texture()->Pixels().data();
  Color32* target = to.Texture()->Pixels().data();
  for (int row = 0; row < height; ++row)
    std::memcpy(target + static_cast<size_t>(toY + row) * to.Width() + toX,
                source + static_cast<size_t>(y + row) * from.Width() + x,
                static_cast<size_t>(width) * sizeof(Color32));
}
