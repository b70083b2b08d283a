// The timed figures, each registered beside its floor (`<name>/floor`): the runner alternates
// them in short rounds and gates on the median ratio.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/native/bench_options.h"
#include "bench/native/fast_png_floor.h"
#include "bench/native/raw_gl_view.h"
#include "bench/native/stage.h"
#include "engine/resources.h"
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

std::vector<std::string> FirstPage(std::string (*name)(int)) {
  std::vector<std::string> names;
  for (int i = 0; i < FIGURES; ++i) names.push_back(name(i));
  return names;
}

// The six skins of a page not decoded ahead, as the program meets them: a resource store that
// holds none of them reads each file and decodes it to RGBA.
void PageDecodeCold(benchmark::State& state) {
  static const std::vector<std::string> names = FirstPage(skin_catalog::ResourceName);
  for (auto _ : state) {
    engine::ResourceStore store(Options().assets, skin_catalog::IsSkinResource);
    auto start = Clock::now();
    for (const std::string& name : names)
      if (!store.Image(name).image) {
        state.SkipWithError(store.Image(name).error.c_str());
        return;
      }
    state.SetIterationTime(Seconds(start));
  }
}

// The same six files read and decoded the fastest known way.
void PageDecodeFloor(benchmark::State& state) {
  static FastPngFloor floor(
      FirstPage([](int id) { return skin_catalog::FilePath(Options().assets, id); }));
  for (auto _ : state) {
    auto start = Clock::now();
    floor.DecodeAll();
    benchmark::DoNotOptimize(floor.Rgba(FIGURES - 1).data());
    state.SetIterationTime(Seconds(start));
  }
}

// The main screen a player pages through with taps on Next; a page past the last but one starts
// again at the first.
Stage& PagingStage() {
  static Stage stage(Options().assets);
  return stage;
}

// Where a player taps Next, before the clock starts; a page past the last but one first starts
// again at the first.
std::optional<engine::Vec2> NextButton(Stage& stage, benchmark::State& state) {
  if (stage.main->pageIndex + 2 >= stage.main->skinCount / stage.main->charactersPerPage) {
    stage.ShowPage(0);
    stage.Settle();
  }
  std::optional<engine::Vec2> next = stage.Where("ButtonNextPressed");
  if (!next) state.SkipWithError("the main screen has no ButtonNextPressed");
  return next;
}

// A tap on Next to its frame drawn: the press handled, the page's six skins loaded onto their
// figures and the frame drawn to its end, as a window shows it. The page was decoded ahead in
// the idle time before, as a player's pause between two taps leaves it.
void PageChangeFrame(benchmark::State& state) {
  Stage& stage = PagingStage();
  for (auto _ : state) {
    stage.Settle();
    const std::optional<engine::Vec2> next = NextButton(stage, state);
    if (!next) return;
    auto start = Clock::now();
    stage.TapAt(*next);
    stage.Frame();
    glFinish();
    state.SetIterationTime(Seconds(start));
  }
}

// Its floor: six 64 × 64 skins uploaded into textures of their own and the grid's 3D view drawn
// with raw GL calls, to its end.
class UploadAndDraw {
 public:
  explicit UploadAndDraw(Stage& stage)
      : stage_(stage),
        view_((stage.gl->MakeCurrent(), stage.te.engine), Stage::WIDTH, Stage::HEIGHT) {
    engine::ResourceStore store(Options().assets, skin_catalog::IsSkinResource);
    for (int i = 0; i < FIGURES; ++i) {
      const engine::ImageLookup& skin = store.Image(skin_catalog::ResourceName(i));
      skins_[i] = skin.image ? skin.image->Pixels() : std::vector<engine::Color32>(64 * 64);
      skins_[i].resize(64 * 64);
    }
    glGenTextures(FIGURES, textures_);
    for (GLuint texture : textures_) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 64, 64);
    }
  }
  UploadAndDraw(const UploadAndDraw&) = delete;
  UploadAndDraw& operator=(const UploadAndDraw&) = delete;

  void Run() {
    stage_.gl->MakeCurrent();
    for (int i = 0; i < FIGURES; ++i) {
      glBindTexture(GL_TEXTURE_2D, textures_[i]);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, skins_[i].data());
    }
    view_.Draw();
    glFinish();
  }

 private:
  Stage& stage_;
  RawGlView view_;
  GLuint textures_[FIGURES] = {};
  std::vector<engine::Color32> skins_[FIGURES];
};

void PageChangeFloor(benchmark::State& state) {
  static UploadAndDraw floor(PagingStage());
  for (auto _ : state) {
    auto start = Clock::now();
    floor.Run();
    state.SetIterationTime(Seconds(start));
  }
}

// The idle slices that a tap on Next leads to, after its frames: the next page decoded ahead.
void PageChangeDecodeAhead(benchmark::State& state) {
  Stage& stage = PagingStage();
  for (auto _ : state) {
    stage.Settle();
    const std::optional<engine::Vec2> next = NextButton(stage, state);
    if (!next) return;
    stage.TapAt(*next);
    stage.SettleFrames();
    auto start = Clock::now();
    while (stage.te.engine.RunIdleSlice()) {
    }
    state.SetIterationTime(Seconds(start));
  }
}

void SkinLoad64(benchmark::State& state) {
  Stage& stage = SharedStage();
  skin_model::SkinImage skin = skin_model::SkinImage::Create(64, 64);
  skin_model::Character& figure = *stage.main->characters[0];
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
  add("page_decode_cold_vs_fast_decoder", PageDecodeCold, 200);
  add("page_decode_cold_vs_fast_decoder/floor", PageDecodeFloor, 200);
  add("page_change_frame_vs_raw_gl", PageChangeFrame, 20);
  add("page_change_frame_vs_raw_gl/floor", PageChangeFloor, 20);
  add("page_change_decode_ahead_vs_fast_decoder", PageChangeDecodeAhead, 20);
  add("page_change_decode_ahead_vs_fast_decoder/floor", PageDecodeFloor, 200);
  add("skin_load_64", SkinLoad64, 1000);
  add("skin_load_64/floor", SkinFloor, 5000);
}

}  // namespace bench
