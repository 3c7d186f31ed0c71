// Flies copies of an icon across a screen to a target, which flinches as each arrives.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::map {

class FlyItem : public engine::Behaviour {
public:
    // `_createNum`, `_duration`, `_interval`, `_callBack` and `_isParticle`, with `_point` and `Target`, go with each
    // flock rather than the item: a flock sent while another is under way leaves that one its count and callback.
    struct Flock {
        int count = 0;
        float duration = 0;
        // The pause after every third copy.
        float interval = 0;
        // How far the path bends.
        float delta = 0;
        // When the last copy arrives.
        Action callback;
        // Whether each plays its particles on arrival.
        bool isParticle = false;
    };

    // `iconPath` has never named a sprite: the icon is cleared.
    void Fly(const std::string& iconPath, Vector3 fromPos, engine::Transform& toPos, int createNum, float duration,
             float interval, float delta, const Action& callBack = nullptr, bool isParticle = false);
    void Fly(int goodsId, Vector3 fromPos, engine::Transform& toPos, int createNum, float duration, float interval,
             float delta, const Action& callBack = nullptr, bool isParticle = false);
    // Flies the objects themselves, and destroys them afterwards.
    // The punch strength is not used.
    static void FlySkins(const std::vector<Ref<engine::SceneObject>>& gos, engine::Transform& toPos, float duration,
                         float delta, float PunchParam, const Action& callBack);

    Ref<engine::SceneObject> iconAndEffectTemplate;
    float PunchParam = 0;

private:
    // Both forms, once the icon's sprite is set.
    void Launch(Vector3 from, engine::Transform& target, const Flock& flock);
    engine::Routine Release(std::vector<Vector3> path, Ref<engine::Transform> target, Flock flock);
};

void DescribeFlyItem(TypeRegistry& types);

}  // namespace brannock::map
