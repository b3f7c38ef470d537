/*
 * Listens on a loopback port without a thread: `ClientHungUp` and `HangUp` first go through
 * `Received`, which accepts the client if there is none yet and drains what has arrived.
 */
#include "support/silent_server.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>

namespace crystalhold {

SilentServer::SilentServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener.get(), generic, size) != 0 || listen(_listener.get(), SOMAXCONN) != 0) {
        throw std::runtime_error("No loopback port is free");
    }
    // The address asked for port 0, so the system chose a free one, which is read back here.
    getsockname(_listener.get(), generic, &size);
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

const std::string& SilentServer::Received() {
    if (!_connection) _connection = FileDescriptor(accept(_listener.get(), nullptr, nullptr));
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = recv(_connection.get(), buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
        _received.append(buffer.data(), count);
    }
    // A count of 0 means that the client closed its side; -1, as when nothing is waiting, leaves
    // the flag alone.
    _clientHungUp |= count == 0;
    return _received;
}

bool SilentServer::ClientHungUp() {
    Received();
    return _clientHungUp;
}

void SilentServer::HangUp(std::string_view lastBytes) {
    // Closing with unread bytes would reset the connection, and the client could lose `lastBytes`.
    Received();
    send(_connection.get(), lastBytes.data(), lastBytes.size(), MSG_NOSIGNAL);
    _connection = {};
}

}  // namespace crystalhold
