// The floor of a page's decode: the fastest known decode of the same PNG files, libdeflate's
// inflate and the row unfilter into buffers made once, reading each file with one read call.
// Takes the files the catalog has (8-bit RGBA, one IDAT chunk, not interlaced).
#pragma once

#include <libdeflate.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class FastPngFloor {
 public:
  explicit FastPngFloor(std::vector<std::string> paths);
  FastPngFloor(const FastPngFloor&) = delete;
  FastPngFloor& operator=(const FastPngFloor&) = delete;
  ~FastPngFloor();

  // Reads and decodes every file to top-down RGBA; exits the bench on a file it cannot take.
  void DecodeAll();
  const std::vector<uint8_t>& Rgba(size_t file) const { return rgba_[file]; }

 private:
  void Decode(size_t file);

  std::vector<std::string> paths_;
  libdeflate_decompressor* inflater_;
  std::vector<uint8_t> bytes_, rows_, zeros_;
  std::vector<std::vector<uint8_t>> rgba_;
};

}  // namespace bench
