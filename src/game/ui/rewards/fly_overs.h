#pragma once

#include <vector>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"

// Flocks of coins that scatter from a point on the screen and then fly to a counter. They grant nothing.

namespace wt {

/// Has a flock of its own for each currency.
class CollectionPanel : public Component {
public:
    struct Item {
        Ref<Object> target;
        std::vector<Ref<Object>> items;
    };

    Item food;
    Item coin;
    Item diamond;

    kit::Widget Layout();

    void ShowFood(Vec3 start);
    void ShowCoin(Vec3 start);
    void ShowDiamond(Vec3 start);

private:
    Routine IEFly(Item flock, Vec3 start);
};

/// One flock of any picture, which returns to the `ObjectPool` when it has landed.
class CollectionMover : public Component {
public:
    float speed = 10;
    std::vector<Ref<ui::Image>> collections;

    kit::Widget Layout();

    void Show(Sprite icon, float x, float y, Ref<Object> target, int max);

private:
    Routine IEFly(Sprite icon, Vec3 start, Ref<Object> target, int count);
};

/// Sends off as many movers as are needed.
class CollectionGUI : public Component {
public:
    Ref<Object> coinTarget;
    Ref<Object> foodTarget;
    Sprite coinSprite;
    Sprite foodSprite;
    Template<CollectionMover> collectionPrefab;  ///< The plain mover unless set.

    void ShowCoin(float fromX, float fromY, int count);
    void ShowFood(float fromX, float fromY, int count);

private:
    CollectionMover& TakeMover();
};

}  // namespace wt
