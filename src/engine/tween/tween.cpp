/*
 * Plays tweens and sequences, both of which are a TweenState: a tween drives a Track, and a
 * sequence drives members placed along its own time. New states go into a list kept per run, which
 * holds them while they play; Tween handles refer to them weakly, so a call on one that is gone
 * does nothing. Each Update advances the listed tweens that belong to no sequence and then drops
 * those that have ended. A sequence passes time on to its members itself.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/tween/track.h"

namespace engine {
namespace {

constexpr float Forever = std::numeric_limits<float>::infinity();

// Has an owner of its own, which may differ from the tween's target; once that owner is dead the
// action is skipped.
struct Callback {
    Owner owner;
    Action action;

    // Calls a copy, since the action may replace itself.
    void operator()() const {
        if (action && owner.IsAlive()) Guarded(Action(action));
    }
};

}  // namespace

// The track is null for sequences and for the empty tweens that carry a sequence's callbacks.
struct TweenState {
    struct Member {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Owner target;
    float duration = 0, delay = 0;
    // Includes the delay. A sequence's members do not use it, as they are handed their time.
    double elapsed = 0;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false, inSequence = false;
    // A rewind clears started and finished but not begun, so a track reads its starting value once
    // and later loops repeat from it.
    bool begun = false, started = false, finished = false, killed = false;
    std::unique_ptr<Track> track;
    // Of a sequence, in order of time.
    std::vector<Member> members;
    // Where Join puts its tween: the start of the piece that was appended last.
    float lastAppended = 0;
    Callback onStart, onUpdate, onStep, onComplete, onKill;

    bool IsActive() const { return !finished && !killed && target.IsAlive(); }
    // An endless tween counts as a single loop here.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    // Plays up to `time`, counted from its creation. Any callback may end it, hence the checks between the steps.
    void Advance(double time) {
        time -= delay;
        if (time < 0 || !IsActive()) return;
        // The flag is set before the call, so a callback that completes the tween does not start
        // it a second time.
        if (!std::exchange(started, true)) onStart();
        if (!IsActive()) return;
        if (track && !std::exchange(begun, true)) track->Begin();

        const bool ends = loops >= 0 && time >= duration * static_cast<float>(loops);
        const bool counts = duration > 0 && time < Forever;
        // With a duration of 1 and three loops, a time of 2.5 makes two loops due. An endless
        // tween without duration, or one sent to Forever, has no such number and plays one more
        // loop per call.
        const int due = ends ? loops : counts ? static_cast<int>(time / duration) : loopsDone + 1;
        while (loopsDone < due && IsActive()) {
            // Each loop that a long frame skipped over is played to its end, so its step callback
            // and its members' callbacks are not lost.
            PlayLoop(Forever);
            if (!IsActive()) return;
            ++loopsDone;
            onStep();
            // loopsDone has already moved on, so this asks about the coming loop. A backward one
            // starts from where the members are now, so they are not rewound.
            if (loopsDone != loops && !IsBackwards()) RewindMembers();
        }
        if (!ends && counts && IsActive()) PlayLoop(static_cast<float>(time - static_cast<double>(duration) * due));
        if (IsActive()) onUpdate();
        if (!ends || !IsActive()) return;
        // Set before the callbacks, so a Kill from inside onComplete does not call onKill twice.
        finished = true;
        onComplete();
        onKill();
    }

    bool IsBackwards() const { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; }

    void PlayLoop(float position) {
        if (IsBackwards()) return PoseAt(duration - position);
        // An incremental tween in its third loop runs from 2 to 3.
        if (track) track->Apply(Eased(position) + (loopType == LoopType::Incremental ? loopsDone : 0));
        for (std::size_t i = 0; i < members.size() && members[i].at <= position && IsActive(); ++i) {
            // A copy, since a callback may insert members and so move the vector's contents.
            const Member member = members[i];
            member.tween->Advance(position - member.at);
        }
    }

    // The comparison also keeps a zero duration and Forever out of the division.
    float Eased(float position) const { return position >= duration ? 1 : Evaluate(ease, position / duration); }

    // Goes back in time, without callbacks.
    void PoseAt(float position) const {
        if (track && begun && !killed && target.IsAlive()) track->Apply(position < 0 ? 0 : Eased(position));
        // Last to first, so where several members change the same thing, the earliest has the
        // final word.
        std::for_each(members.rbegin(), members.rend(), [&](const Member& member) {
            if (position <= member.at + member.tween->Length())
                member.tween->PoseAt(position - member.at - member.tween->delay);
        });
    }

    void RewindMembers() {
        // A time before 0 puts every track that has begun back to its starting value. This must
        // come before the reset.
        if (!members.empty()) PoseAt(-1);
        ResetMembers();
    }

    void ResetMembers() {
        for (const Member& member : members) {
            // killed stays as it is, so a killed member sits out the later loops too.
            member.tween->started = member.tween->finished = false;
            member.tween->loopsDone = 0;
            member.tween->ResetMembers();
        }
    }

    void Kill() {
        if (!IsActive()) return;
        killed = true;
        onKill();
    }
};

namespace {

struct PlayingTweens : std::vector<std::shared_ptr<TweenState>> {};

std::shared_ptr<TweenState> MakeState(Owner target) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    return PerRun<PlayingTweens>().emplace_back(std::move(state));
}

template <class Value>
void Assign(const std::weak_ptr<TweenState>& state, Value TweenState::*field, Value value) {
    if (const auto held = state.lock()) (*held).*field = std::move(value);
}

}  // namespace

Tween Play(Owner target, float seconds, std::unique_ptr<Track> track) {
    const auto state = MakeState(target);
    state->duration = std::max(seconds, 0.0f);
    state->track = std::move(track);
    return Tween(state);
}

Tween Tween::SetEase(Ease ease) const {
    Assign(state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 plays once; a negative one never runs out.
    Assign(state, &TweenState::loops, count == 0 ? 1 : count);
    Assign(state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetRealTime(bool real) const {
    Assign(state, &TweenState::realTime, real);
    return *this;
}

Tween Tween::From() const {
    // Jumps to the starting value at once instead of at the first update. Setting begun keeps
    // Advance from calling Begin on the track again; if it has begun already, nothing happens.
    if (const auto held = state.lock(); held && held->IsActive() && held->track && !std::exchange(held->begun, true)) {
        held->track->BeginReversed();
        held->track->Apply(0);
    }
    return *this;
}

Tween Tween::OnStart(Owner owner, Action action) const {
    Assign(state, &TweenState::onStart, {owner, std::move(action)});
    return *this;
}

Tween Tween::OnUpdate(Owner owner, Action action) const {
    Assign(state, &TweenState::onUpdate, {owner, std::move(action)});
    return *this;
}

Tween Tween::OnStepComplete(Owner owner, Action action) const {
    Assign(state, &TweenState::onStep, {owner, std::move(action)});
    return *this;
}

Tween Tween::OnComplete(Owner owner, Action action) const {
    Assign(state, &TweenState::onComplete, {owner, std::move(action)});
    return *this;
}

Tween Tween::OnKill(Owner owner, Action action) const {
    Assign(state, &TweenState::onKill, {owner, std::move(action)});
    return *this;
}

bool Tween::IsActive() const {
    const auto held = state.lock();
    return held && held->IsActive();
}

void Tween::Kill() const {
    if (const auto held = state.lock()) held->Kill();
}

void Tween::Complete() const {
    // Forever lies past the delay and all the loops, so the remaining steps and callbacks run
    // within this call.
    if (const auto held = state.lock(); held && held->loops != Endless) held->Advance(Forever);
}

Routine Tween::operator co_await() const {
    // The tween is a parameter rather than a capture: the coroutine keeps its parameters, while
    // the lambda itself is gone after this statement.
    return [](Tween tween) -> Routine {
        while (tween.IsActive()) co_await NextFrame();
    }(*this);
}

Sequence::Sequence(Owner target) : Tween(MakeState(target)) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto held = state.lock(), member = tween.state.lock();
    if (!held || !member) return *this;
    // Update now skips the tween and removes it from the list, and the sequence's members keep it
    // alive.
    member->inSequence = true;
    // The length is read now, so delay and loops must be set before a tween is inserted.
    held->duration = std::max(held->duration, at + member->Length());
    // Members at equal times keep the order in which they were inserted.
    held->members.insert(std::ranges::upper_bound(held->members, at, {}, &TweenState::Member::at), {at, member});
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Appending tweens of 1 and 2 seconds puts the second at 1 and makes the sequence 3 long; a
    // Join after that also starts at 1.
    if (const auto held = state.lock()) held->lastAppended = held->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto held = state.lock();
    return held ? Insert(held->lastAppended, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A Join after an interval starts together with the interval, not after it.
    if (const auto held = state.lock()) held->lastAppended = std::exchange(held->duration, held->duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    const auto held = state.lock();
    if (!held) return *this;
    held->lastAppended = held->duration;
    // A tween of no length completes as soon as the sequence reaches it, which runs the action.
    return Insert(held->duration, Play(held->target, 0, nullptr).OnComplete(held->target, std::move(action)));
}

namespace tween {

// The lists are walked by index, since a callback may start tweens; those wait for the next update.
void KillAll(Owner target) {
    const auto& playing = PerRun<PlayingTweens>();
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Members are left alone here; they stop when their sequence is killed.
        if (playing[i]->target == target && !playing[i]->inSequence) playing[i]->Kill();
    }
}

bool IsTweening(Owner target) {
    return std::ranges::any_of(PerRun<PlayingTweens>(),
                               [&](const auto& t) { return t->target == target && t->IsActive(); });
}

void Update() {
    auto& playing = PerRun<PlayingTweens>();
    const float delta = Time::Delta(), realDelta = Time::RealDelta();
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the state and not to its slot in the list, so it stays valid when a callback
        // adds tweens and the list grows.
        TweenState& tween = *playing[i];
        if (tween.inSequence) continue;
        try {
            tween.Advance(tween.elapsed += tween.realTime ? realDelta : delta);
        } catch (const std::exception& error) {
            // An error ends this tween without its onKill, and the others still get their update.
            tween.killed = true;
            Log::Write(LogLevel::Error, error.what());
        }
    }
    // Removal waits until the loop is over, since it shifts the indices.
    std::erase_if(playing, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

}  // namespace tween
}  // namespace engine
