#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/geometry/mesh.h"
#include "engine/render/gl/program.h"
#include "engine/render/pictures/texture.h"

namespace wt::gl {

/// Describes one attribute of the bound vertex buffer.
void Attribute(GLuint location, int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset);

/// The device's copies of meshes and textures, made on first use and dropped after their originals.
/// What is left at the end goes with the context.
class Resources {
public:
    Program& UseProgram(const char* vertexSource, const char* fragmentSource, const std::string& defines = {});
    void Bind(const MeshPtr& mesh);
    void Bind(const TexturePtr& texture);
    /// The framebuffer that draws into a render texture.
    GLuint FramebufferOf(const TexturePtr& target);
    /// A framebuffer with depth, at least as large as `size`, for drawing a view of that size into its lower left
    /// corner. Its contents do not last.
    GLuint Workspace(IVec2 size, bool multisampled);

    void DropUnused();

private:
    struct MeshCopy {
        GLuint vertexArray = 0;
        GLuint buffers[2] = {};
    };
    struct TextureCopy {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        std::uint32_t revision = 0;
        IVec2 size{0};
    };
    struct WorkBuffers {
        IVec2 size;
        bool multisampled;
        GLuint framebuffer = 0;
        GLuint renderbuffers[2] = {};
    };

    static TextureCopy Create(const Texture& texture);
    static void Delete(const TextureCopy& copy);
    static WorkBuffers Create(IVec2 size, bool multisampled);

    std::map<std::pair<const char*, std::string>, Program> programs_;
    std::map<std::weak_ptr<const Mesh>, MeshCopy, std::owner_less<>> meshes_;
    std::map<std::weak_ptr<Texture>, TextureCopy, std::owner_less<>> textures_;
    std::vector<WorkBuffers> workspaces_;  // Most recently used last.
};

}  // namespace wt::gl
