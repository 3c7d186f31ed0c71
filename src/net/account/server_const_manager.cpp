/*
 * Answers each lookup with a fixed value of its type, whichever constant is named: empty text,
 * zero or an empty list.
 */
#include "net/account/server_const_manager.h"

namespace brannock::net {

void ServerConstManager::init(const Action&) {}

std::string ServerConstManager::getConst(ServerConstName, bool) const { return ""; }

int ServerConstManager::getInt(ServerConstName, bool) const { return 0; }

float ServerConstManager::getFloat(ServerConstName, bool) const { return 0; }

std::vector<std::string> ServerConstManager::getList(ServerConstName, bool) const { return {}; }

}  // namespace brannock::net
