// The pointers and the keyboard. The window and the tests feed them, and the next frame's input phase takes it in.
#pragma once

#include <span>
#include <string>

#include "base/geometry.h"
#include "base/object.h"

namespace brannock::engine {

// A finger, or the mouse as pointer 0.
struct Pointer {
    int id = 0;
    // In screen pixels from the bottom left. `delta` is since the last frame.
    Vector2 position, delta;
    bool isHeld = false;
    // In this frame; never both.
    bool wentDown = false, wentUp = false;
};

namespace Input {

// A press and a release that are fed together take a frame each, so that neither is missed.
void PressPointer(Vector2 position, int id = 0);
void MovePointer(Vector2 position, int id = 0);
void ReleasePointer(Vector2 position, int id = 0);
// Keys go by what is printed on them: "A", "5", "F1", "Escape", "Space", "Left Shift".
void PressKey(const std::string& key);
void ReleaseKey(const std::string& key);
// For the input field that is being edited: "\b" deletes a character and "\n" is the return key.
void TypeText(std::string_view text);

// Every pointer that has been seen, the primary one first.
std::span<const Pointer> Pointers();
const Pointer& PrimaryPointer();
// How many pointers are held.
int TouchCount();

bool IsKeyHeld(const std::string& key);
// In this frame.
bool KeyWentDown(const std::string& key);
// Whether any is held, or went down in this frame.
bool AnyKey();
const std::string& TypedText();

}  // namespace Input

void DescribeInput(TypeRegistry& types);

}  // namespace brannock::engine
