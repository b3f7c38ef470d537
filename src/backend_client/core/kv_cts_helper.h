#pragma once

#include <memory>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

class KvCtsHelper {
public:
    KvCtsHelper() = delete;

    /// Cancels the source now and lets go of it one frame later. Does nothing for a null or cancelled one.
    static void CancelAndDispose(std::shared_ptr<crystalhold::CancellationSource> cts);

private:
    static crystalhold::Task<> DisposeAfterOneFrame(std::shared_ptr<crystalhold::CancellationSource> cts);
};
