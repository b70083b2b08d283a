// GLFW window with a GL ES 3.0 context, feeding the engine's input queue (see desktop_window.h).
#include "platform/desktop/desktop_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

// GLFW's X11 call for the primary selection, as glfw3native.h declares it; that header would
// bring in every X11 extension header for this one line.
extern "C" const char* glfwGetX11SelectionString(void);

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/desktop/glfw_keys.h"
#include "platform/desktop/window_icon.h"

namespace desktop {

namespace {

bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

std::string GlfwError() {
  const char* description = nullptr;
  int code = glfwGetError(&description);
  return description ? std::string(description) + " (GLFW error " + std::to_string(code) + ")"
                     : "no reason given by GLFW";
}

std::string EncodeUtf8(unsigned int cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The smallest window in which every label still fits, at a 100 % content scale.
constexpr int MIN_WIDTH = 270, MIN_HEIGHT = 480;

// A side's minimum: the scaled smallest side, but never more than three quarters of the first
// one, so a window that opened small for its scale (200 % on a 1366×768 screen) can still be
// made smaller.
int MinimumSide(int smallest, float scale, int first) {
  return std::max(1, std::min(static_cast<int>(smallest * scale), first * 3 / 4));
}

float ContentScale(GLFWmonitor* monitor) {
  float scale = 1;
  if (monitor) glfwGetMonitorContentScale(monitor, &scale, nullptr);
  return scale > 0 ? scale : 1;
}

bool OnSomeMonitor(const WindowPlace& place) {
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetMonitorWorkarea(monitors[i], &x, &y, &w, &h);
    // The title bar's corner on the area is enough to grab the window again.
    if (place.x >= x && place.x < x + w && place.y >= y && place.y < y + h) return true;
  }
  return false;
}

std::optional<WindowPlace> ChoosePlace(const WindowRequest& request, GLFWmonitor* monitor) {
  if (request.width > 0) return std::nullopt;
  if (request.remembered && OnSomeMonitor(*request.remembered)) return request.remembered;
  int x = 0, y = 0, w = 0, h = 0;
  if (monitor) glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
  if (w <= 0 || h <= 0) return WindowPlace{0, 0, 450, 800};
  return FitToWorkArea(x, y, w, h);
}

}  // namespace

WindowOpening DesktopWindow::Open(const WindowRequest& request, const std::string& title) {
  WindowOpening result;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    result.noDisplay = true;
    result.error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return result;
  }
  if (!glfwInit()) {
    result.noDisplay = true;
    result.error = "cannot open the display: " + GlfwError();
    return result;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);  // shown once placed
  // The class the desktop entry's StartupWMClass names, so the launcher's icon and the running
  // window are one entry in the task bar.
  glfwWindowHintString(GLFW_X11_CLASS_NAME, "pebblewick");
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "pebblewick");
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  std::optional<WindowPlace> place = ChoosePlace(request, monitor);
  int width = place ? place->width : request.width, height = place ? place->height : request.height;
  GLFWwindow* window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window) {
    result.error = "cannot open a window with an OpenGL ES 3.0 context: " + GlfwError() +
                   "; check that Mesa's EGL and GLES drivers (libegl-mesa0, libgl1-mesa-dri) "
                   "are installed";
    glfwTerminate();
    return result;
  }
  // The limits first: setting them writes the window's size hints afresh, which would drop the
  // "program-specified position" that setting the place adds, and the window manager would then
  // place the window itself.
  const float scale = ContentScale(monitor);
  glfwSetWindowSizeLimits(window, MinimumSide(MIN_WIDTH, scale, width),
                          MinimumSide(MIN_HEIGHT, scale, height), GLFW_DONT_CARE, GLFW_DONT_CARE);
  if (place) glfwSetWindowPos(window, place->x, place->y);
  glfwShowWindow(window);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);  // one frame per display refresh
  result.window.reset(new DesktopWindow(window));
  return result;
}

DesktopWindow::DesktopWindow(GLFWwindow* window) : window_(window) {
  glfwSetWindowUserPointer(window_, this);
  InstallCallbacks();
}

DesktopWindow::~DesktopWindow() {
  glfwDestroyWindow(window_);
  glfwTerminate();
}

DesktopWindow& DesktopWindow::From(GLFWwindow* window) {
  return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

engine::Vec2 DesktopWindow::ToFramebuffer(double x, double y) const {
  int winW = 0, winH = 0, fbW = 0, fbH = 0;
  glfwGetWindowSize(window_, &winW, &winH);
  glfwGetFramebufferSize(window_, &fbW, &fbH);
  float sx = winW > 0 ? static_cast<float>(fbW) / winW : 1;
  float sy = winH > 0 ? static_cast<float>(fbH) / winH : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void DesktopWindow::InstallCallbacks() {
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
    DesktopWindow& self = From(w);
    if (self.input_) self.input_->PointerMoved(self.ToFramebuffer(x, y), engine::MOUSE_POINTER);
  });
  glfwSetCursorEnterCallback(window_, [](GLFWwindow* w, int entered) {
    DesktopWindow& self = From(w);
    // Outside the window the mouse hovers no button; back in, its next move says where it is.
    if (self.input_ && !entered) self.input_->PointerLeft(engine::MOUSE_POINTER);
  });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
    DesktopWindow& self = From(w);
    if (!self.input_) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    engine::Vec2 p = self.ToFramebuffer(x, y);
    // X11's middle button pastes the text selected anywhere into the field under it.
    if (button == GLFW_MOUSE_BUTTON_MIDDLE && action == GLFW_PRESS) {
      const char* selection = glfwGetX11SelectionString();
      if (selection && *selection) self.input_->PastedAt(p, selection);
      return;
    }
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    // The mouse is one pointer: its press and release pair up as a finger's do.
    if (action == GLFW_PRESS) self.input_->PointerDown(p, engine::MOUSE_POINTER);
    if (action == GLFW_RELEASE) self.input_->PointerUp(p, engine::MOUSE_POINTER);
  });
  glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int mods) {
    DesktopWindow& self = From(w);
    std::optional<engine::Key> known = KeyOfGlfw(key, mods);
    if (!self.input_ || !known) return;
    const engine::Key engineKey = *known;
    if (action == GLFW_RELEASE) return self.input_->KeyUp(engineKey);
    // Held editing and paging keys repeat; a held Escape must not close panel after panel.
    if (action == GLFW_REPEAT &&
        (engineKey == engine::Key::Escape || engineKey == engine::Key::Quit))
      return;
    self.input_->KeyDown(engineKey);
  });
  glfwSetScrollCallback(window_, [](GLFWwindow* w, double, double dy) {
    DesktopWindow& self = From(w);
    if (!self.input_ || dy == 0) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    self.input_->Wheel(static_cast<float>(dy), self.ToFramebuffer(x, y));
  });
  glfwSetCharCallback(window_, [](GLFWwindow* w, unsigned int codepoint) {
    DesktopWindow& self = From(w);
    if (self.input_) self.input_->TextEntered(EncodeUtf8(codepoint));
  });
  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int, int) { From(w).redraw_ = true; });
  glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) { From(w).redraw_ = true; });
  glfwSetDropCallback(window_, [](GLFWwindow* w, int count, const char** paths) {
    DesktopWindow& self = From(w);
    if (self.onDrop_) self.onDrop_(std::vector<std::string>(paths, paths + count));
  });
}

bool DesktopWindow::PollInput(engine::Input& input) {
  // Events also arrive while the loop sleeps in WaitEvents, so the input stays attached.
  if (input_ != &input)
    input.SetClipboard([window = window_] {
      const char* text = glfwGetClipboardString(window);
      return std::string(text ? text : "");
    });
  input_ = &input;
  glfwPollEvents();
  return std::exchange(redraw_, false);
}

void DesktopWindow::DrawableSize(int& width, int& height) {
  glfwGetFramebufferSize(window_, &width, &height);
}

void DesktopWindow::Present() { glfwSwapBuffers(window_); }

bool DesktopWindow::ShouldClose() const { return glfwWindowShouldClose(window_); }

void DesktopWindow::RequestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

void DesktopWindow::Wake() { glfwPostEmptyEvent(); }

void DesktopWindow::WaitEvents(double seconds) {
  if (seconds <= 0) return;
  if (std::isinf(seconds))
    glfwWaitEvents();
  else
    glfwWaitEventsTimeout(seconds);
}

void DesktopWindow::SetIconFromSkin(const std::string& skinPngPath) {
  std::vector<uint8_t> pixels = HeadIcon(skinPngPath);
  if (pixels.empty()) return;
  GLFWimage icon{ICON_SIDE, ICON_SIDE, pixels.data()};
  glfwSetWindowIcon(window_, 1, &icon);
}

WindowPlace DesktopWindow::Place() const {
  WindowPlace place;
  glfwGetWindowPos(window_, &place.x, &place.y);
  glfwGetWindowSize(window_, &place.width, &place.height);
  return place;
}

double DesktopWindow::RefreshInterval() const {
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  return mode && mode->refreshRate > 0 ? 1.0 / mode->refreshRate : 1.0 / 60;
}

}  // namespace desktop
