/*
 * Routes the void overload to the template; the explicit argument prevents self-recursion.
 */
#include "core/tasks/spawn.h"

namespace core {

void Spawn(LifetimeToken owner, Task<void> task, std::function<void(const Outcome<void>&)> onDone) {
    Spawn<void>(std::move(owner), std::move(task), std::move(onDone));
}

}  // namespace core
