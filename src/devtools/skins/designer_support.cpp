/*
 * Stateless helpers with which the skin tools read tables, write a text file, format numbers and
 * place the map camera.
 */
#include "devtools/skins/designer_support.h"

#include "base/file.h"
#include "engine/assets/assets.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "map/camera/map_camera.h"

namespace brannock::devtools {

std::vector<Json> ReadDesignerTable(const std::string& name) {
    return engine::Assets::ReadJson(name + ".json").Items();
}

void WriteDesktopFile(std::string_view text) {
    const char* home = std::getenv("HOME");
    // `getenv` gives null for an unset variable, and a path must not be built from null, so this
    // check comes first.
    if (!home) throw Error(ErrorKind::Io, "There is no desktop folder, since HOME is not set.");
    WriteFile(Path(home) / "Desktop" / "test.txt", text);
}

std::string TwoDecimals(float number) { return fmt::format("{:.2f}", number); }

void SetCamera2Target(map::MapCamera& camera, Vector4 view) {
    camera.SetTargetLocal(Vector3(view), 0);
    camera.SetOrthographicSize(view.w, 0);
}

void SetCamera2Target(map::MapCamera& camera, const std::vector<float>& view) {
    camera.SetTargetLocal({At(view, 0), At(view, 1), At(view, 2)}, 0);
    camera.SetOrthographicSize(At(view, 3), 0);
}

// The input must have a placeholder, and that must be a text graphic: the result of the cast is
// dereferenced unchecked.
engine::TextGraphic& PlaceholderOf(const engine::InputField& input) {
    return *input.Placeholder().As<engine::TextGraphic>();
}

}  // namespace brannock::devtools
