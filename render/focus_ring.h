// The keyboard's focus ring (engine/focus.h) around the focused item while the ring shows: a band
// of the ring's colour between two rims of its edge colour, its corners following the item's face.
// Widths in whole pixels, at least one each.
#pragma once

#include "engine/canvas.h"
#include "engine/focus.h"
#include "render/gl_program.h"
#include "render/ui_batch.h"

namespace render {

void AddFocusRing(const engine::Focus& focus, const engine::Canvas& canvas, GLuint white,
                  UiBatch& out);

}  // namespace render
