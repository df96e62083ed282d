/*
 * Opens a bundle off the main thread: the coroutine hops to the pool, reads and unpacks the
 * archive there, returns to the home queue, and only then looks at the stop token and the outcome.
 */
#include "engine/view/content_bundle_loader.h"

#include "core/log.h"
#include "core/tasks/cancellation.h"

namespace engine::view {

core::Task<core::Result<std::optional<ContentBundle>>> LoadContentBundleAsync(std::string path, std::string name,
                                                                              std::stop_token token,
                                                                              core::WorkerPool& pool,
                                                                              core::MainThreadQueue::Poster home,
                                                                              BundleLimits limits) {
    using Out = core::Result<std::optional<ContentBundle>>;
    auto cancelled = [&] { return Out(core::Fail(core::ErrorCode::Cancelled, "load of bundle " + name)); };
    bool hopped = true;
    try {
        co_await pool.Hop(token);
    } catch (const core::OperationCancelled&) {
        hopped = false;
    }
    if (!hopped) co_return cancelled();
    auto bundle = ContentBundle::Open(path, limits);
    co_await core::ToMainThread(home);
    // Checked after the hop home, so a stop requested while the archive was being unpacked drops
    // the finished bundle.
    if (token.stop_requested()) co_return cancelled();
    if (!bundle) {
        if (bundle.error().code != core::ErrorCode::Corrupted) co_return core::Fail(bundle.error());
        core::Log::Warning("Bundle " + name + " is not loadable: " + bundle.error().Text());
        co_return std::optional<ContentBundle>();
    }
    // The name is moved only here, because the cancelled lambda and the warning above still read
    // it.
    bundle->SetName(std::move(name));
    co_return std::optional<ContentBundle>(std::move(*bundle));
}

}  // namespace engine::view
