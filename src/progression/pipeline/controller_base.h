#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "progression/pipeline/response.h"
#include "progression/save/local_dummy_server.h"

namespace crystalhold {

/// The road that every change of the player record takes: one queue, in which requests work one at a time in the order
/// of their calls, and which saves the record whenever it runs empty.
///
/// A request joins the queue during the controller's call and belongs to the queue from then on. The task that a
/// controller returns only lets the caller wait for it: when that task is dropped, or its caller destroyed, the request
/// still runs to its end and is saved.
class ControllerBase {
public:
    /// A place in the queue, which is given up on every way out of a request.
    class Transaction {
    public:
        Transaction(Transaction&& other) noexcept : _order(std::exchange(other._order, std::nullopt)) {}
        ~Transaction() { Dispose(); }

        void Dispose();

    private:
        friend class ControllerBase;

        explicit Transaction(std::int64_t order) : _order(order) {}

        std::optional<std::int64_t> _order;
    };

    /// Joins the queue and ends when it is this request's turn: at once when the queue was empty.
    static Task<Transaction> Start();

    /// Whether any request runs or waits.
    static bool IsProcessing();

    /// Writes a response into the client copy and shows its message.
    static void OnUpdateModel(const ResponseBase& res);

protected:
    struct NoGuard {};

    /// One request. A frame after its turn has come, `serve(serverCopy)` answers with a response; that is applied to
    /// the client copy, and `finish(response)` raises the events and gives the result. A `Guard` lives from the turn
    /// until the answer.
    ///
    /// Both run later, so they capture by value. `serve` never waits, which is why the server copy is whole between
    /// any two frames and can be saved even when the engine stops in mid-request.
    template <class Guard = NoGuard, class Serve, class Finish>
    static auto Request(Serve serve, Finish finish) {
        using Response = std::invoke_result_t<Serve, UserPlayModel&>;
        using Result = std::invoke_result_t<Finish, const Response&>;
        return Run<Guard, Response, Result>(std::move(serve), std::move(finish)).Shielded();
    }

    /// A request that raises no event.
    template <class Serve>
    static Task<> Request(Serve serve) {
        return Request(std::move(serve), [](const ResponseBase&) {});
    }

    /// Plays the fly-in of each of the response's rewards.
    static void DropRewards(const ResponseBase& res);

private:
    template <class Guard, class Response, class Result, class Serve, class Finish>
    static Task<Result> Run(Serve serve, Finish finish) {
        const Transaction transaction = co_await Start();

        Response res;
        {
            [[maybe_unused]] const Guard guard;
            co_await NextFrame();
            // There is no record between an account's reset and the load that follows it. The request then fails.
            if (UserPlayModel* user = LocalDummyServer::data()) res = serve(*user);
        }
        OnUpdateModel(res);
        co_return finish(res);
    }
};

}  // namespace crystalhold
