// A skin style id packs a furniture skin's id and one of its indexes, 0 to 999.
#pragma once

#include "base/number.h"
#include "core/utils/int2.h"

namespace brannock::data::DataTransfer {

inline constexpr int kStylesPerSkin = 1000;

constexpr int SkinStyleId(int skinId, int skinIndex) {
    return WrappingAdd(WrappingMultiply(skinId, kStylesPerSkin), skinIndex);
}
constexpr int GetSkinId(int skinStyleId) { return skinStyleId / kStylesPerSkin; }
constexpr int GetSkinIdx(int skinStyleId) { return skinStyleId % kStylesPerSkin; }
inline Ref<core::Int2> SkinIdAndIndex(int skinStyleId) {
    return MakeRef<core::Int2>(GetSkinId(skinStyleId), GetSkinIdx(skinStyleId));
}

}  // namespace brannock::data::DataTransfer
