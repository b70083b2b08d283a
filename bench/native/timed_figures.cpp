// The timed figures, each registered beside its floor (`<name>/floor`): the runner alternates
// them in short rounds and gates on the median ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/native/bench_options.h"
#include "bench/native/stage.h"
#include "engine/png.h"
#include "skin_model/skin_catalog.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t SKIN_BYTES = 64 * 64 * 4;
constexpr int FIGURES = 6;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void CopyFloor(benchmark::State& state, size_t bytes) {
  // One buffer for every floor, touched once, so no floor pays for fresh pages; the copy's
  // source and target lie half a page off a multiple of 4 KB apart, where a copy's loads are
  // never stalled behind its own stores to the same low address bits.
  constexpr size_t MOST = FIGURES * SKIN_BYTES, APART = MOST + 2048;
  static std::vector<char> buffer(APART + MOST, 1);
  char* from = buffer.data();
  char* to = buffer.data() + APART;
  for (auto _ : state) {
    auto start = Clock::now();
    std::memcpy(to, from, bytes);
    benchmark::ClobberMemory();
    state.SetIterationTime(Seconds(start));
    from[0] = to[bytes - 1];  // each copy depends on the last
  }
}

Stage& SharedStage() {
  static Stage stage(Options().assets);
  return stage;
}

// Back and forth between two neighbouring pages: the store keeps the pages next to the one on
// show, so both stay decoded.
void PageLoadWarm(benchmark::State& state) {
  Stage& stage = SharedStage();
  for (int p = 0; p < 2; ++p) stage.ShowPage(p);
  int page = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    stage.ShowPage(page);
    state.SetIterationTime(Seconds(start));
    page = 1 - page;
  }
}

// A fresh program meets pages it has not shown before. Between two presses it runs as the
// program runs: the frames the engine asks for, then the idle slices that decode ahead.
void PageLoadFirstVisit(benchmark::State& state) {
  Stage stage(Options().assets);
  int page = 0;
  for (auto _ : state) {
    stage.Settle();
    auto start = Clock::now();
    stage.ShowPage(++page);
    state.SetIterationTime(Seconds(start));
  }
}

void PageDecodeCold(benchmark::State& state) {
  Stage& stage = SharedStage();
  std::vector<std::string> files;
  for (int i = 0; i < FIGURES; ++i) {
    std::ifstream in(skin_catalog::FilePath(Options().assets, i), std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<SkinImage> skins;  // the catalog holds legacy 64×32 skins too
  for (const std::string& file : files) {
    engine::PngSize size{};
    std::string error;
    engine::ReadPngSize(file, size, error);
    skins.push_back(SkinImage::Create(size.width, size.height));
  }
  for (auto _ : state) {
    auto start = Clock::now();
    for (int i = 0; i < FIGURES; ++i) {
      std::string error;
      auto image = engine::DecodePng(files[i], error);
      skins[i].WriteAll(image->Pixels());
      stage.main->characters[i]->LoadSkin(skins[i]);
    }
    state.SetIterationTime(Seconds(start));
  }
}

void SkinLoad64(benchmark::State& state) {
  Stage& stage = SharedStage();
  SkinImage skin = SkinImage::Create(64, 64);
  Character& figure = *stage.main->characters[0];
  for (auto _ : state) {
    auto start = Clock::now();
    figure.LoadSkin(skin);
    state.SetIterationTime(Seconds(start));
  }
}

void PageFloor(benchmark::State& state) { CopyFloor(state, FIGURES * SKIN_BYTES); }
void SkinFloor(benchmark::State& state) { CopyFloor(state, SKIN_BYTES); }

}  // namespace

void RegisterTimedFigures() {
  auto add = [](const char* name, void (*fn)(benchmark::State&), int iterations) {
    benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Iterations(iterations);
  };
  add("page_load_warm", PageLoadWarm, 200);
  add("page_load_warm/floor", PageFloor, 2000);
  add("page_load_first_visit", PageLoadFirstVisit, 20);
  add("page_load_first_visit/floor", PageFloor, 2000);
  add("page_decode_cold", PageDecodeCold, 20);
  add("page_decode_cold/floor", PageFloor, 2000);
  add("skin_load_64", SkinLoad64, 1000);
  add("skin_load_64/floor", SkinFloor, 5000);
}

}  // namespace bench
