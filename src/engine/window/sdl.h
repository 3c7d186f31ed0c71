// Owning pointers to SDL's objects, for the sources of this folder.
#pragma once

#include <memory>

#include <SDL.h>

#include "base/error.h"

namespace brannock::engine {

template <class T, void (*kFree)(T*)>
using SdlPointer = std::unique_ptr<T, std::integral_constant<void (*)(T*), kFree>>;

// An error with SDL's reason when the object could not be made.
template <class T>
T* Made(T* object) {
    return object ? object : throw Error(ErrorKind::Io, SDL_GetError());
}

}  // namespace brannock::engine
