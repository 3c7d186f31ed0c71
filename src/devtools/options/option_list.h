// How an option is added to the panel:
//
//     OptionList(types, "GM")
//         .Row("GMContent", {"GMContent", 3}, &DebugOptions::GMContent)
//         .Button("SendGMMessage", {"GM消息发送", 2}, &SendGMMessage);
#pragma once

#include "base/reflection/type_registry.h"
#include "devtools/options/debug_options.h"
#include "engine/prefs/prefs.h"

namespace brannock::devtools {

// The annotation that makes a member of `DebugOptions` a row or a button.
struct Option {
    std::string label;
    // Lower first, and equal ones in the order of describing.
    int sort = 0;
    std::optional<std::pair<double, double>> range;
    std::optional<double> step;
    std::string category;
};

// Describes the options of one category, hidden from scripts. An option's functions may leave out the container.
class OptionList {
public:
    OptionList(TypeRegistry& types, const char* category)
        : m_type(types.Class<DebugOptions>("DebugOptions")), m_category(category) {}

    // Takes a data member, the address of a variable, a getter, or a getter and a setter.
    template <class Getter>
    OptionList& Row(const char* name, Option option, Getter getter, auto... setter) {
        if constexpr (std::invocable<Getter, DebugOptions&>) {
            m_type.Property(name, getter, setter...).Hidden();
        } else {
            m_type.StaticProperty(name, getter, setter...).Hidden();
        }
        return Annotate(std::move(option));
    }

    template <class Function>
    OptionList& Button(const char* name, Option option, Function action) {
        if constexpr (std::invocable<Function, DebugOptions&>) {
            m_type.Method(name, action).Hidden();
        } else {
            m_type.Static(name, action).Hidden();
        }
        return Annotate(std::move(option));
    }

    // A switch in the key-value store, saved at once. These are the only options that scripts see.
    template <const char* kKey>
    OptionList& ScriptSwitch(const char* name, Option option) {
        m_type.Property(
            name, [](DebugOptions&) { return engine::Prefs::GetInt(kKey) == 1; },
            [](DebugOptions&, bool isOn) { StoreSwitch(kKey, isOn); });
        return Annotate(std::move(option));
    }

    // A number in the key-value store.
    template <const char* kKey>
    OptionList& StoredInt(const char* name, Option option) {
        return Row(
            name, std::move(option), [] { return engine::Prefs::GetInt(kKey); },
            [](int value) { engine::Prefs::SetInt(kKey, value); });
    }

    static void StoreSwitch(const char* key, bool isOn) {
        engine::Prefs::SetInt(key, isOn);
        engine::Prefs::Save();
    }

private:
    OptionList& Annotate(Option option) {
        option.category = m_category;
        m_type.Annotate(std::move(option));
        return *this;
    }

    TypeBuilder<DebugOptions> m_type;
    const char* m_category;
};

inline constexpr char kSkipGuideKey[] = "tmp_skip_guide", kOnlyPlayLevelKey[] = "Brannock_OnlyPlayLevel";

// Each in the file of its name.
void DescribeSystemOptions(TypeRegistry& types);
void DescribePlayerOptions(TypeRegistry& types);
void DescribeStoryOptions(TypeRegistry& types);
void DescribeServerOptions(TypeRegistry& types);
void DescribeTestOptions(TypeRegistry& types);

}  // namespace brannock::devtools
