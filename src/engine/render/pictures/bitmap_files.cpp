/*
 * Turns PNG and SVG bytes into bitmaps and writes bitmaps as PNG, through SDL_image. Both decoders
 * open a stream on the caller's bytes and hand the surface to `Take`, which converts it to one
 * pixel layout. Failures surface as exceptions, and owning pointers release the SDL objects on
 * each way out.
 */
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/render/pictures/bitmap.h"

namespace wt {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    // Reads the caller's memory without copying it, so the bytes must outlive the stream.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw std::runtime_error("the picture is empty");
    return stream;
}

Bitmap Take(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    // A failed decode arrives as null and stays null, so the one check below covers both decoding
    // and converting.
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(std::string("cannot decode the picture: ") + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad rows: `pitch` can exceed four bytes a pixel.
        std::memcpy(&bitmap.pixels[y * rgba->w], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
    // The temporary stream lives until the end of the whole statement, so it is still open while
    // the picture is decoded.
    return Take(IMG_LoadPNG_RW(Open(bytes).get()));
}

Bitmap Bitmap::FromSvg(std::string_view svg, IVec2 size) {
    return Take(IMG_LoadSizedSVG_RW(Open(svg).get(), size.x, size.y));
}

void Bitmap::SavePng(const std::string& path) const {
    std::error_code reportedBySaving;
    // The overload with an error code does not throw; if the folder is missing, the save below
    // fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);
    // The surface borrows the pixels and does not free them. SDL asks for a mutable pointer, hence
    // the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace wt
