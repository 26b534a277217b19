/*
 * Tests TThreadFiFoList: FIFO order, Add skipping references already queued, Put keeping
 * duplicates, Remove taking out the first occurrence, and Clear. A second test runs one producer
 * thread against one consumer thread and expects all 2000 jobs in put order.
 */
#include "base/thread_fifo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct TJob {
    int Id = 0;
};

}  // namespace

TEST(ThreadFiFoListTest, QueuesInOrderAndAddsOnlyWhatIsNotQueued)
{
    TJob a{1}, b{2}, c{3};
    TThreadFiFoList<TJob> queue;
    EXPECT_EQ(queue.Get(), nullptr);

    queue.Put(&b);
    queue.Add({&a, &b, &a});
    // b is already queued, and the second a in the list is dropped, so the queue holds b then a.
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Get(), &b);
    EXPECT_EQ(queue.Get(), &a);
    EXPECT_EQ(queue.Get(), nullptr);

    queue.Put(&c);
    queue.Put(&a);
    queue.Put(&c);  // Put allows duplicates
    // Only the first c goes, which leaves a then c.
    queue.Remove(&c);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Get(), &a);
    EXPECT_EQ(queue.Get(), &c);

    queue.Add({&a, &b});
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Get(), nullptr);
}

TEST(ThreadFiFoListTest, AProducerAndAConsumerShareTheQueue)
{
    std::vector<TJob> jobs(2000);
    for (size_t i = 0; i < jobs.size(); ++i)
        jobs[i].Id = static_cast<int>(i);
    TThreadFiFoList<TJob> queue;
    std::atomic<bool> done = false;
    std::vector<int> taken;

    std::thread consumer([&] {
        for (;;) {
            if (TJob* job = queue.Get()) {
                taken.push_back(job->Id);
                continue;
            }
            // Every Put happens before done is set. So once done is seen and the queue is empty,
            // every job has been taken.
            if (done && queue.Count() == 0)
                return;
            std::this_thread::yield();
        }
    });
    for (TJob& job : jobs)
        queue.Put(&job);
    done = true;
    consumer.join();

    // taken is written only by the consumer and read only after join.
    ASSERT_EQ(taken.size(), jobs.size());
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken[i], static_cast<int>(i));
}
