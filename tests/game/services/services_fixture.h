#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/clock.h"
#include "engine/ui/system/inspect.h"
#include "game/core/data/data_manager.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/ads/screens/wait_ads_screen.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/services.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "support/service_spy.h"
#include "support/temp_folder.h"

namespace wt {

/// The data manager and the services, under a screen manager that holds only the ad gate and its overlays.
class ServicesTest : public testing::Test {
protected:
    /// Starts a run, after ending the one before. `settings` is the text of a settings file.
    void Launch(const char* settings = "{}", int dayOfMonth = 10) {
        spy.reset();
        runtime.emplace();
        spy.emplace();
        Clock::SetVirtual(DateTime(2030, 1, dayOfMonth, 12));
        Prefs::Open(folder / "prefs.json");
        const Json json = Json::Parse(settings);
        for (const auto& [key, value] : json.AsObject()) Vendors::Get().ChangeSetting(key, value.Dump());

        Object& root = Object::CreateInactive("Boot");
        root.AddChild<DataManager>("Data").dataFolder = folder.Path();
        BuildServices(root);
        BuildGui(root);
        root.SetActive(true);
        runtime->Run(0.2f);
    }

    virtual void BuildGui(Object& root) {
        auto& gui = root.AddChild<GuiManager>("Gui");
        gui.frame = kit::MakeCanvas(gui.Owner(), theme::order::kScreens);
        kit::Layer(kit::Make<TicketController>().Into(gui.ticketController),
                   kit::Make<WaitAdsScreen>().Into(gui.waitAdsScreen),
                   kit::Widget("Toast").Hidden().Into(gui.adsCheckingToast))
            .BuildIn(gui.frame);
    }

    /// Taps the first object of that name that a finger can reach.
    void Tap(std::string_view name) {
        runtime->Run(0.7f);
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (item.object->name != name || !item.tappable) continue;
            Input::Feed::Press(ui::TapPointOf(*item.object).value());
            Input::Feed::Release();
            return runtime->Run(0.1f);
        }
        ADD_FAILURE() << name << " cannot be tapped";
    }

    /// An action that adds a word to `notes`.
    Action Note(const char* word) {
        return [this, word] { notes += notes.empty() ? word : std::string(" ") + word; };
    }

    static void BeatTrainer(int id) {
        DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0).GetNPCDataRuntime(id).fighted = true;
    }

    static FirebaseManager& Hub() { return *FirebaseManager::Instance(); }

    TempFolder folder;
    std::optional<Runtime> runtime;
    std::optional<ServiceSpy> spy;
    std::string notes;
};

}  // namespace wt
