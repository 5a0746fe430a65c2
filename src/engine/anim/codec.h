#pragma once

#include <string>
#include <string_view>

#include "engine/anim/model/model.h"
#include "engine/anim/rig.h"

/// The compiled forms of models and rigs. Decoding throws on bytes that are damaged or of another version.
namespace wt {

std::string EncodeModel(const Model& model);
Model DecodeModel(std::string_view bytes);

std::string EncodeRig(const Rig& rig);
Rig DecodeRig(std::string_view bytes);

/// Relative to the content folder.
std::string ModelFileName(std::string_view model);
std::string RigFileName(std::string_view rig);

}  // namespace wt
