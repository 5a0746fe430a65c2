#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/maps/source/readers.h"

namespace wt::content {

/// The text of every file in the maps folder, and of the tables that places refer to, by path.
using MapTexts = std::map<std::string, std::string>;

MapTexts ReadMapTexts(const std::string& sourceDir);

/// All places, read, cast and checked. Throws a SourceError at the first fault.
class MapSources {
public:
    explicit MapSources(const MapTexts& texts);
    MapSources(const MapSources&) = delete;
    MapSources& operator=(const MapSources&) = delete;

    MapKit kit;
    /// By kind, then number.
    std::vector<Place> places;
    std::vector<DialogTextConfig> dialogue;

private:
    void Check() const;
};

}  // namespace wt::content
