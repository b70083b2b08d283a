// The platform-object bridge on the desktop: the one class the system asks for,
// "android.os.Environment", whose getExternalStorageDirectory() returns an object whose
// getAbsolutePath() is the storage root (the storage_root setting, or the front end's default),
// made absolute. Any other class or method is an answer with an error that names it.
#pragma once

#include <string>

#include "engine/services.h"

namespace platform_linux {

class DesktopPlatformClasses : public engine::PlatformClasses {
 public:
  // `storageRoot` "": there is no external storage (the lookup answers with an error).
  explicit DesktopPlatformClasses(std::string storageRoot) : storageRoot_(std::move(storageRoot)) {}
  engine::PlatformAnswer CallStatic(const std::string& className,
                                    const std::string& method) override;

 private:
  std::string storageRoot_;
};

}  // namespace platform_linux
