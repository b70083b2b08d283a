// Keeps the storage-permission dialog up for as long as the app lacks the permission to write
// external storage, which the save into the game's folder needs. It asks once when its scene
// starts; the platform's own record of the grant is the only state, tested again at every GUI
// event, so a grant given anywhere (the prompt, the system settings) takes the dialog away.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace panels {

class PermissionManager : public engine::Component {
 public:
  // A string made once: the check runs every frame and must not build one each time.
  static inline const std::string WRITE_EXTERNAL_STORAGE =
      "android.permission.WRITE_EXTERNAL_STORAGE";

  // Set by the scene: shown while the permission is missing.
  engine::Object* dialog = nullptr;

  void Awake() override;
  void Start() override;
  void OnGui() override;

  // For the dialog's controls too. The answer is never awaited: the next grant test sees it.
  void RequestWritePermission();
};

}  // namespace panels
