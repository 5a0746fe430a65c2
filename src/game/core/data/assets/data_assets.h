#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/pictures/sprite.h"
#include "game/core/data/ids.h"

// The entries of the asset registry. An `icon` is a name that converts to a `Sprite` wherever one is wanted;
// a `model` is the name of a model, or empty.

namespace wt {

struct MonsterAsset {
    int id = 0;
    std::string name;  ///< At the first stage.

    std::string Model(int stage) const;
    Sprite Icon(int stage) const;
};

struct ItemAsset {
    enum class ItemType { Ticket, Ball, Artifact, Box, Others, Egg, EggFragment, Potion, AdsTicket };

    int id = 0;
    ItemType type = ItemType::Others;
    std::string name;
    std::string icon;
    std::string model;
    std::string des;

    void Fields(auto& field) {
        field("id", id);
        field("type", type);
        field("name", name);
        field("icon", icon);
        field("model", model);
        field("des", des);
    }
};

/// What an egg item hatches.
struct EggContents {
    int id = 0;  ///< The egg's item id.
    std::vector<int> monsterIds;
    int levelMin = 0;
    int levelMax = 0;           ///< Excluded.
    int fragmentRequired = 20;  ///< Fragments that merge into one egg.

    void Fields(auto& field) {
        field("id", id);
        field("monsterIds", monsterIds);
        field("levelMin", levelMin);
        field("levelMax", levelMax);
        field("fragmentRequired", fragmentRequired);
    }
};

/// The skin tones to choose from. Saves hold the index.
inline constexpr std::array<Color, 5> kSkinColors = {Color::Hex(0xFFD9B8), Color::Hex(0xF7C08F), Color::Hex(0xDDA070),
                                                     Color::Hex(0xB0744A), Color::Hex(0x7D4E34)};
/// An index outside `kSkinColors` gives the nearest.
Color SkinTone(int index);

struct EquipmentAsset {
    enum class EquipmentType { Hat, Skin, Rod, Vehicle };
    enum class EquipmentGender { Boy, Girl, Both };

    int id = 0;
    EquipmentType type = EquipmentType::Hat;
    EquipmentGender gender = EquipmentGender::Both;
    std::string name;
    std::string iconName;  ///< Empty when the icon is a portrait of the model.
    std::string model;     ///< For a skin, the whole character.

    /// A skin's is a portrait in the player's own skin tone.
    Sprite Icon() const;
    /// A skin's in that tone, as one is being chosen.
    Sprite Icon(int skinTone) const;

    void Fields(auto& field) {
        field("id", id);
        field("type", type);
        field("gender", gender);
        field("name", name);
        field("iconName", iconName);
        field("model", model);
    }
};

/// A currency, a badge or a timed egg.
struct NamedAsset {
    int id = 0;
    std::string name;
    std::string icon;  ///< A currency's icon is also its inline sprite.
    std::string model;

    void Fields(auto& field) {
        field("id", id);
        field("name", name);
        field("icon", icon);
        field("model", model);
    }
};

using CurrencyAsset = NamedAsset;
using BadgesAsset = NamedAsset;
using EggAsset = NamedAsset;

/// The look of a trainer or another person.
struct EnemyAsset {
    int id = 0;
    std::string model;
    bool pvp = false;  ///< Generated PvP opponents may look like this.

    Sprite Icon() const;

    void Fields(auto& field) {
        field("id", id);
        field("model", model);
        field("pvp", pvp);
    }
};

/// The pictures of one element.
struct GenerationAsset {
    int id = 0;
    std::string icon;
    std::string frame;  ///< The card behind a monster's portrait.
    std::string color;  ///< As "#RRGGBB".
    std::string eggIcon;
    std::string pieceIcon;
    std::string eggModel;

    void Fields(auto& field) {
        field("id", id);
        field("icon", icon);
        field("frame", frame);
        field("color", color);
        field("eggIcon", eggIcon);
        field("pieceIcon", pieceIcon);
        field("eggModel", eggModel);
    }
};

/// A skill; its id is also the status that it causes.
struct SkillDataSO {
    /// When an enemy uses it. Each list holds a percent chance by AI level.
    struct Config {
        float cond1 = 0;  ///< At or below this share of the user's health, `true1` holds.
        std::vector<float> true1;
        float cond2 = 0;  ///< Otherwise, at or below this share of the target's health `true2` holds, else `false2`.
        std::vector<float> true2;
        std::vector<float> false2;

        void Fields(auto& field) {
            field("cond1", cond1);
            field("true1", true1);
            field("cond2", cond2);
            field("true2", true2);
            field("false2", false2);
        }
    };

    int skillID = 0;
    std::string skillName = "Skill";
    std::string icon;  ///< For its button and its status alike.
    std::string skillDescription;
    std::string skillToast;
    bool IsAffectYourself = false;
    int turnCount = 1;
    Config config;

    /// The icon on a disc in the colour of that species' element.
    Sprite GetSkillIcon(int speciesId) const;

    void Fields(auto& field) {
        field("skillID", skillID);
        field("skillName", skillName);
        field("icon", icon);
        field("skillDescription", skillDescription);
        field("skillToast", skillToast);
        field("IsAffectYourself", IsAffectYourself);
        field("turnCount", turnCount);
        field("config", config);
    }
};

/// A character's lines as one authored set: its lines after a win and a loss, its chatter, and scripted exchanges
/// by name. The characters of the maps speak from the dialogue table instead, so no content fills this.
struct NpcDialogSO {
    struct Content {
        std::vector<std::string> contents;  ///< Shown one after another.
    };

    Content winContent;
    Content loseContent;
    std::vector<Content> randomContents;
    std::map<std::string, std::vector<Content>, std::less<>> sequenceContents;
};

}  // namespace wt
