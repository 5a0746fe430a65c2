/*
 * Holds posted actions in a per-run queue and runs them in the input phase.
 */
#include "engine/core/tasks/main_queue.h"

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"

namespace wt::MainQueue {
namespace {

struct Queue {
    Queue() {
        Runtime::On(Phase::Input).Connect([this] {
            // The list is emptied first, so an action may post another, which then waits for the
            // next frame.
            for (const Action& action : std::exchange(waiting, {})) Log::Guarded("a queued action", action);
        });
    }

    std::vector<Action> waiting;
};

}  // namespace

void Post(Action action) {
    if (action) Runtime::Get<Queue>().waiting.push_back(std::move(action));
}

}  // namespace wt::MainQueue
