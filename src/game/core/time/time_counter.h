#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/platform/date_time.h"
#include "game/core/util/singleton.h"

namespace wt {

/// A clock that makes itself on first use, lives for the whole run, and hands its subscribers a `Value` at every tick.
template <class T, class Value>
class TimeCounter : public AutoSingleton<T> {
public:
    /// `AddEventCounterCallBack(this, &Spawner::OnTick)`. One added twice is called twice.
    template <class Subscriber, class Method>
    void AddEventCounterCallBack(Subscriber* subscriber, Method method) {
        onTimeCounterCallBack_.Connect(subscriber, method);
    }

    template <class Subscriber, class Method>
    void RemoveEventCounterCallBack(Subscriber* subscriber, Method method) {
        onTimeCounterCallBack_.Disconnect(subscriber, method);
    }

protected:
    explicit TimeCounter(float tickRealSeconds) : tickRealSeconds_(tickRealSeconds) {}

private:
    virtual Value TakeValue() = 0;

    void OnCreatedSingleton() override { Scenes::KeepAcrossScenes(this); }
    void OnEnable() override { this->StartRoutine(IETick()); }

    void OnDisable() override {
        this->StopAllRoutines();
        onTimeCounterCallBack_.Clear();
    }

    Routine IETick() {
        for (;;) {
            onTimeCounterCallBack_.Emit(TakeValue());
            co_await RealSeconds(tickRealSeconds_);
        }
    }

    float tickRealSeconds_;
    Signal<Value> onTimeCounterCallBack_;
};

/// Ticks ten times a real second, with the scaled seconds that passed since the last tick.
class IngameTimeCounter : public TimeCounter<IngameTimeCounter, float> {
public:
    IngameTimeCounter() : TimeCounter(0.1f) {}

private:
    void Update() override;
    float TakeValue() override;

    float timeCounter_ = 0;
};

/// Ticks once a real second, with the date and time.
class RealTimeCounter : public TimeCounter<RealTimeCounter, DateTime> {
public:
    RealTimeCounter() : TimeCounter(1) {}

    static DateTime Now();
    /// The midnight that began today.
    static DateTime CurrentDate();
    /// Whether 24 hours or more have passed since `time`.
    static bool CheckIfPassADay(DateTime time);

    /// Subscribes, and ticks the subscriber at once too: what a countdown writes is then right from its first frame,
    /// where it would otherwise show a stale or placeholder text for up to a second.
    template <class Subscriber, class Method>
    void AddEventCounterCallBackAndTick(Subscriber* subscriber, Method method) {
        AddEventCounterCallBack(subscriber, method);
        (subscriber->*method)(Now());
    }

private:
    DateTime TakeValue() override { return Now(); }
};

}  // namespace wt
