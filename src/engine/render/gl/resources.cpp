/*
 * Keeps the GL copies of meshes and textures, the compiled shader variants and a small pool of
 * framebuffers for drawing views. Binding makes a copy on first use, and a texture whose revision
 * has moved on gets its changed rows uploaded. Meshes and textures are held by weak pointers, so a
 * copy does not keep its original alive, and DropUnused deletes the copies whose originals are
 * gone.
 */
#include "engine/render/gl/resources.h"

#include <algorithm>
#include <cstddef>

namespace wt::gl {
namespace {

constexpr int kSamples = 4;
/// Every view draws in a corner of one that is large enough, so a run needs a few: one of the screen's size, and
/// one for a square picture taller than the screen is wide. Each is many megabytes, and a fresh one costs a frame.
constexpr std::size_t kWorkspacesKept = 3;

bool IsMask(const Texture& texture) {
    return texture.GetFormat() == Texture::Format::Mask;
}

GLenum PixelFormat(const Texture& texture) {
    return IsMask(texture) ? GL_RED : GL_RGBA;
}

// `rows` holds the first row and the one after the last. For RGBA 64 pixels wide a row is 256
// bytes, so rows 10 to 14 upload four rows from byte 2560. Smaller mipmap levels would still show
// the old texels, so they are built again.
void UploadRows(const Texture& texture, IVec2 rows) {
    const std::size_t rowBytes = texture.Bytes().size() / texture.Size().y;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.Size().x, rows.y - rows.x, PixelFormat(texture),
                    GL_UNSIGNED_BYTE, texture.Bytes().data() + rowBytes * rows.x);
    if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void Attribute(GLuint location, int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL reads the pointer as a byte offset into it.
    glVertexAttribPointer(location, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

// The key is the address of the fragment source plus the defines. The vertex source is not in it,
// so a fragment source must go with the same vertex source each time. Compiling happens only for a
// new key.
Program& Resources::UseProgram(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    Program& program =
        programs_.try_emplace({fragmentSource, defines}, vertexSource, fragmentSource, defines).first->second;
    program.Use();
    return program;
}

void Resources::Bind(const MeshPtr& mesh) {
    MeshCopy& copy = meshes_[mesh];
    // The vertex array remembers the attributes and the index buffer, so binding it is enough for
    // a known mesh.
    if (copy.vertexArray) return glBindVertexArray(copy.vertexArray);

    glGenVertexArrays(1, &copy.vertexArray);
    glGenBuffers(2, copy.buffers);
    glBindVertexArray(copy.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh->vertices).size_bytes(), mesh->vertices.data(), GL_STATIC_DRAW);
    // This binding is stored in the vertex array, which therefore has to be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->indices).size_bytes(), mesh->indices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    // Colour bytes are scaled to 0 to 1. The joint bytes below keep their 0 to 255, since the
    // first is an index.
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(4, 3, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, joint));
}

void Resources::Bind(const TexturePtr& texture) {
    TextureCopy& copy = textures_[texture];
    // A camera's picture that is drawn at a new size is made afresh; it holds nothing that outlasts a frame.
    if (copy.texture && copy.size != texture->Size()) {
        Delete(copy);
        copy = {};
    }
    if (!copy.texture) copy = Create(*texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A copy fresh from Create already has the current revision and returns here without a second
    // upload.
    if (copy.revision == texture->Revision()) return;
    UploadRows(*texture, texture->RowsChangedSince(copy.revision));
    copy.revision = texture->Revision();
}

Resources::TextureCopy Resources::Create(const Texture& texture) {
    const IVec2 size = texture.Size();
    TextureCopy copy{.revision = texture.Revision(), .size = size};
    const TextureOptions& options = texture.Options();
    // A texture without bytes starts out as zeros. Four bytes a texel is enough for both formats.
    const std::vector<std::uint32_t> blank(texture.Bytes().empty() ? size.x * size.y : 0);
    glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // GL otherwise expects rows padded to four bytes: a mask 5 wide would be read as 8 bytes a
    // row. UploadRows relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, IsMask(texture) ? GL_R8 : GL_RGBA8, size.x, size.y, 0, PixelFormat(texture),
                 GL_UNSIGNED_BYTE, blank.empty() ? static_cast<const void*>(texture.Bytes().data()) : blank.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return copy;
}

// GL skips names that are 0, so a texture that never had a framebuffer needs no check.
void Resources::Delete(const TextureCopy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.texture);
}

GLuint Resources::FramebufferOf(const TexturePtr& target) {
    // This comes first because a change of size replaces the copy and clears its framebuffer,
    // which is then made anew below.
    Bind(target);
    TextureCopy& copy = textures_[target];
    if (!copy.framebuffer) {
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return copy.framebuffer;
}

// Takes the smallest buffers that fit, or makes new ones, and puts them at the end of the list:
// using B of A, B, C leaves A, C, B. A fourth entry pushes out the front one, the least recently
// used, and never the one returned. The caller must bind the result, as only a new one is left
// bound.
GLuint Resources::Workspace(IVec2 size, bool multisampled) {
    const auto fits = [&](const WorkBuffers& work) {
        return glm::all(glm::greaterThanEqual(work.size, size)) && work.multisampled == multisampled;
    };
    const auto smallest = [](const WorkBuffers& work) { return work.size.x * work.size.y; };
    auto found = workspaces_.end();
    for (auto work = workspaces_.begin(); work != workspaces_.end(); ++work) {
        if (fits(*work) && (found == workspaces_.end() || smallest(*work) < smallest(*found))) found = work;
    }
    if (found != workspaces_.end()) {
        std::rotate(found, found + 1, workspaces_.end());
    } else {
        workspaces_.push_back(Create(size, multisampled));
    }
    if (workspaces_.size() > kWorkspacesKept) {
        glDeleteFramebuffers(1, &workspaces_.front().framebuffer);
        glDeleteRenderbuffers(2, workspaces_.front().renderbuffers);
        workspaces_.erase(workspaces_.begin());
    }
    return workspaces_.back().framebuffer;
}

Resources::WorkBuffers Resources::Create(IVec2 size, bool multisampled) {
    WorkBuffers work{size, multisampled};
    glGenFramebuffers(1, &work.framebuffer);
    glGenRenderbuffers(2, work.renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, work.framebuffer);
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Zero samples gives plain storage. Colour and depth use the same count, without which the
        // framebuffer would be incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(work.renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(work.renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    return work;
}

void Resources::DropUnused() {
    // The maps order their keys by owner, which stays the same after expiry, so dead entries keep
    // their place until they are erased. The GL names go first, as nothing else holds them.
    std::erase_if(meshes_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vertexArray);
        glDeleteBuffers(2, entry.second.buffers);
        return true;
    });
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        Delete(entry.second);
        return true;
    });
}

}  // namespace wt::gl
