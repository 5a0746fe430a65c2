find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 bullet zlib libcurl)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
