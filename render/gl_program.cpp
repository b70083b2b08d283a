// GlProgram: compile both stages, link, report the info log of whatever failed.
#include "render/gl_program.h"

#include <string>

namespace render {

namespace {

// isProgram must match the kind of object, because GL queries shaders and programs through
// separate calls.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating NUL, so a 20-character log gives a 21-byte string ending in
  // that NUL; length 0 still leaves one byte.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

// Returns a shader the caller must delete, or 0 once the failure is logged and the shader deleted.
GLuint Compile(GLenum stage, const char* source, const char* name, engine::Log& log) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  log.Write(std::string("render: ") + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
            " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name,
                     engine::Log& log) {
  // Both stages compile before either result is tested, so one run logs the errors of both.
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name, log);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, log);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      log.Write(std::string("render: ") + name +
                " program does not link: " + InfoLog(program_, true));
      // The info log is read before this delete; zeroing program_ then makes Valid() false and the
      // destructor skip it.
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // Also frees the lone shader when the other stage failed; shaders attached to a linked program
  // live on until it is deleted.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace render
