/*
 * Logs both names before it destroys the later copy; being no template, it serves every
 * SceneSingleton type.
 */
#include "game/core/util/singleton.h"

#include "engine/core/diagnostics/log.h"

namespace wt {

void detail::DestroyDuplicateSingleton(const Object& original, Object& duplicate) {
    Log::Debug("An instance of EventDispatcher already exist : <{}>, So destroy this instance : <{}>!!", original.name,
               duplicate.name);
    duplicate.Destroy();
}

}  // namespace wt
