/*
 * Turns fed input into one consistent state per frame. The feeding functions only append to
 * g_backlog; the input phase applies that backlog to the pointers, the keys and the typed text,
 * and then runs the event system on the result. The getters read this state, so their answers hold
 * until the next input phase.
 */
#include "engine/input/input.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/input/event_system.h"

namespace brannock::engine {
namespace {

struct PointerChange {
    int id;
    Vector2 position;
    // Absent for a move.
    std::optional<bool> isHeld;
};

struct KeyChange {
    std::string key;
    bool isHeld;
};

struct Backlog {
    std::deque<PointerChange> pointers;
    std::vector<KeyChange> keys;
    std::string text;
} g_backlog;

// Starts with pointer 0, so that PrimaryPointer has an element to return before any input. Others
// are added behind it and never removed.
std::vector<Pointer> g_pointers(1);
std::vector<std::string> g_heldKeys, g_newKeys;
std::string g_typedText;

Pointer& PointerWithId(int id) {
    const auto found = std::ranges::find(g_pointers, id, &Pointer::id);
    return found != g_pointers.end() ? *found : g_pointers.emplace_back(Pointer{.id = id});
}

// Whatever follows a pointer's press or release waits for the next frame.
void TakePointerChanges() {
    for (Pointer& pointer : g_pointers) pointer = {pointer.id, pointer.position, {}, pointer.isHeld};
    for (; !g_backlog.pointers.empty(); g_backlog.pointers.pop_front()) {
        const PointerChange& change = g_backlog.pointers.front();
        Pointer& pointer = PointerWithId(change.id);
        // The change stays at the front of the queue, and later ones of other pointers wait behind
        // it, which keeps their order. A press and a release fed together thus give wentDown in
        // this frame and wentUp in the next.
        if (pointer.wentDown || pointer.wentUp) break;
        const bool isHeld = change.isHeld.value_or(pointer.isHeld);
        pointer.wentDown = isHeld && !pointer.isHeld;
        pointer.wentUp = !isHeld && pointer.isHeld;
        pointer.isHeld = isHeld;
        // Adds up the moves of a frame, so it must run before the position is overwritten: from x
        // = 10, moves to 14 and 19 give 4 + 5 = 9. A press gives 0, since the jump from where the
        // pointer was before is no drag.
        pointer.delta = pointer.wentDown ? Vector2(0) : pointer.delta + change.position - pointer.position;
        pointer.position = change.position;
    }
}

void TakeKeyChanges() {
    g_newKeys.clear();
    for (const auto& [key, isHeld] : std::exchange(g_backlog.keys, {})) {
        // Taking the key out first keeps it in the list at most once and tells a repeated press
        // from a new one. A key pressed and released within one frame ends up in g_newKeys but not
        // in g_heldKeys.
        const bool wasHeld = RemoveFirst(g_heldKeys, key);
        if (isHeld) g_heldKeys.push_back(key);
        if (isHeld && !wasHeld) g_newKeys.push_back(key);
    }
    g_typedText = std::exchange(g_backlog.text, {});
}

void RunInputPhase() {
    TakePointerChanges();
    TakeKeyChanges();
    EventSystem::Process();
}

// Input joins the frame when it is first fed.
Backlog& Feed() {
    [[maybe_unused]] static const bool hasJoined = [] {
        OnPhase(Phase::Input).Add(&RunInputPhase);
        return true;
    }();
    return g_backlog;
}

}  // namespace

void Input::PressPointer(Vector2 position, int id) { Feed().pointers.push_back({id, position, true}); }

void Input::MovePointer(Vector2 position, int id) { Feed().pointers.push_back({id, position, std::nullopt}); }

void Input::ReleasePointer(Vector2 position, int id) { Feed().pointers.push_back({id, position, false}); }

void Input::PressKey(const std::string& key) { Feed().keys.push_back({key, true}); }

void Input::ReleaseKey(const std::string& key) { Feed().keys.push_back({key, false}); }

void Input::TypeText(std::string_view text) { Feed().text += text; }

// A view into the vector, which a pointer with a new id may reallocate in a later input phase, so
// it must not be kept across frames.
std::span<const Pointer> Input::Pointers() { return g_pointers; }

const Pointer& Input::PrimaryPointer() { return g_pointers.front(); }

int Input::TouchCount() { return static_cast<int>(std::ranges::count_if(g_pointers, &Pointer::isHeld)); }

bool Input::IsKeyHeld(const std::string& key) { return Contains(g_heldKeys, key); }

bool Input::KeyWentDown(const std::string& key) { return Contains(g_newKeys, key); }

bool Input::AnyKey() { return !g_heldKeys.empty() || !g_newKeys.empty(); }

const std::string& Input::TypedText() { return g_typedText; }

// Scripts may feed input too, as a guided tour or an automated play-through does.
void DescribeInput(TypeRegistry& types) {
    types.Facade("Input")
        .Static("PressPointer", &Input::PressPointer, {"position", "id"}, {0})
        .Static("MovePointer", &Input::MovePointer, {"position", "id"}, {0})
        .Static("ReleasePointer", &Input::ReleasePointer, {"position", "id"}, {0})
        .Static("PressKey", &Input::PressKey, {"key"})
        .Static("ReleaseKey", &Input::ReleaseKey, {"key"})
        .Static("TypeText", &Input::TypeText, {"text"})
        .Static("IsKeyHeld", &Input::IsKeyHeld, {"key"})
        .Static("KeyWentDown", &Input::KeyWentDown, {"key"})
        .StaticProperty("PointerPosition", [] { return Input::PrimaryPointer().position; })
        .StaticProperty("TouchCount", &Input::TouchCount);
}

}  // namespace brannock::engine
