// Brings a save of an older format up to date.
#pragma once

namespace brannock::data::UpdateStorageDataManager {

// Once the player and the tasks are loaded. Stores the new version in the account, unless a step fails.
void UpdateData(int oldAccountStorageVersion, int newAccountStorageVersion);
// From the account's version to the build's.
void UpdateData();

}  // namespace brannock::data::UpdateStorageDataManager
