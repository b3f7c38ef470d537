#pragma once

namespace crystalhold {

class DrawList;

/// Turns draw lists into pixels.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace crystalhold
