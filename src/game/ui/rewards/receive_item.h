#pragma once

#include <string>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// The picture and name of one thing received. It hops, rises, and goes back to the pool.
class ReceiveItemPool : public Component {
public:
    Ref<Object> root;
    Ref<ui::Image> itemIcon;
    Ref<ui::Text> itemName;

    kit::Widget Layout();

    void Show(int id);
    void ShowEquipment(int id);
    void ShowEgg(int id);
    void ShowMonster(int id, int level);

private:
    void OnEnable() override;
    void Fill(const Sprite& icon, std::string name);
    /// Hops and rises once its words are in, clear of the buttons and of the people at hand, then goes.
    void Fly();

    int itemID = 0;
};

/// Celebrates a gift over the player's head.
class ReceiveItem : public Component {
public:
    Template<ReceiveItemPool> itemPrefab;

    kit::Widget Layout();

    void Receive(int id);
    void ReciveEquipment(int id);
    void ReciveEgg(int id);
    void ReceiveMonster(int id, int level);

private:
    ReceiveItemPool& Announce();
};

}  // namespace wt
