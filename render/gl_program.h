// A linked GLSL ES 3.00 program. Build failures are programming errors in our own shader text,
// so they go to stderr with the compiler's log and leave the program unusable (nothing drawn).
#pragma once

#include "engine/log.h"

#include <GLES3/gl3.h>

namespace render {

class GlProgram {
 public:
  // Failures go to `log` with the compiler's info log.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name,
            engine::Log& log);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  bool Valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace render
