/*
 * Holds the tunable numbers in one table by name, and gives C++ callers and the type registry
 * access to the same stored floats, so a change made through one is seen through the other.
 */
#include "progress/level/game_const.h"

#include "base/reflection/type_registry.h"

namespace brannock::progress {
namespace {

// The keys are views of string literals, which last as long as the program; a key made from a
// temporary string would dangle. A new row is also published by the loop below.
OrderedMap<std::string_view, float> g_values = {
    {"GAME_ELEMENT_STARTUP_SPEED", 4},
    {"GAME_ELEMENT_ACCELERATION", 75},
    {"GAME_ELEMENT_MAX_SPEED", 100},
    {"GAME_ELEMENT_FILL_DELAY", 0.2f},
    {"GAME_ELEMENT_FILL_INTERVAL", 0.06f},
    {"GAME_ROCKH_FILL_DELAY", 0.25f},
    {"GAME_ROCKV_FILL_DELAY", 0.25f},
    {"GAME_BOMB_FILL_DELAY", 0.25f},
    {"GAME_BIGBOTTLE_FILL_DELAY", 0.25f},
    {"GAME_CROSS_FILL_DELAY", 0.25f},
    {"GAME_BIGCROSS_FILL_DELAY", 0.1f},
    {"GAME_BIGBOMB_FILL_DELAY", 0.25f},
    {"GAME_LOCKBOMB_SILENT_TIME", 0.09f},
    {"GAME_PRE_PROP_INSTEAD_ELEMENT_TIME", 0.5f},
    {"GAME_POST_PROP_INSTEAD_ELEMENT_TIME", 0.5f},
    {"GAME_INNER_PROP_INSTEAD_ELEMENT_TIME", 0.5f},
    {"GAME_BOTTLE_ATTACK_PRE", 0.1f},
    {"GAME_BOTTLE_ATTACK_INTERVAL", 0.06f},
    {"GAME_BOTTLE_ATTACK_TOTAL_TIME", 4},
    {"GAME_BOTTLE_ATTACK_REMAIN_TIME", 0.5f},
    {"GAME_BOTTLE_ATTACK_FLYTIME", 0.3f},
    {"GAME_BIGBOTTLE_ATTACK_PRE", 1.6f},
    {"GAME_BIGBOTTLE_ATTACK_INTERVAL", 0.04f},
    {"GAME_ROCKETH_ATTACK_PRE", 0.07f},
    {"GAME_ROCKETV_ATTACK_PRE", 0.07f},
    {"GAME_ROCKET_ATTACK_INTERVAL", 0.03f},
    {"GAME_BOMB_ATTACK_PRE", 0.1f},
    {"GAME_CROSS_ATTACK_PRE", 0.1f},
    {"GAME_BIGCROSS_ATTACK_PRE", 0.3f},
    {"GAME_BIGBOMB_ATTACK_PRE", 1.5f},
    {"GAME_BIGBOMB_ATTACK_INTERVAL", 0.06f},
    {"GAME_BOTTLEBOMB_ATTACK_PRE", 0.58f},
    {"GAME_BOTTLEROCKET_ATTACK_PRE", 0.58f},
    {"GAME_DROP_COLLECT_DEALY", 0.2f},
};

}  // namespace

// Returns the stored value itself: assigning 90 to GAME_ELEMENT_MAX_SPEED replaces the 100 for
// every later reader.
float& GameConst(std::string_view name) { return g_values.At(name); }

void DescribeGameConst(TypeRegistry& types) {
    auto facade = types.Facade("GameConst");
    // The loop must bind by reference, since a copy's address would be dead after its turn.
    for (auto& [name, value] : g_values) facade.StaticProperty(name, &value);
}

}  // namespace brannock::progress
