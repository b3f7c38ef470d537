#pragma once

namespace crystalhold {

/// Connects the interfaces of foundation/links/ to the layers that answer them, for this run of the engine.
void ConnectLinks();

}  // namespace crystalhold
