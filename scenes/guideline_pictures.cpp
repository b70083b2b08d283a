#include "scenes/guideline_pictures.h"
#include "skin_model/skin_catalog.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace scenes {

namespace {

constexpr int W = GUIDELINE_PICTURE_WIDTH, H = GUIDELINE_PICTURE_HEIGHT;

constexpr engine::Color32 SKY{140, 194, 237, 255};
constexpr engine::Color32 SKY_DEEP{104, 160, 214, 255};
constexpr engine::Color32 GRASS{107, 173, 82, 255};
constexpr engine::Color32 WALL{196, 186, 168, 255};
constexpr engine::Color32 FLOOR{143, 138, 133, 255};
constexpr engine::Color32 INK{31, 31, 36, 255};
constexpr engine::Color32 SCREEN{226, 238, 247, 255};
constexpr engine::Color32 GOLD{250, 186, 56, 255};
constexpr engine::Color32 PAPER{248, 245, 237, 255};
constexpr engine::Color32 SUN{255, 226, 110, 255};
constexpr engine::Color32 SHADOW{70, 80, 96, 255};

// Pixel art with the origin at the top-left, as it is drawn; the texture keeps its bottom row
// first.
class Canvas {
 public:
  explicit Canvas(engine::Color32 background) : texture_(std::make_shared<engine::Texture>(W, H)) {
    std::fill(texture_->Pixels().begin(), texture_->Pixels().end(), background);
  }

  void Dot(int x, int y, engine::Color32 c) {
    if (x < 0 || y < 0 || x >= W || y >= H || c.a == 0) return;
    texture_->Pixels()[(H - 1 - y) * W + x] = c;
  }
  void Fill(int x, int y, int w, int h, engine::Color32 c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Dot(i, j, c);
  }
  // A stroke `size` pixels wide from (x0, y0) to (x1, y1).
  void Line(int x0, int y0, int x1, int y1, int size, engine::Color32 c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
      const int x = x0 + (steps ? (x1 - x0) * s / steps : 0);
      const int y = y0 + (steps ? (y1 - y0) * s / steps : 0);
      Fill(x, y, size, size, c);
    }
  }
  engine::Sprite Finish(int index) {
    texture_->Upload();
    return {texture_, "Guideline/" + std::to_string(index), 0, 0, W, H};
  }

 private:
  std::shared_ptr<engine::Texture> texture_;
};

// A skin read in the game artists' layout: (u, v) from the top-left of the 64-pixel-wide image.
struct Skin {
  const engine::Texture* image = nullptr;

  engine::Color32 At(int u, int v) const {
    if (!image) return SHADOW;
    return image->Pixels()[(image->Height() - 1 - v) * image->Width() + u];
  }
  bool Modern() const { return image && image->Height() == 64; }
};

// Copies the skin rectangle (u, v, w, h) to (x, y), each skin pixel `scale` pixels a side;
// transparent pixels leave what lies below.
void Blit(Canvas& canvas, const Skin& skin, int u, int v, int w, int h, int x, int y, int scale) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      canvas.Fill(x + i * scale, y + j * scale, scale, scale, skin.At(u + i, v + j));
}

// The figure seen from the front, 16 × 32 skin pixels: the player's right limbs on the left.
void DrawFigure(Canvas& canvas, const Skin& skin, int x, int y, int s) {
  const bool modern = skin.Modern();
  Blit(canvas, skin, 8, 8, 8, 8, x + 4 * s, y, s);             // head
  Blit(canvas, skin, 40, 8, 8, 8, x + 4 * s, y, s);            // hat
  Blit(canvas, skin, 20, 20, 8, 12, x + 4 * s, y + 8 * s, s);  // body
  Blit(canvas, skin, 44, 20, 4, 12, x, y + 8 * s, s);          // right arm
  Blit(canvas, skin, modern ? 36 : 44, modern ? 52 : 20, 4, 12, x + 12 * s, y + 8 * s, s);
  Blit(canvas, skin, 4, 20, 4, 12, x + 4 * s, y + 20 * s, s);  // right leg
  Blit(canvas, skin, modern ? 20 : 4, modern ? 52 : 20, 4, 12, x + 8 * s, y + 20 * s, s);
  if (!modern) return;
  Blit(canvas, skin, 20, 36, 8, 12, x + 4 * s, y + 8 * s, s);  // jacket
  Blit(canvas, skin, 44, 36, 4, 12, x, y + 8 * s, s);
  Blit(canvas, skin, 52, 52, 4, 12, x + 12 * s, y + 8 * s, s);
  Blit(canvas, skin, 4, 36, 4, 12, x + 4 * s, y + 20 * s, s);
  Blit(canvas, skin, 4, 52, 4, 12, x + 8 * s, y + 20 * s, s);
}

// A photo in the gallery: a hill, the sun and the skin's face, in a white frame.
void DrawPhoto(Canvas& canvas, const Skin& skin, int x, int y) {
  canvas.Fill(x, y, 34, 30, PAPER);
  canvas.Fill(x + 3, y + 3, 28, 24, SKY_DEEP);
  canvas.Fill(x + 3, y + 20, 28, 7, GRASS);
  canvas.Fill(x + 24, y + 5, 4, 4, SUN);
  Blit(canvas, skin, 8, 8, 8, 8, x + 9, y + 6, 2);
}

void DrawArrow(Canvas& canvas, int x, int y) {
  canvas.Fill(x, y - 2, 12, 5, GOLD);
  canvas.Line(x + 10, y - 6, x + 15, y - 1, 2, GOLD);
  canvas.Line(x + 15, y, x + 10, y + 5, 2, GOLD);
}

// Slide 1: the app on a phone with the figure and its Save button, saving into the gallery.
engine::Sprite SaveToGallery(const Skin& skin) {
  Canvas canvas(SKY);
  canvas.Fill(0, 66, W, 14, GRASS);
  canvas.Fill(14, 4, 44, 72, INK);
  canvas.Fill(17, 10, 38, 58, SCREEN);
  canvas.Fill(17, 10, 38, 5, SHADOW);
  DrawFigure(canvas, skin, 28, 18, 1);
  canvas.Fill(24, 55, 24, 8, GOLD);
  canvas.Fill(30, 58, 12, 2, INK);
  DrawArrow(canvas, 63, 38);
  DrawPhoto(canvas, skin, 80, 24);
  return canvas.Finish(0);
}

// Slide 2: the game's dressing room, its hanger beside the figure.
engine::Sprite DressingRoom(const Skin& skin) {
  Canvas canvas(WALL);
  canvas.Fill(0, 68, W, 12, FLOOR);
  canvas.Fill(0, 66, W, 2, SHADOW);
  canvas.Line(36, 18, 36, 24, 2, INK);  // the hook
  canvas.Line(36, 18, 40, 14, 2, INK);
  canvas.Line(40, 14, 44, 18, 2, INK);
  canvas.Line(36, 24, 14, 42, 3, INK);  // the shoulders
  canvas.Line(37, 24, 59, 42, 3, INK);
  canvas.Fill(14, 42, 48, 3, INK);  // the bar
  DrawFigure(canvas, skin, 78, 4, 2);
  return canvas.Finish(1);
}

// Slide 3: the saved picture imported, and the figure wearing it.
engine::Sprite ImportSkin(const Skin& skin) {
  Canvas canvas(SKY);
  canvas.Fill(0, 68, W, 12, GRASS);
  DrawPhoto(canvas, skin, 10, 24);
  DrawArrow(canvas, 52, 38);
  DrawFigure(canvas, skin, 78, 4, 2);
  return canvas.Finish(2);
}

}  // namespace

std::vector<engine::Sprite> DrawGuidelinePictures(engine::ResourceStore& resources, int skinId) {
  const engine::ImageLookup& lookup = resources.Image(skin_catalog::ResourceName(skinId));
  const Skin skin{lookup.image.get()};
  return {SaveToGallery(skin), DressingRoom(skin), ImportSkin(skin)};
}

}  // namespace scenes
