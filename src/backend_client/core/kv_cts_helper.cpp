#include "backend_client/core/kv_cts_helper.h"

#include "engine/core/wait.h"

void KvCtsHelper::CancelAndDispose(std::shared_ptr<crystalhold::CancellationSource> cts) {
    if (!cts || cts->isCancelled()) return;
    cts->Cancel();
    crystalhold::Detach(DisposeAfterOneFrame(std::move(cts)));
}

crystalhold::Task<> KvCtsHelper::DisposeAfterOneFrame(std::shared_ptr<crystalhold::CancellationSource> cts) {
    co_await crystalhold::NextFrame();
    cts.reset();
}
