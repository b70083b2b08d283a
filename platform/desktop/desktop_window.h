// The desktop window.
//  - GLFW 3 window, resizable, with an OpenGL ES 3.0 context made current, vsync on
//  - mouse → engine pointer events in framebuffer pixels (HiDPI: cursor coordinates scaled by
//    framebuffer / window size)
//  - Escape, Backspace, Delete, Left, Right, Home, End, Enter → engine keys; typed characters →
//    UTF-8 text
//  - tells "no display" apart from other failures, so the caller can fall back to headless
#pragma once

#include <memory>
#include <string>

#include "engine/input.h"

struct GLFWwindow;

namespace desktop {

class DesktopWindow;

struct WindowOpening {
  std::unique_ptr<DesktopWindow> window;  // null on failure
  bool noDisplay = false;                 // the failure is that there is no display to use
  std::string error;                      // one line: what failed and why
};

class DesktopWindow {
 public:
  static WindowOpening Open(int width, int height, const std::string& title);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  // Where input goes; null drops it. Events arrive only inside PollEvents().
  void SetInput(engine::Input* input) { input_ = input; }
  bool ShouldClose() const;
  void PollEvents();
  void SwapBuffers();
  void FramebufferSize(int& width, int& height) const;

 private:
  explicit DesktopWindow(GLFWwindow* window);
  static DesktopWindow& From(GLFWwindow* window);
  engine::Vec2 ToFramebuffer(double x, double y) const;
  void InstallCallbacks();

  GLFWwindow* window_;
  engine::Input* input_ = nullptr;
};

}  // namespace desktop
