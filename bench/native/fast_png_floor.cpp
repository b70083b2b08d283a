/*
 * Turns PNG files into RGBA pixels one by one: a single read into a fixed buffer, header checks,
 * one inflate, then the row filters undone from top to bottom. The constructor already decodes the
 * whole list once, so later passes find their buffers sized. Those scratch buffers are shared
 * between files, and a file that is refused ends the process.
 */
#include "bench/native/fast_png_floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

constexpr size_t MOST_FILE = 1 << 16;  // a skin's PNG is a few kilobytes

uint32_t U32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

[[noreturn]] void Fail(const std::string& path, const char* why) {
  std::fprintf(stderr, "pw_bench: the decode floor cannot take %s: %s\n", path.c_str(), why);
  std::exit(1);
}

// One row of 4-byte pixels from `in` into `row`, one loop per filter; Paeth a pixel at a time
// with a lane per channel and a choice without branches, the fastest scalar form known.
bool Unfilter(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* row,
              size_t length) {
  constexpr size_t BPP = 4;
  switch (filter) {
    case 0:
      std::memcpy(row, in, length);
      return true;
    case 1:
      std::memcpy(row, in, BPP);
      // Adds the finished byte one pixel to the left, so the loop must run forward; the first
      // pixel has no left neighbour and is copied.
      for (size_t i = BPP; i < length; ++i) row[i] = static_cast<uint8_t>(in[i] + row[i - BPP]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(in[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < BPP; ++i) row[i] = static_cast<uint8_t>(in[i] + (above[i] >> 1));
      for (size_t i = BPP; i < length; ++i)
        row[i] = static_cast<uint8_t>(in[i] + ((row[i - BPP] + above[i]) >> 1));
      return true;
    case 4: {
      int left[BPP] = {}, upperLeft[BPP] = {};
      for (size_t i = 0; i < length; i += BPP)
        for (size_t k = 0; k < BPP; ++k) {
          // With a = 10, b = 20, c = 12 the distances are pa = 8, pb = 2, pc = 6, so b is added.
          // The strict comparisons settle ties in the order a, b, c, as PNG demands.
          const int a = left[k], b = above[i + k], c = upperLeft[k];
          const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
          const int nearest = pb < pa ? b : a, distance = pb < pa ? pb : pa;
          left[k] = row[i + k] = static_cast<uint8_t>(in[i + k] + (pc < distance ? c : nearest));
          upperLeft[k] = b;
        }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

FastPngFloor::FastPngFloor(std::vector<std::string> paths)
    : paths_(std::move(paths)),
      inflater_(libdeflate_alloc_decompressor()),
      bytes_(MOST_FILE),
      rgba_(paths_.size()) {
  DecodeAll();  // sizes every buffer
}

FastPngFloor::~FastPngFloor() { libdeflate_free_decompressor(inflater_); }

void FastPngFloor::DecodeAll() {
  for (size_t i = 0; i < paths_.size(); ++i) Decode(i);
}

void FastPngFloor::Decode(size_t file) {
  const std::string& path = paths_[file];
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, std::strerror(errno));
  const ssize_t got = read(fd, bytes_.data(), bytes_.size());
  close(fd);
  // A failed read gives -1 and falls under the lower bound; a full buffer may mean a longer file,
  // so it is refused too.
  if (got < 45 || static_cast<size_t>(got) == bytes_.size()) Fail(path, "not a skin's size");
  const uint8_t* p = bytes_.data();
  const uint32_t width = U32(p + 16), height = U32(p + 20);
  if (p[24] != 8 || p[25] != 6 || p[28] != 0) Fail(path, "not 8-bit RGBA, not interlaced");
  size_t at = 8 + 25;  // past the signature and IHDR
  while (std::memcmp(p + at + 4, "IDAT", 4) != 0) {
    // A chunk is its data plus 12 bytes of length, type and checksum: 9 data bytes move `at` from
    // 33 to 54.
    at += 12 + U32(p + at);
    if (at + 12 > static_cast<size_t>(got)) Fail(path, "no IDAT chunk");
  }
  const size_t stride = size_t{width} * 4, rowBytes = stride + 1;
  rows_.resize(rowBytes * height);
  // With a null size pointer libdeflate succeeds only if the output fills the buffer exactly, so
  // too few rows fail as well.
  if (libdeflate_zlib_decompress(inflater_, p + at + 8, U32(p + at), rows_.data(), rows_.size(),
                                 nullptr) != LIBDEFLATE_SUCCESS)
    Fail(path, "its image data does not inflate to its rows");
  std::vector<uint8_t>& out = rgba_[file];
  out.resize(stride * height);
  zeros_.resize(stride);
  // The row above the first counts as zeros.
  const uint8_t* above = zeros_.data();
  for (uint32_t y = 0; y < height; ++y) {
    uint8_t* row = out.data() + y * stride;
    const uint8_t* in = rows_.data() + y * rowBytes + 1;
    if (!Unfilter(in[-1], in, above, row, stride)) Fail(path, "an unknown row filter");
    above = row;
  }
}

}  // namespace bench
