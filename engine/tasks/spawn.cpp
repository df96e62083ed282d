/*
 * Forwards to the Spawn template; without the explicit void argument this overload would call
 * itself.
 */
#include "engine/tasks/spawn.h"

namespace engine {

void Spawn(Task<void> task, std::function<void(const Outcome<void>&)> onDone) {
    Spawn<void>(std::move(task), std::move(onDone));
}

}  // namespace engine
