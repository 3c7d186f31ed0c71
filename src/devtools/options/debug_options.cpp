#include "devtools/options/debug_options.h"

#include "base/log.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "devtools/options/option_list.h"
#include "engine/ui/panel.h"

namespace brannock::devtools {
namespace {

const Option& OptionOf(const Member* member) { return *member->Annotation<Option>(); }

// An option that fails is logged, and the game goes on.
engine::PanelControl ControlFor(const Member& member, DebugOptions& options) {
    const Option& option = OptionOf(&member);
    engine::PanelControl control{
        .name = member.name, .label = option.label, .range = option.range, .step = option.step, .hearsRepeats = true};
    if (member.role == Member::Role::Method) {
        const auto arguments = member.isStatic ? Value::Items() : Value::Items{Value::Of(options)};
        control.press = [&member, arguments] { Guarded([&] { member.function.Call(arguments); }); };
        return control;
    }
    control.type = &member.ValueType();
    control.get = [&] { return member.Get(&options); };
    if (member.setter) control.set = [&](const Value& value) { Guarded([&] { member.Set(&options, value); }); };
    return control;
}

Ref<engine::Panel> BuildPanel(DebugOptions& options) {
    OrderedMap<std::string, std::vector<const Member*>> categories;
    for (const Member& member : TypeOf<DebugOptions>().members) {
        if (const Option* option = member.Annotation<Option>()) categories[option->category].push_back(&member);
    }
    const auto panel = MakeRef<engine::Panel>(DebugOptions::kPanelTitle);
    for (auto& [category, members] : categories) {
        std::ranges::stable_sort(members, {}, [](const Member* member) { return OptionOf(member).sort; });
        for (const Member* member : members) panel->AddRow({ControlFor(*member, options)}, category);
    }
    return panel;
}

// The registered options of `Current`.
Ref<engine::Panel> g_panel;

}  // namespace

DebugOptions& DebugOptions::Current() {
    // `_current`.
    static const auto current = MakeRef<DebugOptions>();
    return *current;
}

void DebugOptions::OnStartup() {
    if (!g_panel) g_panel = BuildPanel(Current());
}

void DebugOptions::FollowDebugSwitch() {
    OnStartup();
    const bool isDebugDevice = core::GameConfig::Instance().DebugEnable();
    const bool isShown = static_cast<bool>(engine::Panel::FindShown(kPanelTitle));
    if (isDebugDevice != isShown) g_panel->SetShown(isDebugDevice);
}

void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    if (PropertyChanged) PropertyChanged(this, propertyName);
    if (InterfacePropertyChangedEventHandler) InterfacePropertyChangedEventHandler(this, propertyName);
}

void DebugOptions::FireToTS(const Ref<core::TSEventArgs>& eventArgs) {
    if (eventArgs) core::BrannockGameClient::Event->Fire(this, eventArgs);
}

bool DebugOptions::SkipGuide() { return engine::Prefs::GetInt(kSkipGuideKey) == 1; }

void DebugOptions::SetSkipGuide(bool skips) { OptionList::StoreSwitch(kSkipGuideKey, skips); }

int DebugOptions::OnlyPlayLevel() { return engine::Prefs::GetInt(kOnlyPlayLevelKey); }

void DescribeDebugOptions(TypeRegistry& types) {
    using Self = DebugOptions;
    using Listener = decltype(Self::PropertyChanged)::Listener;
    types.CallbackParameters<Listener>({"sender", "propertyName"});
    types.Class<Self>("DebugOptions")
        .Constructor<>()
        .StaticProperty("Current", &Self::Current)
        .Method("add_PropertyChanged", [](Self& self, const Listener& added) { self.PropertyChanged.Add(added); },
                {"added"})
        .Method("remove_PropertyChanged", [](Self& self, const Listener& gone) { self.PropertyChanged.Remove(gone); },
                {"gone"});
    DescribeSystemOptions(types);
    DescribePlayerOptions(types);
    DescribeStoryOptions(types);
    DescribeServerOptions(types);
    DescribeTestOptions(types);
}

}  // namespace brannock::devtools
