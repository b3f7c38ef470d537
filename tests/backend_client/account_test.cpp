/*
 * Covers the account calls against the loopback server: loading, cloud saves, nicknames and mail.
 * Replies are registered with OnSigned, the call is awaited, and the last request body shows what
 * was sent. Cloud saves depend on what earlier answers left in the account, so the order of the
 * steps in that test matters.
 */
#include "backend_client/accounts/in_game_mail.h"
#include "backend_client/backend_test.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using AccountTest = BackendTest;

TEST_F(AccountTest, LoadKeepsTheIdTheServiceFlagAndTheBlock) {
    // An answer of null is an error, and it must not leave the account marked as loaded.
    OnSigned("/accounts/load", "null");
    FailureOf<JsonError>(account.Load<Block>());
    EXPECT_FALSE(account.IsLoaded());

    // Number 0 is a valid account, so being loaded cannot be judged by the number. The one block
    // is read twice: as the caller's Progress for the stage, and as the library's own type for the
    // messageId.
    OnSigned("/accounts/load", R"({"accountId":0,"isService":true,"block":{"bundle":{"messageId":9,"stage":2}}})");
    EXPECT_EQ(Await(account.Load<Progress>()).block.value().bundle.value().stage, 2);
    EXPECT_TRUE(account.IsLoaded());
    EXPECT_TRUE(account.IsService());
    EXPECT_EQ(account.Block().value().bundle.value().messageId, 9);

    // A bundle that is plain text can be loaded as a string, and the rest of the block stays
    // readable.
    OnSigned("/accounts/load", R"({"block":{"endTime":"soon","bundle":"cheating"}})");
    EXPECT_EQ(Await(account.Load<std::string>()).block.value().bundle, "cheating");
    EXPECT_EQ(account.Block().value().endTime, "soon");
}

TEST_F(AccountTest, TheTokenMovesOnlyOnSuccessAndTheCounterOnEverySave) {
    // The token and count given here must be ignored, since the account sends its own.
    const CloudLoadData<int> save{.data = 5, .saveToken = "not sent", .saveCount = 99};
    // A token of blanks counts as a refusal, and the message becomes the error.
    OnSigned("/accounts/cloudSave", R"({"saveToken":" ","message":"stale"})");
    EXPECT_EQ(FailureOf(account.CloudSave(CloudLoadData<int>{})), "stale");
    // Before any load the number is -1 and there is no token, yet the failed attempt has already
    // used count 1.
    EXPECT_EQ(lastBody(), R"({"accountId":-1,"saveToken":null,"saveCount":1,"data":null})");
    EXPECT_FALSE(account.CanCloudSave());

    LogInAndLoad();
    OnSigned("/accounts/cloudLoad", R"({"cloud":{"saveToken":"one","saveCount":7}})");
    EXPECT_FALSE(Await(account.CloudLoad<int>()).data);
    // Failed loads change nothing: the 50 is not taken over, and token "one" with count 7 stays in
    // force.
    for (const auto& [answer, message] : {std::pair{R"({"cloud":{"message":"locked","saveCount":50}})", "locked"},
                                          {"{}", "[CloudLoad] res is null"},
                                          {"null", "[CloudLoad] res is null"}}) {
        OnSigned("/accounts/cloudLoad", answer);
        EXPECT_EQ(FailureOf(account.CloudLoad<int>()), message);
    }
    EXPECT_TRUE(account.CanCloudSave());

    // The blank token is still the registered answer, so this save fails and uses count 8. The
    // null answer uses 9. The third save sends 10 with token "one", and its answer brings "two",
    // which goes out with 11.
    FailureOf(account.CloudSave(save));
    OnSigned("/accounts/cloudSave", "null");
    FailureOf<JsonError>(account.CloudSave(save));
    OnSigned("/accounts/cloudSave", R"({"saveToken":"two"})");
    Await(account.CloudSave(save));
    EXPECT_EQ(lastBody(), R"({"accountId":42,"saveToken":"one","saveCount":10,"data":5})");
    Await(account.CloudSave(save));
    EXPECT_EQ(lastBody(), R"({"accountId":42,"saveToken":"two","saveCount":11,"data":5})");
}

TEST_F(AccountTest, ARefusedNicknameIsAnAnswer) {
    LogInAndLoad();
    // A refusal arrives as a value with its reason and is not thrown, unlike the failures of a
    // cloud save.
    OnSigned("/accountNickname/trySetNickname", R"({"isFailed":true,"messageLmk":12})");
    const auto refusal = Await(account.TrySetNickname<int>("Ada")).value();
    EXPECT_TRUE(refusal.isFailed);
    EXPECT_EQ(refusal.messageLmk, 12);
    EXPECT_EQ(lastBody(), R"({"accountId":42,"nickname":"Ada"})");

    OnSigned("/accountNickname/getNickname", R"({"nickname":"Bo"})");
    EXPECT_EQ(Await(account.GetNickName()).value().nickname, "Bo");
    EXPECT_EQ(lastBody(), R"({"accountId":42})");
}

TEST_F(AccountTest, MailWorksFromTheMomentTheAccountIsLoaded) {
    const KvWAS::InGameMail mailbox(account);
    EXPECT_EQ(FailureOf(mailbox.GetReceivableInGameMail<Progress>()),
              "[GetReceivableInGameMail] account is not loaded");
    EXPECT_EQ(FailureOf(mailbox.SetInGameMailReceived({})), "[SetInGameMailReceived] account is not loaded");
    // Both calls failed on the client's side, without a request.
    EXPECT_TRUE(server.requests().empty());

    LogInAndLoad();
    OnSigned("/inGameMail/getReceivableInGameMail",
             R"({"mails":[{"id":3,"receivedTime":null,"inGameMailForm":{"bundle":{"hero":"Ada"}}}]})");
    const auto mail = Await(mailbox.GetReceivableInGameMail<Progress>()).value().mails.value().at(0);
    EXPECT_EQ(mail.inGameMailForm.value().bundle.value().hero, "Ada");

    // An empty body is enough for success here.
    OnSigned("/inGameMail/setInGameMailReceived", "");
    Await(mailbox.SetInGameMailReceived(std::vector{mail.id, 4}));
    EXPECT_EQ(lastBody(), R"({"accountId":42,"inGameMailIds":[3,4]})");
    // No list is sent as an explicit null; the member is not left out.
    Await(mailbox.SetInGameMailReceived(std::nullopt));
    EXPECT_EQ(lastBody(), R"({"accountId":42,"inGameMailIds":null})");
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
