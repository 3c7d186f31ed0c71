/*
 * Joins the application's version and the resource version into one text, and puts it on a label.
 */
#include "core/startup/version_helper.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/application.h"
#include "engine/ui/text.h"
#include "framework/resource_component.h"

namespace brannock::core {
namespace {

class ShowVersion : public engine::Behaviour {
    // Read once, in Start: a resource version that changes later does not reach a label already
    // shown.
    void Start() override { GetComponent<engine::TextGraphic>()->SetText(BrannockVersionHelper::VersionStr()); }
};

}  // namespace

std::string BrannockVersionHelper::GameVersion() { return engine::Application::Version(); }

int BrannockVersionHelper::InternalResVersion() { return BrannockGameClient::Resource->InternalResourceVersion(); }

std::string BrannockVersionHelper::VersionStr() {
    // Version "1.2" with resource version 34 gives "V 1.2.34".
    return fmt::format("V {0}.{1}", GameVersion(), InternalResVersion());
}

void DescribeShowVersion(TypeRegistry& types) { types.NativeClass<ShowVersion, engine::Behaviour>("ShowVersion"); }

}  // namespace brannock::core
