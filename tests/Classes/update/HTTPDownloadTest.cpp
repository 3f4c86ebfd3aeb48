/*
 * Runs download batches against a local server that can cut or hold its answers, and checks the
 * final state along with what reached the disk or the server. Tests queue their entries first;
 * `finish` then starts the batch and waits for it.
 */
#include "Classes/update/HTTPDownload.h"
#include "Classes/update/UpdateHelpers.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>

namespace zolta {
namespace {

using enum HTTPDownload::HD_STATE;
using enum test::LoopbackServer::Delivery;

class HTTPDownloadThread : public testing::Test {
protected:
    HTTPDownloadThread() {
        m_server.serve("/good", "ok");
        m_server.serve("/bad", "0123456789");
    }

    HTTPDownload::HD_STATE finish() {
        m_batch.get();
        EXPECT_TRUE(m_batch.wait(30));
        return m_batch.state();
    }

    test::TempRoots m_roots;
    test::LoopbackServer m_server;
    HTTPDownload m_batch;
};

TEST_F(HTTPDownloadThread, TheSecondAddressReplacesWhatTheFirstOneLeft) {
    // Part of the ten digits arrives before the cut, so appending the second answer would not
    // leave exactly "ok".
    m_server.setDelivery("/bad", Cut);
    m_batch.addUrl(FileList::UrlInfo{m_server.url("/bad"), m_server.url("/good")});
    EXPECT_EQ(finish(), Done);
    EXPECT_EQ(engine::readFileText(m_batch.getDestination(m_server.url("/good"))), "ok");
}

TEST_F(HTTPDownloadThread, ADestinationThatCannotBeOpenedEndsTheBatch) {
    m_batch.addUrl(m_server.url("/good"), Helper_getPathForName("no/such/folder"));
    m_batch.addUrl(m_server.url("/good"));
    EXPECT_EQ(finish(), Failed);
    // The batch ends before a request goes out, even for the second entry, which has a usable
    // destination.
    EXPECT_THAT(m_server.takeRequests(), testing::IsEmpty());
}

TEST_F(HTTPDownloadThread, AFullDiskFailsTheBatch) {
    // On Linux this device can be opened but refuses each write for lack of space, so the failure
    // arises while writing.
    m_batch.addUrl(m_server.url("/good"), "/dev/full");
    EXPECT_EQ(finish(), Failed);
}

TEST_F(HTTPDownloadThread, CancellingAfterAGoodEntryIsAFailure) {
    m_server.setDelivery("/bad", Held);
    m_batch.addUrl(m_server.url("/good"));
    m_batch.addUrl(m_server.url("/bad"));
    m_batch.get();
    // Two bytes of "ok" plus the five of ten that a held answer lets through: the second download
    // is surely under way when `cancel` comes.
    ASSERT_TRUE(test::eventually([&] { return m_batch.size() == 2 + 5; }));
    EXPECT_EQ(m_batch.state(), Running);
    m_batch.cancel();
    EXPECT_EQ(m_batch.state(), Failed);
}

} // namespace
} // namespace zolta
