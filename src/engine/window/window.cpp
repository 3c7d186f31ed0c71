/*
 * Ties the engine to one SDL window. In the input phase all waiting events are offered to the
 * developer panels first and, if those decline, turned into calls on Input and Application. In the
 * draw phase the sounds are brought up to date, the screen is captured as a draw list, and the
 * list is painted if it differs from the one last painted. OpenWindow creates the window and hooks
 * it into both phases, and the shutdown releases it.
 */
#include "engine/window/window.h"

#include "engine/application.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/window/painter.h"
#include "engine/window/panel_view.h"
#include "engine/window/speakers.h"

namespace brannock::engine {
namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 200;

// Turns the mouse wheel into two fingers that spread or close around the pointer.
class WheelPinch {
public:
    // Starts a gesture if none is running, otherwise moves the goal of the present one and
    // restarts its countdown. One notch up sets the goal to 125 while the fingers start at 100 on
    // either side of the pointer. If a finger would land on a graphic, the countdown stays at 0
    // and the next notch tries afresh.
    void Turn(Vector2 at, float notches) {
        if (m_framesLeft == 0) {
            m_centre = at;
            m_spread = m_goal = kFirstSpread;
            // On a canvas they would press whatever lies under them.
            if (!RaycastGraphics(Finger(-1)).empty() || !RaycastGraphics(Finger(1)).empty()) return;
            Feed(Input::PressPointer);
        }
        // The floor of 1 keeps the fingers from meeting or changing sides: four notches down from
        // 100 would give 0 and give 1 instead.
        m_goal = std::max(1.f, m_goal + notches * kSpreadPerNotch);
        m_framesLeft = kFramesToSettle;
    }

    void Step() {
        // Turn and Step run in the same frame, so the first Step after a Turn just counts down and
        // the press is not followed by a move at once. The next eleven close in on the goal, 100,
        // 107.5, 112.75 and so on towards 125, and the last of them lifts the fingers.
        if (m_framesLeft == 0 || m_framesLeft-- == kFramesToSettle) return;
        m_spread = Lerp(m_spread, m_goal, 0.3f);
        Feed(m_framesLeft > 0 ? Input::MovePointer : Input::ReleasePointer);
    }

private:
    static constexpr float kFirstSpread = 100, kSpreadPerNotch = 25;
    static constexpr int kFramesToSettle = 12;

    Vector2 Finger(float side) const { return m_centre + Vector2(side * m_spread, 0); }
    // Feeds pointers 1 and 2, since the mouse button uses 0.
    void Feed(void (*feed)(Vector2, int)) const {
        feed(Finger(-1), 1);
        feed(Finger(1), 2);
    }

    Vector2 m_centre;
    float m_spread = 0, m_goal = 0;
    int m_framesLeft = 0;
};

class Window : public Object {
public:
    explicit Window(SDL_Window* window) : m_window(window), m_painter(SDL_CreateRenderer(window, -1, 0)) {
        SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
        // The screen takes the size that the window really got, which may differ from the one
        // asked for.
        FitScreen();
    }

    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!m_panels.Take(event)) Take(event);
        }
        // Once a frame, after the queue is empty, so that the pace of a pinch does not depend on
        // the number of events.
        m_pinch.Step();
    }

    void Show() {
        m_speakers.Follow();
        m_list.Capture();
        // Added after the capture, so the panels lie over the game and a change in them counts in
        // the comparison below.
        m_panels.Draw(m_list);
        // The exchange comes first so that the flag is cleared in any case. An unchanged list is
        // painted again only if the window may have lost its picture.
        if (!std::exchange(m_isStale, false) && m_list == m_painted) return;
        m_painter.Paint(m_list);
        std::swap(m_list, m_painted);
    }

private:
    // SDL counts y down from the top and the engine up from the bottom: in a window 600 high, y
    // 590 becomes 10.
    static Vector2 FromWindow(int x, int y) { return {x, Screen::Height() - y}; }

    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return TakeWindowEvent(event.window.event);
            // The position is remembered because a pinch is centred on it when the wheel turns.
            case SDL_MOUSEMOTION: return Input::MovePointer(m_mouse = FromWindow(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return (event.button.state ? Input::PressPointer : Input::ReleasePointer)(
                    FromWindow(event.button.x, event.button.y), 0);
            case SDL_MOUSEWHEEL: return m_pinch.Turn(m_mouse, event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return TakeFinger(event.tfinger);
            case SDL_KEYDOWN: return TakeKey(event.key);
            case SDL_KEYUP: return Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
            case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        }
    }

    void TakeWindowEvent(int kind) {
        m_isStale = true;
        if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Must come before FitScreen: it learns how much the window grew by comparing it with
            // the screen, which still has the former size.
            KeepOnDisplay();
            FitScreen();
        }
        if (kind != SDL_WINDOWEVENT_FOCUS_GAINED && kind != SDL_WINDOWEVENT_FOCUS_LOST) return;
        const bool hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Passes on changes only. The flag starts as true, so gaining focus for the first time
        // reports nothing.
        if (std::exchange(m_hasFocus, hasFocus) == hasFocus) return;
        Application::SetFocused(hasFocus);
        Application::SetPaused(!hasFocus);
    }

    // Each finger takes the lowest pointer number that is free.
    void TakeFinger(const SDL_TouchFingerEvent& touch) {
        // A new finger looks for the first empty slot, a known one for the slot with its id. With
        // five fingers down, a sixth finds no slot, and its moves and its release are ignored as
        // well.
        const bool isNew = touch.type == SDL_FINGERDOWN;
        const auto slot = std::ranges::find(m_fingers, isNew ? std::nullopt : std::optional(touch.fingerId));
        if (slot == m_fingers.end()) return;
        *slot = touch.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);
        // Looks at the slot after its update: a finger that was lifted has just emptied it, which
        // selects the release.
        const auto feed = isNew ? Input::PressPointer : *slot ? Input::MovePointer : Input::ReleasePointer;
        // SDL gives touches as fractions of the window, counted down from the top: (0.25, 0.1) on
        // 800 by 600 becomes (200, 540).
        feed(Vector2(touch.x, 1 - touch.y) * Vector2(Screen::Width(), Screen::Height()),
             static_cast<int>(slot - m_fingers.begin()));
    }

    static void TakeKey(const SDL_KeyboardEvent& key) {
        if (!key.repeat) Input::PressKey(SDL_GetKeyName(key.keysym.sym));
        // SDL sends no text event for these two keys, so their characters are typed here. Repeats
        // count too, which lets a held backspace go on deleting.
        if (key.keysym.sym == SDLK_BACKSPACE) Input::TypeText("\b");
        if (key.keysym.sym == SDLK_RETURN) Input::TypeText("\n");
    }

    // A window that grows past the edge of its display is slid back inside as far as it fits: the display shows
    // nothing of what lies beyond, and with no window manager, or a resize that bypasses it, nothing else moves it.
    void KeepOnDisplay() const {
        SDL_Window* window = m_window.get();
        SDL_Rect display{}, at{};
        // The index is negative when SDL cannot tell the display, and the first one is used then.
        if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
        SDL_GetWindowPosition(window, &at.x, &at.y);
        SDL_GetWindowSize(window, &at.w, &at.h);
        // Works along one axis. On a display from 0 to 1000, a window at 700 that grew to 400
        // would end at 1100 and moves to 600. One longer than the display starts at its low edge
        // and sticks out at the far end.
        const auto slide = [](int start, int length, int grown, int low, int high) {
            if (grown <= 0 || start + length <= high) return start;
            return std::max(low, high - length);
        };
        // SDL's position and size leave out the borders, so the near border raises the low limit
        // and the far one adds to the length.
        const int x = slide(at.x, at.w + right, at.w - Screen::Width(), display.x + left, display.x + display.w),
                  y = slide(at.y, at.h + bottom, at.h - Screen::Height(), display.y + top, display.y + display.h);
        if (x != at.x || y != at.y) SDL_SetWindowPosition(window, x, y);
    }

    void FitScreen() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        Screen::SetSize(width, height);
    }

    // Members are destroyed in reverse order, so the painter's renderer goes before the window it
    // draws into.
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    Painter m_painter;
    DrawList m_list, m_painted;
    PanelView m_panels;
    Speakers m_speakers;
    WheelPinch m_pinch;
    Vector2 m_mouse;
    // The index of a finger's slot is its pointer number.
    std::array<std::optional<SDL_FingerID>, 5> m_fingers;
    bool m_hasFocus = true;
    // The window may have lost its picture.
    bool m_isStale = true;
};

Ref<Window> g_window;

// The displays that the environment names, and the video drivers that reach them.
struct NamedDisplays {
    std::vector<std::string> names, drivers;
};

// A variable that is set but empty counts as absent. With both set, x11 comes first in the list of
// drivers handed to SDL.
NamedDisplays FindDisplays() {
    NamedDisplays found;
    for (const auto& [variable, driver] : {std::pair("DISPLAY", "x11"), std::pair("WAYLAND_DISPLAY", "wayland")}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        found.names.emplace_back(value);
        found.drivers.emplace_back(driver);
    }
    return found;
}

bool StartVideo(const NamedDisplays& displays) {
    // Leaves the process's interrupt and termination signals alone. The next two keep a touch from
    // arriving a second time as a mouse event, and let the click that focuses the window reach the
    // game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only the drivers of the displays named: SDL would otherwise fall back on one that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Join(displays.drivers, ",").c_str());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool OpenWindow(const std::string& title) {
    const NamedDisplays displays = FindDisplays();
    if (displays.names.empty()) return false;
    if (!StartVideo(displays)) {
        throw Error(ErrorKind::Io, fmt::format("Cannot open a window on the display '{}': {}",
                                               Join(displays.names, "' or '"), SDL_GetError()));
    }
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    // The smaller ratio scales both sides, which keeps the proportions, and the 1 prevents
    // enlarging. For 1280 by 960 on a display of 1366 by 768 the ratios are about 0.96 and 0.72,
    // and the window becomes 922 by 691.
    const Vector2 wanted(Screen::Width(), Screen::Height()),
        room = Vector2(display.w, display.h) * kShareOfDisplay / wanted;
    const Vector2 size = wanted * std::min({1.f, room.x, room.y});
    g_window = MakeRef<Window>(Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                     RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_RESIZABLE)));

    OnPhase(Phase::Input).Add([] { g_window->TakeEvents(); });
    OnPhase(Phase::Draw).Add([] { g_window->Show(); });
    // Released here and not with the globals at exit, so that the window and its renderer are
    // destroyed while SDL's video still runs.
    Application::ShuttingDown().Add([] {
        g_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    return true;
}

}  // namespace brannock::engine
