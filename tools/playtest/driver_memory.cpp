// What the driver can tell of the memory that the game holds.

#include <malloc.h>

#include <fstream>
#include <string>

#include "engine/core/run/runtime.h"
#include "engine/io/json/json.h"
#include "engine/render/pictures/sprite_atlas.h"
#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

constexpr double kMegabyte = 1 << 20;

/// From /proc: what the process holds in memory, in megabytes.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

std::size_t CountObjects(const Object& root) {
    std::size_t count = 1;
    for (const Object* child : root.Children()) count += CountObjects(*child);
    return count;
}

double Rounded(double megabytes) {
    return static_cast<double>(static_cast<long long>(megabytes * 10 + 0.5)) / 10;
}

}  // namespace

std::string Driver::DescribeMemory() const {
    const struct mallinfo2 heap = mallinfo2();
    std::size_t objects = 0;
    for (const Object* root : Scenes::Roots()) objects += CountObjects(*root);
    const SpriteAtlas::Usage atlas = Runtime::Get<SpriteAtlas>().Measure();
    Json memory;
    memory["residentMb"] = Rounded(ResidentMb());
    memory["heapMb"] = Rounded(static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte);
    // What the allocator holds from the system, in use or not: above the heap in use, it tells freed pages that
    // stay resident from memory still owned.
    memory["heapHeldMb"] = Rounded(static_cast<double>(heap.arena + heap.hblkhd) / kMegabyte);
    memory["objects"] = static_cast<int>(objects);
    memory["monsters"] = DataManager::InstanceUserData().UnlockedMonstersCount();
    memory["sprites"] = static_cast<int>(atlas.sprites);
    memory["spritePictures"] = static_cast<int>(atlas.pictures);
    memory["atlasMb"] = Rounded(static_cast<double>(atlas.texels + atlas.keptTexels) * 4 / kMegabyte);
    return memory.Dump();
}

}  // namespace wt::playtest
