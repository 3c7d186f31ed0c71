// The settings wrapper through which the scripts and native code read and write single settings of the
// persistent key-value store. It keeps no state of its own.
#pragma once

#include "core/services/global_service.h"
#include "engine/prefs/prefs.h"

namespace brannock::data {

// Passes names to engine::Prefs unchanged, so code that uses the store directly shares the same
// keys.
class PlayerPrefsComponent : public core::Singleton<PlayerPrefsComponent>, public core::IGlobalSingletonComponent {
public:
    static bool HasSetting(const std::string& name) { return engine::Prefs::HasKey(name); }
    // Looks first so that the result can tell whether there was a setting to remove; a missing one
    // leaves the store untouched.
    static bool RemoveSetting(const std::string& name) {
        if (!HasSetting(name)) return false;
        engine::Prefs::DeleteKey(name);
        return true;
    }
    // Booleans are kept as integers, so the fallback goes in as 1 or 0 and any stored integer but
    // 0 reads as true: after SetInt with 5, this returns true.
    static bool GetBool(const std::string& name, bool fallback = false) {
        return engine::Prefs::GetInt(name, fallback ? 1 : 0) != 0;
    }
    static void SetBool(const std::string& name, bool value) { engine::Prefs::SetInt(name, value ? 1 : 0); }
    static int GetInt(const std::string& name, int fallback = 0) { return engine::Prefs::GetInt(name, fallback); }
    static void SetInt(const std::string& name, int value) { engine::Prefs::SetInt(name, value); }
    static float GetFloat(const std::string& name, float fallback = 0) {
        return engine::Prefs::GetFloat(name, fallback);
    }
    static void SetFloat(const std::string& name, float value) { engine::Prefs::SetFloat(name, value); }
    // The fallback is handed to the store, so no separate HasSetting call is needed first.
    static std::string GetString(const std::string& name, const std::string& fallback = {}) {
        return engine::Prefs::GetString(name, fallback);
    }
    static void SetString(const std::string& name, const std::string& value) { engine::Prefs::SetString(name, value); }
};

}  // namespace brannock::data
