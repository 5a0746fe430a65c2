#pragma once

#include <array>

#include "game/ui/kit/fwd.h"

namespace wt {

class CharacterView;

/// The corner of the preview stage where the rides on sale turn, each before a camera of its own.
class ShopView : public Component {
public:
    enum class ViewType { Dragon, Fox, Reindeer };
    static constexpr int kRideCount = 3;

    static ShopView& Build(CharacterView& stage);

    std::array<Ref<Object>, kRideCount> rootSpawner;
    std::array<Ref<Object>, kRideCount> view;

    /// Leaves the other views as they are. A ride's model is made at its first showing, and kept.
    void Show(ViewType type);
    void HideAllCamera();

private:
    void Update() override;

    std::array<Ref<Object>, kRideCount> models_;
};

/// The live picture of a ride, on an offer or a shop panel.
class UIOfferType : public Component {
public:
    enum class TypeOfUI { Offer, ShopPack };

    ShopView::ViewType viewType = ShopView::ViewType::Dragon;
    TypeOfUI typeOfUI = TypeOfUI::Offer;
    Ref<ui::RawImage> textureRawImg;

    kit::Widget Layout(ShopView::ViewType ride, TypeOfUI place);

    /// Saves the picture as "image.png" in the data folder.
    void CreateImage() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowRide();
};

}  // namespace wt
