#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Over a beaten wild monster: catch it or let it go, and then the choice of a ball.
class CatchPanel : public Component {
public:
    struct Ball {
        Ref<ui::Text> limitTxt, rateTxt, countTxt;
        Ref<ui::Button> button;
        Ref<Object> adsObj, countObj;
        Ref<Object> empty;  ///< Covers a ball that cannot be thrown.
    };

    Ref<Object> panel1, panel2;
    Ref<ui::Button> catchBtn;
    Ball normalBall, speciaBall, epicBall;

    kit::Widget Layout();

    void LoadBallInfo();
    void OnClick_Catch();
    void OnClick_Release();
    void OnClick_BackPanel1();
    void OnClick_NormalBall();
    void OnClick_SpecialBall();
    void OnClick_EpicBall();
    void OnClick_OfferBall();

private:
    void OnEnable() override;
    void ShowBalls(bool shown);
    void SpendAndThrow(int ballLevel);
    void Throw(int ballLevel, Action landed = {});
};

}  // namespace wt
