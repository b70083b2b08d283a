// OffscreenGl:
// - EGL display on Mesa's surfaceless platform, ES 3 context current without a surface
// - RGBA8 colour + DEPTH24 renderbuffers in one framebuffer object, resizable
// - read-back bottom row first; every failure names the EGL/GL call, its code and the packages
#include "platform/headless/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>

namespace headless {

namespace {

// Fail puts this behind its message, hence the leading semicolon. The size error in Create is
// written without it, as no package would cure a bad size.
constexpr const char* INSTALL_HINT =
    "; headless rendering needs Mesa's EGL and drivers (install libegl-mesa0 and libgl1-mesa-dri)";

// Pads to at least four digits, so 0x500 reads "0x0500". A 32-bit code needs at most ten
// characters and the final zero, which fits the buffer.
std::string Hex(unsigned code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", code);
  return text;
}

// The result is false in every case, so a caller can report and leave in one return statement. A
// null `error` drops the message.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + INSTALL_HINT;
  return false;
}

// Call it straight after the failing call: eglGetError gives the state of this thread's latest EGL
// call, so another one in between would hide the code.
bool FailEgl(std::string* error, const char* call) {
  return Fail(error, std::string(call) + " failed with EGL error " + Hex(eglGetError()));
}

// Matches whole names in a space-separated list. A bare find would accept
// "EGL_KHR_surfaceless_context" inside a longer name that merely starts with it, so both ends must
// be a space or the edge of the list. A null list, which eglQueryString gives on failure, counts
// as empty.
bool HasExtension(const char* list, const std::string& name) {
  std::string all = list ? list : "";
  for (size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) {
    size_t end = at + name.size();
    if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
  }
  return false;
}

}  // namespace

// The two "no" values record how far the setup got, and both destructors read them to decide what
// there is to release. Defined here so that the header needs no EGL includes.
struct OffscreenGl::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;

  bool Open(std::string* error);
  bool CreateContext(std::string* error);
  ~Egl();
};

bool OffscreenGl::Egl::Open(std::string* error) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
    return Fail(error, "EGL has no EGL_MESA_platform_surfaceless (client extensions: " +
                           std::string(clientExtensions ? clientExtensions : "none") + ")");
  // An extension function need not be exported by the library, so it is looked up at run time. The
  // pointer alone proves no support, hence the extension check before it.
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return FailEgl(error, "eglGetProcAddress(eglGetPlatformDisplayEXT)");
  display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return FailEgl(error, "eglGetPlatformDisplayEXT(surfaceless)");
  if (!eglInitialize(display, nullptr, nullptr)) {
    // Back to the unopened state, so the destructor has nothing to do.
    display = EGL_NO_DISPLAY;
    return FailEgl(error, "eglInitialize");
  }
  // Without this extension a context cannot be made current with EGL_NO_SURFACE, as the code below
  // does throughout.
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
    return Fail(error, "EGL display has no EGL_KHR_surfaceless_context");
  return true;
}

bool OffscreenGl::Egl::CreateContext(std::string* error) {
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return FailEgl(error, "eglBindAPI(EGL_OPENGL_ES_API)");
  // The surface type must be named: EGL's default asks for window support, which a platform
  // without windows does not offer. No pbuffer is ever created here.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count))
    return FailEgl(error, "eglChooseConfig");
  // Finding no match is a success to EGL, with no error code to report, so this uses Fail and not
  // FailEgl.
  if (count == 0) return Fail(error, "eglChooseConfig found no OpenGL ES 3 configuration");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return FailEgl(error, "eglCreateContext(OpenGL ES 3)");
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    return FailEgl(error, "eglMakeCurrent(EGL_NO_SURFACE)");
  return true;
}

OffscreenGl::Egl::~Egl() {
  if (display == EGL_NO_DISPLAY) return;
  if (context != EGL_NO_CONTEXT) {
    // A context that is still current would only be marked for deletion, so it is released first.
    // The test leaves another current context alone.
    if (eglGetCurrentContext() == context)
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }
  // The display is left initialised: EGL shares it between every context of the process, and
  // terminating it unloads Mesa's driver, whose own allocations then read as leaks.
}

OffscreenGl::OffscreenGl() : egl_(std::make_unique<Egl>()) {}

std::unique_ptr<OffscreenGl> OffscreenGl::Create(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error)
      *error = "offscreen size must be positive, not " + std::to_string(width) + "×" +
               std::to_string(height);
    return nullptr;
  }
  // The constructor is private, out of reach of make_unique.
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  gl->width_ = width;
  gl->height_ = height;
  // Each step needs the one before it, and the chain stops at the first failure. Returning then
  // destroys `gl`, which releases whatever was already made.
  if (!gl->egl_->Open(error) || !gl->egl_->CreateContext(error) || !gl->CreateFramebuffer(error))
    return nullptr;
  return gl;
}

// Needs the context that CreateContext left current, and width_ and height_ already set. It leaves
// the new framebuffer bound.
bool OffscreenGl::CreateFramebuffer(std::string* error) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  AllocateStorage();
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    return Fail(error, "glCheckFramebufferStatus gave " + Hex(status) + " for RGBA8 + DEPTH24");
  return true;
}

// Gives the same renderbuffer names new storage, so their attachments stay valid and Resize need
// not attach them again. The old contents are lost.
void OffscreenGl::AllocateStorage() {
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

OffscreenGl::~OffscreenGl() {
  // Without a context no GL object was made. Otherwise they are deleted here, while the context
  // still exists: egl_ is destroyed after this body.
  if (egl_->context == EGL_NO_CONTEXT) return;
  MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void OffscreenGl::MakeCurrent() {
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// A size that is unchanged or not positive is ignored without an error, unlike in Create.
void OffscreenGl::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  MakeCurrent();
  AllocateStorage();
}

std::vector<engine::Color32> OffscreenGl::ReadPixels() const {
  // The cast comes before the product, so it is computed as size_t. glReadPixels writes four bytes
  // a pixel, so Color32 must be exactly that large.
  std::vector<engine::Color32> pixels(static_cast<size_t>(width_) * height_);
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // RGBA rows are always a multiple of 4 bytes, so no padding is written. With 8, a width of 3
  // would stretch 12-byte rows to 16 and overrun the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL's rows run bottom to top, the same as engine::Texture, so no flip is needed.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace headless
