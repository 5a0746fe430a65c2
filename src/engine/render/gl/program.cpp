/*
 * Builds a program from two shader sources with the same defines in front of both, and remembers
 * where its uniforms are. A failed compile or link throws with the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

namespace wt::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line before all else, so the defines come second.
    const std::array pieces{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
    }
    glAttachShader(program, shader);
    // GL only marks the shader here and frees it once no program has it attached.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("shaders do not link: ") + message.data());
}

// The map keeps the view, not a copy of the characters. A missing uniform is remembered as -1,
// which glUniform calls ignore.
GLint Program::Location(std::string_view name) {
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id_, name.data());
    return entry->second;
}

}  // namespace wt::gl
