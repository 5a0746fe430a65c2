/*
 * Builds the preview stage 500 units below its parent: a spot for a model, a camera that renders
 * into one shared picture, and the shop, versus and customize views. `Build` puts the stage
 * together while it is inactive and switches it on as its last step, once the references are set.
 * The camera itself stays off and is reached through `cameraView`.
 */
#include "engine/render/renderer.h"
#include "engine/render/view/camera.h"
#include "game/monsters/screens/versus/versus_view.h"
#include "game/shop/packs/ride_preview.h"
#include "game/ui/preview/character_view.h"
#include "game/world/creation/customize_view.h"

namespace wt {

namespace {

constexpr int kPicturePixels = 768;
constexpr int kOfferPixels = 512;
const Vec3 kStagePosition{0, -500, 0};
const Vec3 kCameraPosition{0, 0.85f, -2.6f};
const Vec3 kLookAt{0, 0.45f, 0};

}  // namespace

// `Stage` is local to this function, so the texture is reached through here alone; `Build` makes
// it the camera's target.
const std::shared_ptr<RenderTexture>& CharacterView::Picture() {
    struct Stage {
        RenderTexturePtr picture = std::make_shared<RenderTexture>(kPicturePixels, kPicturePixels);
    };
    return Runtime::Get<Stage>().picture;
}

CharacterView& CharacterView::Build(Object& parent) {
    Object& stage = Object::CreateInactive("CharacterView", &parent);
    stage.SetLocalPosition(kStagePosition);
    auto& self = stage.Add<CharacterView>();
    for (auto& picture : self.view) picture = std::make_shared<RenderTexture>(kOfferPixels, kOfferPixels);

    self.root = stage.AddChild("Spot");
    self.root->SetLocalEuler({0, 200, 0});  // Models face the camera, in three-quarter view.

    Camera& camera = stage.AddChild<Camera>("Camera", kCameraPosition);
    // The view runs along (0, -0.4, 2.6), a downward tilt of about nine degrees.
    camera.Owner().SetLocalRotation(LookRotation(kLookAt - kCameraPosition));
    camera.fieldOfView = 28;
    camera.farClip = 12;
    camera.backdrop = Backdrop::Transparent;
    camera.lighting = Lighting{.direction = {0.4f, -0.55f, 0.73f}};
    camera.target = Picture();
    // The stage's first showing, in the middle of a screen's opening, would otherwise pay for it.
    Renderer::Prepare(camera.target);
    camera.SetActive(false);
    self.cameraView = camera;
    self.uiShopView = ShopView::Build(self);
    self.versusView = VersusView::Build(stage);
    self.customizeView = CustomizeView::Build(stage);

    stage.SetActive(true);
    return self;
}

}  // namespace wt
