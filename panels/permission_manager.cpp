#include "panels/permission_manager.h"

#include "engine/engine.h"
#include "engine/expect.h"

namespace panels {

void PermissionManager::Awake() {
  // The GUI check shows the dialog without looking, so a scene without one is a scene fault.
  PW_EXPECT(dialog, "PermissionManager on \"%s\" needs its dialog", GetObject().Path().c_str());
}

void PermissionManager::Start() {
  GetEngine().GetLog().Note("Start asking for permission.");
  if (!GetEngine().GetServices().permissions->IsGranted(WRITE_EXTERNAL_STORAGE))
    RequestWritePermission();
}

void PermissionManager::OnGui() {
  // Objects of this engine live as long as their scene, so the dialog is always there to hide.
  dialog->SetActive(!GetEngine().GetServices().permissions->IsGranted(WRITE_EXTERNAL_STORAGE));
}

void PermissionManager::RequestWritePermission() {
  GetEngine().GetServices().permissions->Request(WRITE_EXTERNAL_STORAGE);
}

}  // namespace panels
