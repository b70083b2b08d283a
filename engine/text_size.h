// The player's text size: 100, 130 or 160 %, chosen in More and kept in the preferences. Until
// the player chooses, the system's own text size decides (Host::systemTextScale: the step
// nearest it); a stored value that is none of the steps is taken as 100 %. Applied, it is the
// canvas's text scale, which every Text is drawn at and every layout makes room for.
#pragma once

#include <string>

namespace engine {

class Engine;
class PreferenceStore;

inline constexpr const char* KEY_TEXT_SIZE = "text_size";
inline constexpr int TEXT_SIZES[] = {100, 130, 160};

// The size in percent that `prefs` and the system's text scale give.
int ChosenTextSize(PreferenceStore& prefs, float systemTextScale);
// Sets the canvas's text scale to the chosen size.
void ApplyTextSize(Engine& engine);
// Stores the step after the chosen one (after the largest, the smallest), flushes it and
// applies it.
void ChooseNextTextSize(Engine& engine);
// What the setting's button says: "Text size : 130 %".
std::string TextSizeLabel(int percent);

}  // namespace engine
