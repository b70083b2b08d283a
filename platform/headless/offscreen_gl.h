// An OpenGL ES 3 context with no window and no X server, for headless runs and tests: EGL on
// Mesa's surfaceless platform, rendering into a framebuffer object that can be read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"

namespace headless {

class OffscreenGl {
 public:
  // Null with `error` naming the failed call, its error code and what to install.
  static std::unique_ptr<OffscreenGl> Create(int width, int height, std::string* error);
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;
  ~OffscreenGl();

  // Makes the context current and binds the framebuffer.
  void MakeCurrent();
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bottom row first, as engine::Texture keeps pixels.
  std::vector<engine::Color32> ReadPixels() const;

 private:
  struct Egl;
  OffscreenGl();
  bool CreateFramebuffer(std::string* error);
  void AllocateStorage();

  std::unique_ptr<Egl> egl_;
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace headless
