/*
 * Connects Dear ImGui with SDL's events on one side and the engine's draw list on the other. Take
 * stores events in ImGui's input state as they arrive and tells whether the panels claim them.
 * Once a frame Draw renews the font atlas if the captions changed, lays out the shown panels and
 * appends ImGui's triangles to the list. Edits and button presses are posted during the layout
 * instead of being carried out there. All of this works on the ImGui context that the constructor
 * creates and the destructor destroys.
 */
#include "engine/window/panel_view.h"

#include <imgui/imgui.h>

#include "base/number.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "engine/render/font.h"
#include "engine/ui/panel.h"

namespace brannock::engine {
namespace {

constexpr float kFontPixels = 17;
constexpr float kEditorWidth = 170;
// A panel with more groups than this opens with them folded, and folded itself.
constexpr size_t kMostOpenGroups = 3;

// Gives a value only in the frame in which an entry is picked. The value carries the enum's type
// along with the number.
std::optional<Value> EditEnum(const char* label, const Type& type, const Value& value) {
    std::optional<Value> chosen;
    if (!ImGui::BeginCombo(label, type.EnumName(value.AsInteger()).c_str())) return chosen;
    for (const auto& [name, number] : type.enumerators) {
        if (ImGui::Selectable(name.c_str(), number == value.AsInteger())) chosen = Value::Int(number, &type);
    }
    // ImGui wants this call only after a BeginCombo that returned true, so the early return for a
    // closed list skips it.
    ImGui::EndCombo();
    return chosen;
}

// The new value, once one has been entered.
std::optional<Value> Edit(const PanelControl& control, const Value& value) {
    const char* label = control.label.c_str();
    const Type& type = *control.type;
    ImGui::SetNextItemWidth(kEditorWidth);
    if (type.IsEnum()) return EditEnum(label, type, value);
    if (type.kind == Kind::Bool) {
        bool isOn = value.AsBool();
        return ImGui::Checkbox(label, &isOn) ? std::optional(ToValue(isOn)) : std::nullopt;
    }
    if (type.kind == Kind::Text) {
        // The copy writes no closing zero. The zeroed buffer and the limit of 511 bytes leave one
        // in place.
        std::array<char, 512> text{};
        value.AsText().copy(text.data(), text.size() - 1);
        // Without the flag for Enter, a text field reports each change, so a text is entered
        // keystroke by keystroke while a typed number waits for Enter.
        return ImGui::InputText(label, text.data(), text.size()) ? std::optional(ToValue(std::string(text.data())))
                                                                 : std::nullopt;
    }
    // Whole numbers are edited as a double too, shown without decimals and cut on the way back, so
    // 2.9 is entered as 2. A step of 0 leaves out the step buttons.
    double number = value.AsReal();
    const bool isReal = type.kind == Kind::Real;
    if (!ImGui::InputDouble(label, &number, control.step.value_or(1), 0, isReal ? "%g" : "%.0f",
                            ImGuiInputTextFlags_EnterReturnsTrue))
        return std::nullopt;
    return isReal ? Value::Real(number) : Value::Long(TruncateToInt<int64_t>(number));
}

// What a control does is put off to the next frame, since it may change the panel that is being drawn.
void DrawControl(const Ref<Panel>& panel, const PanelControl& control) {
    // The callbacks decide the form: one with a press is a button, one without a set is plain
    // text, and the others get an editor for their type.
    if (control.press) {
        if (ImGui::Button(control.label.c_str())) Post(control.press);
        return;
    }
    // A getter that throws costs only its own control, which is shown greyed with its label. Let
    // through, the error would leave DrawPanel between ImGui's paired calls.
    Value value;
    try {
        value = control.get();
    } catch (const Error&) {
        return ImGui::TextDisabled("%s", control.label.c_str());
    }
    if (!control.set) return ImGui::TextWrapped("%s  %s", control.label.c_str(), value.ToString().c_str());
    // The posted call holds copies of the panel's reference, the name and the value, and nothing
    // of the control, which may no longer exist when the call runs.
    if (const std::optional<Value> entered = Edit(control, value))
        Post([=, name = control.name] { panel->Set(name, *entered); });
}

void DrawPanel(const Ref<Panel>& panel) {
    const bool isLarge = panel->Groups().size() > kMostOpenGroups;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // These three apply the first time a window appears in a run. Set in every frame, they would
    // undo what the user has moved, resized or folded.
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({screen.x * 0.8f, screen.y * 0.6f}, ImGuiCond_Once);
    ImGui::SetNextWindowCollapsed(isLarge, ImGuiCond_Once);
    if (ImGui::Begin(panel->Title().c_str())) {
        for (const Panel::Group& group : panel->Groups()) {
            // A group without a title has no header and so cannot be folded.
            if (!group.title.empty() &&
                !ImGui::CollapsingHeader(group.title.c_str(), isLarge ? 0 : ImGuiTreeNodeFlags_DefaultOpen))
                continue;
            for (const Panel::Row& row : group.rows) {
                for (const PanelControl& control : row) {
                    if (&control != &row.front()) ImGui::SameLine();
                    // The address tells apart controls that have the same label. ImGui recognises
                    // a control from frame to frame by this, so an edit in progress lasts as long
                    // as the control stays at its address.
                    ImGui::PushID(&control);
                    DrawControl(panel, control);
                    ImGui::PopID();
                }
            }
        }
    }
    // Unlike EndCombo, End is due after every Begin, also after one that returned false for a
    // folded window.
    ImGui::End();
}

// Runs the captions together without separators, because the result serves only as a set of
// characters and as the key that tells whether the atlas is still current. The values shown beside
// the labels are not part of it.
std::string Captions() {
    std::string captions;
    for (const Ref<Panel>& panel : Panel::Shown()) {
        captions += panel->Title();
        for (const Panel::Group& group : panel->Groups()) {
            captions += group.title;
            for (const Panel::Row& row : group.rows) {
                for (const PanelControl& control : row) captions += control.label;
            }
        }
    }
    return captions;
}

}  // namespace

PanelView::PanelView() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes a layout file, so the panels start each
    // run in their first places.
    io.IniFilename = nullptr;
    // ImGui looks up its named keys in KeysDown through this map. Take fills KeysDown by scancode,
    // so the map must hold scancodes as well.
    const std::pair<ImGuiKey, SDL_Scancode> keys[] = {
        {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT}, {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},  {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Enter, SDL_SCANCODE_RETURN},   {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE}};
    for (const auto& [key, scancode] : keys) io.KeyMap[key] = scancode;
}

PanelView::~PanelView() { ImGui::DestroyContext(); }

// The Want flags were worked out in the last NewFrame, so an answer rests on the panels as last
// drawn. Motion is passed on in any case, which keeps the game's pointer position current. A key's
// release falls to the default and reaches the game, even if a text field has taken the keyboard
// since the press.
bool PanelView::Take(const SDL_Event& event) {
    if (Panel::Shown().empty()) return false;
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return false;
        case SDL_MOUSEBUTTONDOWN: m_isMouseHeld = m_wasMousePressed = true; return io.WantCaptureMouse;
        case SDL_MOUSEBUTTONUP: m_isMouseHeld = false; return io.WantCaptureMouse;
        // Added up, because several wheel events may arrive before the next frame uses them.
        case SDL_MOUSEWHEEL: io.MouseWheel += event.wheel.preciseY; return io.WantCaptureMouse;
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); return io.WantTextInput;
        case SDL_KEYDOWN: io.KeysDown[event.key.keysym.scancode] = true; return io.WantTextInput;
        default: return false;
    }
}

// All of Chinese would make a huge atlas, so it holds only the characters of the captions.
void PanelView::CoverWithFont(const std::string& characters) {
    // Must run outside NewFrame and Render, since it clears the atlas that a frame in progress
    // draws with.
    if (m_font && m_fontCharacters == characters) return;
    m_fontCharacters = characters;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    builder.AddText(characters.c_str());
    // The atlas keeps just a pointer to the ranges until it is built, which GetTexDataAsRGBA32
    // does below. The vector must live until then.
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);

    atlas.Clear();
    atlas.AddFontFromFileTTF(Font::kFile, kFontPixels, nullptr, ranges.Data);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    m_font = MakeRef<Texture>(width, height);
    std::copy_n(pixels, m_font->Pixels().size(), m_font->EditPixels().begin());
}

void PanelView::Draw(DrawList& list) {
    if (Panel::Shown().empty()) return;
    CoverWithFont(Captions());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // ImGui demands a time step above zero, so a frame that took no time counts as 0.0001 seconds.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    // The exchange stands first so that it runs in each frame. Behind a held button it would be
    // skipped, and the flag would survive to report a press after the release.
    io.MouseDown[0] = std::exchange(m_wasMousePressed, false) || m_isMouseHeld;

    ImGui::NewFrame();
    for (const Ref<Panel>& panel : Panel::Shown()) DrawPanel(panel);
    ImGui::Render();
    // The system repeats a key that is held.
    std::ranges::fill(io.KeysDown, false);
    // ImGui's draw data stays valid until the next NewFrame, so it is copied out here, after
    // Render.
    AppendTo(list);
}

void PanelView::AppendTo(DrawList& list) const {
    const ImDrawData& data = *ImGui::GetDrawData();
    // The font texture serves all commands: plain shapes sample a white spot that ImGui keeps in
    // the atlas. A command's indices count from the start of its list's vertices, so each batch
    // gets all the corners of the list and its own stretch of indices.
    for (const ImDrawList* drawn : std::span(data.CmdLists, data.CmdListsCount)) {
        std::vector<ScreenVertex> corners;
        for (const ImDrawVert& vertex : drawn->VtxBuffer) {
            corners.push_back({{vertex.pos.x, vertex.pos.y},
                               std::bit_cast<std::array<uint8_t, 4>>(vertex.col),
                               {vertex.uv.x, vertex.uv.y}});
        }
        for (const ImDrawCmd& command : drawn->CmdBuffer) {
            const ImDrawIdx* first = drawn->IdxBuffer.Data + command.IdxOffset;
            // ImGui gives two corners where Rect takes a corner and a size: (10, 20, 110, 70)
            // becomes x 10, y 20, width 100, height 50.
            const ImVec4& clip = command.ClipRect;
            list.Add(m_font, Rect{clip.x, clip.y, clip.z - clip.x, clip.w - clip.y}, corners,
                     std::vector<int>(first, first + command.ElemCount));
        }
    }
}

}  // namespace brannock::engine
