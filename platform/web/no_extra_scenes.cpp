/*
 * Gives the build an empty registration that leaves the engine untouched.
 */
#include "platform/web/extra_scenes.h"

namespace web {

void RegisterExtraScenes(engine::Engine&) {}

}  // namespace web
