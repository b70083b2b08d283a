// Builds a player figure: the figure object with its Character and pick volume, the body with
// twelve cuboid parts of six textured faces each (and four slim arm parts, hidden until a slim
// skin shows), and a label that follows the figure on screen.
#pragma once

#include <string>

#include "engine/object.h"
#include "skin_model/character.h"

namespace scenes {

struct FigureStyle {
  float height = 2;        // world units from feet to the top of the head
  float labelSize = 30;    // canvas units
  float labelOffset = 12;  // canvas units below the feet
  // The label grows down with the text size where there is room below it (the viewer's); else
  // it keeps its place (the grid's, right above the next row) and grows only as far as it holds.
  bool labelGrows = false;
};

// The figure is named `name`; its body "body" and its label "label".
skin_model::Character& BuildFigure(engine::Object& parent, const std::string& name,
                                   const skin_model::SkinImage& emptySkin,
                                   const FigureStyle& style = {});

}  // namespace scenes
