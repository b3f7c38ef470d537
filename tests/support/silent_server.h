#pragma once

#include <string>
#include <string_view>

#include "engine/io/file_descriptor.h"

namespace crystalhold {

/// A bare socket on 127.0.0.1 that takes one connection and answers nothing unless told to. It shows what an HTTP
/// server hides: the exact bytes of a request, a request that hangs, and either side hanging up. It never blocks.
class SilentServer {
public:
    SilentServer();

    /// "http://127.0.0.1:port"
    const std::string& url() const { return _url; }

    /// All the bytes that have arrived so far.
    const std::string& Received();
    bool HasReceived(std::string_view text) { return Received().find(text) != std::string::npos; }
    bool ClientHungUp();

    /// Closes the connection after sending these bytes.
    void HangUp(std::string_view lastBytes = {});

private:
    FileDescriptor _listener;
    FileDescriptor _connection;
    std::string _url;
    std::string _received;
    bool _clientHungUp = false;
};

}  // namespace crystalhold
