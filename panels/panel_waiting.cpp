/*
 * Shows and hides the waiting line by switching the panel's own object; a repeated Show just
 * replaces the text.
 */
#include "panels/panel_waiting.h"

#include "engine/expect.h"
#include "engine/object.h"

namespace panels {

void PanelWaiting::Show(const std::string& line) {
  PW_EXPECT(text, "PanelWaiting on \"%s\" needs its text from its scene",
            GetObject().Path().c_str());
  GetObject().SetActive(true);
  text->text = line;
}

void PanelWaiting::Hide() { GetObject().SetActive(false); }

}  // namespace panels
