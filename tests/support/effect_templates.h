// One template that serves every kind of level effect.
#pragma once

namespace brannock {

inline constexpr const char* kEffectTemplate = R"({
    "components": {"LockonMissileEntityLogic": {"config": {}},
                   "Animator": {"controller": {"layers": [{"states": {"empty": {}, "missile_trailsAnim": {}, "perfume close": {}}}]}}},
    "children": [{"name": "Trails"}, {"name": "over", "active": false}]})";

}  // namespace brannock
