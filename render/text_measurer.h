// The engine's TextMeasure over the app's own fonts and line breaking (render/text_layout.h),
// without drawing: the fonts are read at the first measure, so a run at 100 % never loads them
// for this.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/text_measure.h"
#include "render/font_cache.h"

namespace render {

class TextMeasurer : public engine::TextMeasure {
 public:
  TextMeasurer(engine::ResourceStore& assets, engine::Log& log) : assets_(assets), log_(log) {}

  float LinesHeight(const engine::Text& text, float textScale) override;

 private:
  engine::ResourceStore& assets_;
  engine::Log& log_;
  std::unique_ptr<FontCache> fonts_;
  // Answers already given: a layout asks again every frame its panel shows.
  std::map<std::tuple<std::string, float, bool, float, bool>, float> known_;
};

}  // namespace render
