// The storage permission dialog (dialog) and its PermissionManager on an object of their own:
// the dialog explains why the app asks, and Allow asks the system again.
#include "panels/permission_manager.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 420, 600, 440};

}  // namespace

void BuildPermissionDialog(engine::Scene& scene, engine::Object& canvas) {
  auto& manager = scene.CreateObject("PermissionManager").AddComponent<panels::PermissionManager>();
  engine::Object& dialog = BuildOverlayPanel(canvas, "dialog", CARD);
  AddText(dialog, "heading", {80, 450, 560, 70}, "Allow storage", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(dialog, "text", {100, 530, 520, 160},
          "Pebblewick needs to write to your storage to put skins into Minecraft's folder.", 30,
          theme::SOFT_INK);
  AddButton(dialog,
            PW_COMPONENT_HANDLER(manager, panels::PermissionManager, RequestWritePermission),
            {160, 720, 400, 96}, "Allow", {theme::BUTTON, theme::INK, 36});
  manager.dialog = &dialog;
}

}  // namespace scenes
