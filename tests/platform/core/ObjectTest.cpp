/*
 * Checks reference counts, weak links, autorelease pools and notifications where lifetimes are
 * hardest: in destructors, across threads, and while a list is being walked. A probe object runs a
 * given function as it is destroyed, which lets the tests act at, or record, that moment.
 */
#include "platform/core/AutoreleasePool.h"
#include "platform/core/Notifications.h"
#include "platform/core/String.h"

#include <gmock/gmock.h>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Probe : Object {
    ~Probe() override {
        if (onDestroy) {
            onDestroy();
        }
    }
    std::function<void()> onDestroy;
};

TEST(Object, CountsAreExact) {
    const Ref<String> text = make<String>("a");
    EXPECT_EQ(text->getReferenceCount(), 1);
    {
        AutoreleasePool pool;
        const Ref<Object> second = text;
        const Weak<String> link = text.get();
        autorelease(text);
        // One each for text, second and the pool; the weak link does not count.
        EXPECT_EQ(text->getReferenceCount(), 3);
    }
    EXPECT_EQ(text->getReferenceCount(), 1);
}

TEST(Object, WeakLinksAreClearBeforeTheDestructorRuns) {
    auto probe = make<Probe>();
    const Weak<Probe> link = probe.get();
    bool clearInDestructor = false;
    probe->onDestroy = [&, self = probe.get()] {
        clearInDestructor = !link;
        // Taking and dropping a reference during destruction must not start the destruction a
        // second time.
        const Ref<Probe> heldBriefly = self;
    };
    probe = nullptr;
    EXPECT_TRUE(clearInDestructor);
}

TEST(Object, APoolAlsoDrainsWhatDestructorsAddToIt) {
    const auto before = Object::getLiveCount();
    {
        AutoreleasePool pool;
        // The string is created while the pool is already draining, so it joins late and still has
        // to go with this pool.
        create<Probe>()->onDestroy = [] { create<String>(); };
    }
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST(ObjectThreads, CountsSurviveManyThreadsAndEachThreadDrainsItsOwnPool) {
    const auto shared = make<String>();
    std::vector<std::jthread> threads;
    threads.reserve(4);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int n = 0; n < 10000; ++n) {
                autorelease(shared);
            }
        });
    }
    // Joins the threads. By then each has drained its pool, so the 40000 references they took are
    // given back.
    threads.clear();
    EXPECT_EQ(shared->getReferenceCount(), 1);
}

TEST(Notifications, HandlersMayChangeTheListThatIsBeingWalked) {
    NotificationCenter center;
    std::vector<std::string> heard;
    const auto note = [&](const char* name) { return [&heard, name](Object*) { heard.emplace_back(name); }; };
    auto first = make<Probe>();
    auto destroyed = make<Probe>();
    Probe removed;
    Probe last;
    // This handler changes the list during the walk. The center keeps the first observer alive
    // until its handler returns, so "nested" is heard before "first gone". Observers destroyed or
    // removed meanwhile are skipped, and one added now waits for the next post.
    center.addObserver(first, "a", [&](Object*) {
        first->onDestroy = [&] { heard.emplace_back("first gone"); };
        first = nullptr;
        destroyed = nullptr;
        center.removeObserver(&removed, "a");
        center.addObserver(&last, "a", note("added"));
        center.post("b");
    });
    center.addObserver(destroyed, "a", note("destroyed"));
    center.addObserver(&removed, "a", note("removed"));
    center.addObserver(&last, "a", note("base"));
    center.addObserver(&last, "a", note("derived"));
    center.addObserver(&last, "b", note("nested"));

    center.post("a");
    EXPECT_THAT(heard, ElementsAre("nested", "first gone", "base", "derived"));
    heard.clear();
    center.post("a");
    EXPECT_THAT(heard, ElementsAre("base", "derived", "added"));
}

TEST(Notifications, APayloadFilterHearsOnlyItsObject) {
    NotificationCenter center;
    Probe wanted;
    Probe other;
    int calls = 0;
    center.addObserver(
        &wanted, "a", [&](Object*) { ++calls; }, &wanted);
    center.post("a", &other);
    // A post without a payload does not pass the filter either.
    center.post("a");
    center.post("a", &wanted);
    EXPECT_EQ(calls, 1);
}

} // namespace
