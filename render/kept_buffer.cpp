/*
 * Compares new bytes with a copy of the last upload and sends them only if they differ.
 */
#include "render/kept_buffer.h"

#include <cstring>

namespace render {

void KeptBuffer::UploadBytes(const void* data, size_t bytes, FrameStats& stats) {
  // Without filled_, a first upload of zero bytes would match the empty held_ and be skipped.
  if (filled_ && bytes == held_.size() && std::memcmp(data, held_.data(), bytes) == 0) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
  ++stats.bufferUploads;
  const auto* first = static_cast<const std::byte*>(data);
  held_.assign(first, first + bytes);
  filled_ = true;
}

}  // namespace render
