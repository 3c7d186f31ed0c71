// The persistent key-value store. Changes are held in memory until `Save`, a pause or the quit.
#pragma once

#include "base/file.h"
#include "base/object.h"

namespace brannock::engine {

namespace Prefs {

// An I/O error when the file is damaged or cannot be written.
void Open(const Path& file);

// A key that holds another kind of value gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);
// Every stored key, in order.
std::vector<std::string> Keys();

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
// First stores `initial` under a key that is absent.
int GetOrSetInt(const std::string& key, int initial);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes all changes in one transaction. A failure is logged, and the changes wait for the next save.
bool Save();

}  // namespace Prefs

void DescribePrefs(TypeRegistry& types);

}  // namespace brannock::engine
