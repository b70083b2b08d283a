// What the front end knows of where the app runs, beyond its services: facts of the system and of
// the run that a screen adapts to. Set by the front end before the first scene loads.
#pragma once

namespace engine {

struct Host {
  // The system asks for less motion (the page's prefers-reduced-motion; the desktop's
  // animations switched off): nothing moves for show.
  bool reducedMotion = false;
  // A script drives the run (headless, a browser under automation, a benchmark): motion that
  // is only for show stays off unless the settings ask for it, so frames stay countable.
  bool automated = false;
  // The system's own text size over its usual one (the browser's default font size over
  // 16 px), which the player's text size follows until the player chooses one
  // (engine/text_size.h); 1 where the front end knows of none.
  float systemTextScale = 1;
};

}  // namespace engine
