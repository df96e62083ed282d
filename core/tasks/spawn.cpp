#include "core/tasks/spawn.h"

namespace core {

void Spawn(Task<void> task, std::function<void(const Outcome<void>&)> onDone) {
    Spawn<void>(std::move(task), std::move(onDone));
}

}  // namespace core
