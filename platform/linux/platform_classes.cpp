/*
 * Answers calls on named platform classes by imitating the single one the desktop offers.
 * CallStatic checks the class, the method and the storage root in that order, then returns an
 * object whose own Call gives the folder's path. Failures come back as text in the answer, worded
 * like Java exceptions when a class or method is unknown.
 */
#include "platform/linux/platform_classes.h"

#include <memory>

#include "platform/linux/email_share.h"

namespace platform_linux {

namespace {

constexpr const char* ENVIRONMENT = "android.os.Environment";

// The answer's parts are an object, a text and an error; a failure fills only the last.
engine::PlatformAnswer Error(std::string message) { return {nullptr, "", std::move(message)}; }

// What getExternalStorageDirectory() returns: a folder that knows its absolute path.
class StorageDirectory : public engine::PlatformObject {
 public:
  explicit StorageDirectory(std::string path) : path_(std::move(path)) {}
  engine::PlatformAnswer Call(const std::string& method) override {
    if (method == "getAbsolutePath") return {nullptr, AbsolutePath(path_), ""};
    return Error("java.lang.NoSuchMethodError: java.io.File." + method +
                 " is not there on the desktop");
  }

 private:
  std::string path_;
};

}  // namespace

engine::PlatformAnswer DesktopPlatformClasses::CallStatic(const std::string& className,
                                                          const std::string& method) {
  if (className != ENVIRONMENT)
    return Error("java.lang.ClassNotFoundException: " + className + " is not there on the desktop");
  if (method != "getExternalStorageDirectory")
    return Error("java.lang.NoSuchMethodError: " + className + "." + method +
                 " is not there on the desktop");
  if (storageRoot_.empty())
    return Error(std::string(ENVIRONMENT) +
                 ".getExternalStorageDirectory: no storage root (no home folder); set "
                 "storage_root in the settings file");
  // The object holds its own path string, and shared ownership lets the caller keep it for a later
  // getAbsolutePath.
  return {std::make_shared<StorageDirectory>(storageRoot_), "", ""};
}

}  // namespace platform_linux
