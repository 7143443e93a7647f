/*
 * Passes batches from the scanning side to the writing side through a ring of slots. The
 * difference of the two counters is the number of batches still with the writer, and each counter
 * modulo the slot count picks its side's next slot.
 */
#include "extraction/circle_queue.h"

CircleBatch& wait_for_free_batch(CircleQueue& queue) {
    std::unique_lock<std::mutex> guard(queue.lock);
    queue.changed.wait(guard,
                       [&queue] { return queue.handed_over - queue.taken_back < CIRCLE_QUEUE_SLOTS; });
    // With 5 handed over and 2 taken back, slot 5 % 4 = 1 is free.
    CircleBatch& batch = queue.slots[queue.handed_over % CIRCLE_QUEUE_SLOTS];
    batch.count = 0;
    batch.end = BatchEnd::MORE;
    batch.error = 0;
    return batch;
}

void hand_over_batch(CircleQueue& queue) {
    if (queue.write_at_once) {
        queue.write_at_once(queue.slots[queue.handed_over % CIRCLE_QUEUE_SLOTS]);
        ++queue.handed_over;
        // Both counters advance, so wait_for_free_batch never blocks in this mode.
        ++queue.taken_back;
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(queue.lock);
        ++queue.handed_over;
    }
    queue.changed.notify_all();
}

const CircleBatch& wait_for_full_batch(CircleQueue& queue) {
    std::unique_lock<std::mutex> guard(queue.lock);
    queue.changed.wait(guard, [&queue] { return queue.handed_over > queue.taken_back; });
    return queue.slots[queue.taken_back % CIRCLE_QUEUE_SLOTS];
}

void give_back_batch(CircleQueue& queue) {
    {
        const std::lock_guard<std::mutex> guard(queue.lock);
        ++queue.taken_back;
    }
    queue.changed.notify_all();
}
