/*
 * Turns hooks into text such as "child.Update", so that tests can compare their order. The
 * overrides all go through Note, which writes the entry first and then runs the action if the hook
 * is the chosen one; whatever that action causes is therefore listed after it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace wt::testing_scene {

using Trace = std::vector<std::string>;

/// Writes each of its hooks into a trace, and can run an action inside one.
struct Probe : Component {
    explicit Probe(Trace& trace) : trace(trace) {}

    void Note(const std::string& hook) {
        trace.push_back(Owner().name + "." + hook);
        if (hook == actIn && action) action();
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "OnFocusChanged(true)" : "OnFocusChanged(false)"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "OnPauseChanged(true)" : "OnPauseChanged(false)"); }
    void OnQuit() override { Note("OnQuit"); }

    // Held by reference, and shared between probes to give one common order, so it must outlive
    // them.
    Trace& trace;
    std::string actIn;
    Action action;
};

}  // namespace wt::testing_scene
