/*
 * Shows the pipe puzzle and turns presses into moves on a `NodeBoard`. `InitLevel` only stores the
 * level and the callback; `ReloadLevel` builds the board and its views. A press goes through
 * `Rotate`, which changes the board at once and starts the animation, and `OnTurned`, which
 * restores the power and checks for a win when the tile is at rest.
 */
#include "game/minigames/node_connect/node_connect_screen.h"

#include "engine/ui/ui.h"
#include "game/core/time/timer.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/theme.h"

namespace wt {
namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr float kCloseDelaySeconds = 0.5f;
// One of six steps, 360 / 6 = 60 degrees, and clockwise, to match `NodeBoard::Rotate`.
const Vec3 kRotVector{0, 0, -60};

/// Dead, powered, solved.
constexpr Color kPowerColors[] = {Color::Hex(0x8088B8), theme::kGold, Color::Hex(0x8DF06E)};
constexpr const char* kTitlePictures[] = {"gate_shut", "gate_flickering", "gate_open"};

}  // namespace

void nodes::Node::Nodes_Init(const NodeBoard::Cell& cell) {
    SetActive(cell.shown);
    base_Img->sprite = cell.isOriginal ? "hex_source" : "hex_tile";
    // Sources cannot be turned, only the tiles between them.
    btn->interactable = !cell.isOriginal;
    btn->greyWhenOff = false;
    staticCore->SetActive(cell.isOriginal);
    dynamicCore->SetActive(!cell.isOriginal);
    turntable->SetLocalEuler(kZero);
    // Expects a fresh board, where a pipe's number and its direction are still the same.
    for (int pipe = 0; pipe < kDirections; ++pipe) pipes[pipe]->SetActive(cell.pipes[pipe] >= 0);
}

void nodes::Node::ShowPower(const NodeBoard::Cell& cell, bool solved) {
    const int live = solved ? 2 : 1;
    for (int pipe = 0; pipe < kDirections; ++pipe)
        pipe_Imgs[pipe]->color = kPowerColors[cell.pipesStatus[pipe] ? live : 0];
    // `coreLit` is not cleared when the power is cut, so `hasElectric` has to agree.
    dynamicCore->color = kPowerColors[cell.coreLit && cell.hasElectric ? live : 0];
    staticCore->color = cell.IsCompleted() ? kPowerColors[2] : cell.LitPipes() > 0 ? kPowerColors[1] : kWhite;
}

void NodeConnectScreen::InitLevel(Action onWin, int levelID) {
    // Out-of-range IDs fall back to the nearest level: with 10 levels, 12 becomes 9 and -1 becomes
    // 0.
    level_ = std::clamp(levelID, 0, static_cast<int>(nodes::Levels().size()) - 1);
    onWin_ = std::move(onWin);
}

void NodeConnectScreen::ReloadLevel() {
    finished_ = false;
    tapToCloseText->SetActive(true);
    board_ = nodes::NodeBoard(nodes::Levels()[level_]);
    for (int index = 0; const auto& view : nodeViews) view->Nodes_Init(board_.At(index++));
    ShowBoard();
}

void NodeConnectScreen::OnDisable() {
    for (const auto& view : nodeViews) Tweens::Kill(view->turntable);
}

void NodeConnectScreen::Rotate(int index) {
    const nodes::Node& view = *nodeViews.at(index);
    // The target angle is measured from the present one, so a second press in mid-turn would leave
    // the tile off the grid and out of step with the board.
    view.btn->interactable = false;
    board_.Rotate(index);
    AudioManager::Instance()->PlaySoundSFX("rotate");
    Tweens::RotateLocal(view.turntable, view.turntable->LocalEuler() + kRotVector, kTurnSeconds,
                        Tweens::Turn::Beyond360)
        .OnComplete([this, index] { OnTurned(index); });
}

void NodeConnectScreen::OnTurned(int index) {
    // Other tiles can still be turning when one of them wins the game; their late finish must not
    // enable a button again.
    if (finished_) return;
    board_.AllNodeConnect();
    nodeViews[index]->btn->interactable = true;
    // The win is handled before the redraw, so `finished_` is set and the lit pipes get the solved
    // colour.
    if (board_.CheckGame()) GameFinishHandle();
    ShowBoard();
}

void NodeConnectScreen::ShowBoard() {
    for (int index = 0; const auto& view : nodeViews) view->ShowPower(board_.At(index++), finished_);
    const int completed = board_.CompletedStaticNodes();
    // With 1 of 3 sources complete the title shows "gate_flickering" and the text reads "1 / 3".
    titleImg->sprite = kTitlePictures[board_.CheckGame() ? 2 : completed > 0 ? 1 : 0];
    progressText->SetText(fmt::format("{} / {}", completed, board_.StaticNodes()));
}

void NodeConnectScreen::GameFinishHandle() {
    finished_ = true;
    for (const auto& view : nodeViews) view->btn->interactable = false;
    GuiManager::Instance()->ShowNotifyText("Unlocked");
    AudioManager::Instance()->PlaySoundSFX("unlock");
    tapToCloseText->SetActive(false);
    // The half second leaves the solved board in view before the screen closes.
    Timer::Schedule(this, kCloseDelaySeconds, [this] { OnClick_Close(); });
    if (onWin_) onWin_();
}

void NodeConnectScreen::OnClick_Close() {
    SetActive(false);
}

}  // namespace wt
