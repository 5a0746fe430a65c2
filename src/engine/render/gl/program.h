#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/math.h"

namespace wt::gl {

/// A linked pair of shaders. It lives as long as the context.
class Program {
public:
    /// Throws with the driver's message when the shaders do not compile.
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines);

    void Use() const { glUseProgram(id_); }

    /// `name` must be a literal. The program must be in use; a uniform that this variant lacks is skipped.
    GLint Location(std::string_view name);
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

private:
    GLuint id_;
    std::unordered_map<std::string_view, GLint> locations_;
};

}  // namespace wt::gl
