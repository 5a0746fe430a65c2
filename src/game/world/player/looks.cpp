/*
 * Applies the player's looks to a model: skin colour, the equipped hair and clothes, and a face
 * animated by shifting its texture.
 */
#include "game/world/player/looks.h"

#include "engine/anim/models.h"
#include "game/core/data/data_manager.h"

namespace wt {

void PlayerSkinColor::UpdateSkin(int id) {
    Owner().Get<ModelInstance>().SetColor("skin", SkinTone(id));
}

void SkinController::DisableAll() {
    for (const Item& item : hairs) item.obj->SetActive(false);
    for (const Item& item : cloths) item.obj->SetActive(false);
}

void SkinController::Show() {
    const auto showFirst = [](const std::vector<Item>& items, int id) {
        const auto found = std::ranges::find(items, id, &Item::id);
        if (found != items.end()) found->obj->SetActive(true);
    };
    // Hides the earlier choice first. An id that is not in its list then leaves nothing of that
    // kind showing.
    DisableAll();
    showFirst(hairs, DataManager::InstanceUserData().currentHatID);
    showFirst(cloths, DataManager::InstanceUserData().currentSkinID);
}

void EmotionFace::Run(int firstFrame, int lastFrame) {
    // IEFlip never ends by itself, so an earlier run would go on changing the same offset.
    StopAllRoutines();
    StartRoutine(IEFlip(firstFrame, lastFrame));
}

Routine EmotionFace::IEFlip(int firstFrame, int lastFrame) {
    auto& face = Owner().Get<MeshRenderer>();
    const float frameWidth = 1.0f / static_cast<float>(frameCount);
    face.textureScale = {frameWidth, 1};
    for (int frame = firstFrame;; frame = frame == lastFrame ? firstFrame : frame + 1) {
        // With 6 frames, frame 3 gives an offset of 1/6, the second column, and frame 1 gives
        // -1/6, which relies on the texture repeating.
        face.textureOffset = {frameWidth * static_cast<float>(frame - 2), 0};  // Frame 1 is the strip's last column.
        co_await Seconds(frameTime);
    }
}

}  // namespace wt
