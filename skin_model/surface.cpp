/*
 * Cuts rectangles of pixels out of a skin into small images, one for each face. Awake fixes the
 * rectangle and creates the image, so it has to run before either load. Load copies the rows as
 * they are and LoadMirrored reverses each one; both change only the pixels in memory until the
 * upload that ends them. CopyBlock checks the bounds for Load, then hands the rows to CopyRows,
 * which picks a copy of fixed size for the usual widths.
 */
#include "skin_model/surface.h"

#include <algorithm>
#include <cstring>

#include "engine/expect.h"
#include "engine/object.h"

namespace skin_model {

void Surface::Awake() {
  faceRenderer = GetObject().GetComponent<engine::MeshRenderer>();
  PW_EXPECT(faceRenderer, "Surface on \"%s\" has no mesh renderer", GetObject().Path().c_str());
  // Load reads this copy, taken once, while LoadMirrored reads the integer fields, so the two
  // agree only while those fields keep the values they had here.
  region = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
  faceImage = SkinImage::Create(static_cast<int>(region[2]), static_cast<int>(region[3]));
  faceImage.SetPointFiltering();
  // Bound once: later loads rewrite the pixels of this same texture, so the material needs no new
  // assignment.
  faceRenderer->material.mainTexture = faceImage.Texture();
}

void Surface::Load(const SkinImage& skin) {
  CopyBlock(skin, static_cast<int>(region[0]), static_cast<int>(region[1]),
            static_cast<int>(region[2]), static_cast<int>(region[3]), faceImage, 0, 0);
  faceImage.Upload();
}

void Surface::LoadMirrored(const SkinImage& skin, const Surface& source) {
  // This face's width and height drive the loop over the source's rectangle, so the sizes must be
  // equal.
  PW_EXPECT(source.width == width && source.height == height,
            "Surface \"%s\" cannot mirror a %d×%d face into its %d×%d image",
            GetObject().Path().c_str(), source.width, source.height, width, height);
  const std::vector<engine::Color32>& from = skin.Texture()->Pixels();
  std::vector<engine::Color32>& to = faceImage.Texture()->Pixels();
  for (int row = 0; row < height; ++row) {
    // With a 64-pixel-wide skin and a 4-pixel-wide source at (4, 2), row 1 starts at (2 + 1) * 64
    // + 4 = 196; pixels 196 to 199 land in 7 down to 4.
    auto begin = from.begin() + static_cast<ptrdiff_t>(source.y + row) * skin.Width() + source.x;
    std::reverse_copy(begin, begin + width, to.begin() + static_cast<ptrdiff_t>(row) * width);
  }
  faceImage.Upload();
}

namespace {

// Face rows are 3, 4 or 8 pixels: a copy of a size known here is a few moves, where a call of
// memcpy with a size known only at run time costs more than the copy.
template <size_t N>
void CopyRowsOf(const engine::Color32* from, size_t fromStride, engine::Color32* to,
                size_t toStride, int rows) {
  for (int row = 0; row < rows; ++row, from += fromStride, to += toStride)
    std::memcpy(to, from, N * sizeof(engine::Color32));
}

void CopyRows(const engine::Color32* from, size_t fromStride, engine::Color32* to, size_t toStride,
              int width, int rows) {
  // Any other width falls through to the general loop below.
  switch (width) {
    case 3:
      return CopyRowsOf<3>(from, fromStride, to, toStride, rows);
    case 4:
      return CopyRowsOf<4>(from, fromStride, to, toStride, rows);
    case 8:
      return CopyRowsOf<8>(from, fromStride, to, toStride, rows);
  }
  for (int row = 0; row < rows; ++row, from += fromStride, to += toStride)
    std::memcpy(to, from, static_cast<size_t>(width) * sizeof(engine::Color32));
}

}  // namespace

void CopyBlock(const SkinImage& from, int x, int y, int width, int height, SkinImage& to, int toX,
               int toY) {
  // A block may touch the edge: in a 64-pixel-wide image x = 60 with width 4 passes, x = 61 does
  // not. A width or height of zero passes and copies nothing.
  PW_EXPECT(x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= from.Width() &&
                y + height <= from.Height() && toX >= 0 && toY >= 0 && toX + width <= to.Width() &&
                toY + height <= to.Height(),
            "CopyBlock: block (%d, %d, %d, %d) to (%d, %d) leaves a %d×%d or a %d×%d image", x, y,
            width, height, toX, toY, from.Width(), from.Height(), to.Width(), to.Height());
  // Strides count pixels, not bytes, as the pointers they move are to Color32.
  const size_t fromStride = static_cast<size_t>(from.Width()), toStride = to.Width();
  CopyRows(from.Texture()->Pixels().data() + static_cast<size_t>(y) * fromStride + x, fromStride,
           to.Texture()->Pixels().data() + static_cast<size_t>(toY) * toStride + toX, toStride,
           width, height);
}

}  // namespace skin_model
