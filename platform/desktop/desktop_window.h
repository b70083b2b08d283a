// The desktop window.
//  - GLFW 3 window, resizable, with an OpenGL ES 3.0 context made current, vsync on
//  - mouse → engine pointer events in framebuffer pixels (HiDPI: cursor coordinates scaled by
//    framebuffer / window size); every cursor move, so buttons show the hover; the cursor
//    leaving the window → pointer leave
//  - every key of the key table → its engine key (glfw_keys.h); typed characters → UTF-8 text;
//    key releases; the scroll wheel → wheel steps
//  - the paste key reads the clipboard; the middle button pastes X11's selected text at the
//    pointer
//  - first window fitted to the primary monitor's work area, or the remembered place when it is
//    still on a monitor; a minimum size that follows the monitor's content scale (HiDPI)
//  - files dropped on the window → the handler given to OnFilesDropped
//  - tells "no display" apart from other failures, so the caller can fall back to headless
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "engine/input.h"
#include "platform/desktop/window_place.h"

struct GLFWwindow;

namespace desktop {

class DesktopWindow;

struct WindowRequest {
  int width = 0, height = 0;              // --size: exactly this, placed by the window manager
  std::optional<WindowPlace> remembered;  // else the last run's place, where still on a monitor
};

struct WindowOpening {
  std::unique_ptr<DesktopWindow> window;  // null on failure
  bool noDisplay = false;                 // the failure is that there is no display to use
  std::string error;                      // one line: what failed and why
};

class DesktopWindow : public app::FrontEnd {
 public:
  static WindowOpening Open(const WindowRequest& request, const std::string& title);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow() override;

  // The front end's part of a frame (app/front_end.h): events that arrived go to `input`; a
  // resize or an uncovered window asks for a frame.
  bool PollInput(engine::Input& input) override;
  void DrawableSize(int& widthPx, int& heightPx) override;
  void Present() override;

  bool ShouldClose() const;
  void RequestClose();
  // Sleeps until an event arrives or `seconds` pass (+infinity: until an event).
  void WaitEvents(double seconds);
  // Ends WaitEvents at once; any thread may call it while a window is open.
  static void Wake();
  // The shortest sensible time between frames: one refresh of the window's monitor.
  double RefreshInterval() const;
  // The icon of the window from a catalog skin's head; a file that is no skin leaves the system's.
  void SetIconFromSkin(const std::string& skinPngPath);
  // Where the window is now, in screen coordinates, to be remembered.
  WindowPlace Place() const;
  // Files dropped on the window, by their paths, as the events arrive.
  void OnFilesDropped(std::function<void(const std::vector<std::string>&)> handler) {
    onDrop_ = std::move(handler);
  }

 private:
  explicit DesktopWindow(GLFWwindow* window);
  static DesktopWindow& From(GLFWwindow* window);
  engine::Vec2 ToFramebuffer(double x, double y) const;
  void InstallCallbacks();

  GLFWwindow* window_;
  engine::Input* input_ = nullptr;  // from the first PollInput on
  bool redraw_ = true;
  std::function<void(const std::vector<std::string>&)> onDrop_;
};

}  // namespace desktop
