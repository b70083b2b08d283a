// The report panel (panelReportSkin): a card with the reason input (reportReasonsInput, a text
// field that a tap focuses), Submit and Close.
#include "engine/widgets.h"
#include "main_screen/report_body.h"
#include "scenes/main_panels.h"
#include "scenes/pointer_words.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 330, 600, 620};
// In the same coordinates as CARD: it ends at y 720, which leaves 30 units before Submit at 750.
constexpr engine::Rect FIELD{100, 500, 520, 220};
constexpr engine::Color FIELD_FILL{1, 1, 1, 1};

engine::TextInput& AddReasonInput(engine::Object& panel) {
  engine::Image& field = AddPanel(panel, "reportReasonsInput", FIELD, FIELD_FILL, 14);
  auto& input = field.GetObject().AddComponent<engine::TextInput>();
  // This rect is relative to the field: margins of 20 at the sides and 10 above and below leave
  // 480 by 200 for the lines.
  input.view = &AddText(field.GetObject(), "text", {20, 10, FIELD.w - 40, FIELD.h - 20}, "", 28,
                        theme::INK, engine::TextAlign::Left);
  input.maxLength = main_screen::MAX_REASON_CODE_POINTS;
  input.SetText("");
  // Must follow the AddComponent above: SayPointer looks for a TextInput on the object, and
  // finding it is what sends the words to the placeholder.
  SayPointer(field.GetObject(), "Click to tell us why (optional)", "Tap to tell us why (optional)",
             "Type to tell us why (optional)");
  return input;
}

}  // namespace

// The button handlers capture m by reference, so the manager must outlive the buttons built here.
void BuildReportPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelReportSkin", CARD);
  AddText(panel, "heading", {80, 350, 560, 70}, "Report Skin", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(panel, "hint", {80, 420, 560, 60}, "Something wrong with this skin?", 28,
          theme::SOFT_INK);
  m.reportReasonsInput = &AddReasonInput(panel);
  AddButton(panel, PW_HANDLER(m, ButtonSubmitReportSkinPressed), {100, 750, 520, 92}, "Submit",
            {theme::BUTTON, theme::INK, 32});
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelReportSkinPressed), {210, 856, 300, 76}, "Close",
            CLOSE_STYLE);
  m.panelReportSkin = &panel;
}

}  // namespace scenes
