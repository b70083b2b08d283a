// What a GL array buffer holds, kept on the CPU too: a frame whose vertices are byte for byte
// the ones sent last uploads nothing, however they were made.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "render/renderer.h"

namespace render {

class KeptBuffer {
 public:
  // Expects the buffer bound to GL_ARRAY_BUFFER. Counts an upload in `stats` when it made one.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, FrameStats& stats) {
    UploadBytes(vertices.data(), vertices.size() * sizeof(Vertex), stats);
  }

 private:
  void UploadBytes(const void* data, size_t bytes, FrameStats& stats);

  std::vector<std::byte> held_;
  bool filled_ = false;
};

}  // namespace render
