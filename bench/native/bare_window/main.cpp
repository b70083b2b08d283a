// The floor of the desktop program's start: a bare GLFW window with the program's context (EGL,
// OpenGL ES 3.0) that clears and presents one frame, then ends.
//
// usage: pw_bare_window WIDTH HEIGHT
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  if (!glfwInit()) {
    std::fprintf(stderr, "pw_bare_window: cannot open the display\n");
    return 1;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  GLFWwindow* window =
      glfwCreateWindow(std::atoi(argv[1]), std::atoi(argv[2]), "bare", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "pw_bare_window: cannot open a window with an OpenGL ES 3.0 context\n");
    return 1;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  glClearColor(0.5f, 0.7f, 0.9f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
