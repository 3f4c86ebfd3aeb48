/*
 * Drives the HTTP client against a server on the loopback interface. Transfers run in the
 * background, but their callbacks wait until the scheduler ticks, so each test first waits for the
 * background work or the server and then ticks by hand.
 */
#include "platform/http/HttpClient.h"
#include "platform/scene/Scheduler.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::LoopbackServer;

TEST(HttpClientThread, AnswersEachRequestInOrderOnTheMainThread) {
    LoopbackServer server;
    server.serve("/picture", "pixels");
    server.redirect("/moved", server.url("/picture"));
    server.redirect("/sly", "file:///etc/passwd");
    server.serve("/cut", "pixels");
    server.setDelivery("/cut", LoopbackServer::Delivery::Cut);
    // One byte over the limit is enough to fail the answer, though its status stays 200.
    server.serve("/huge", std::string(HttpClient::kMaxBodySize + 1, 'x'));

    HttpClient client;
    std::vector<std::string> answers;
    const auto record = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back(
            fmt::format("{} {} {}", response.request.tag, response.status,
                        response.succeeded ? std::string(response.body.begin(), response.body.end()) : "-"));
    };
    for (const std::string path : {"/picture", "/moved", "/absent", "/cut", "/huge", "/sly"}) {
        client.send({server.url(path), path}, record);
    }
    client.send({"file:///etc/passwd", "file"}, record);
    client.send({LoopbackServer::refusingUrl(), "refused"}, record);

    ASSERT_TRUE(test::eventually([] { return !BackgroundWork::isPending(); }));
    // The work is done, yet no callback may run before the tick.
    EXPECT_THAT(answers, testing::IsEmpty());
    scheduler().tick(0);
    // A dash marks a failed answer. The followed redirect reports the final 200 under its first
    // tag, the one to a file stops at 302, and status 0 means that no HTTP answer came.
    EXPECT_THAT(answers, testing::ElementsAre("/picture 200 pixels", "/moved 200 pixels", "/absent 404 -", "/cut 200 -",
                                              "/huge 200 -", "/sly 302 -", "file 0 -", "refused 0 -"));
}

TEST(HttpClientThread, HoldsACallbacksTargetUntilTheClientDiesInMidTransfer) {
    LoopbackServer server;
    server.serve("/slow", "pixels");
    server.setDelivery("/slow", LoopbackServer::Delivery::Held);
    const auto target = std::make_shared<int>();
    {
        HttpClient client;
        client.send({server.url("/slow")}, [target](const HttpResponse&) { ADD_FAILURE(); });
        // The client may only die once the server has the request, or nothing would be in
        // transfer.
        ASSERT_TRUE(test::eventually([&] { return !server.takeRequests().empty(); }));
        // One count is the local pointer, the other the copy inside the waiting callback.
        EXPECT_EQ(target.use_count(), 2);
    }
    scheduler().tick(0);
    EXPECT_EQ(target.use_count(), 1);
}

} // namespace
} // namespace engine
