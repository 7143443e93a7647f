#pragma once

#include "extraction/circle_scanner.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

// The drawing is scanned on one thread while the other writes the console
// and positions.tsp: the scanning thread fills batches with the values of
// every circle piece, in the order of the drawing, and the writing thread
// takes them in the same order. A circle piece that lacks a value is passed
// on as it is (not complete), so the writer can report it. Memory stays a few
// batches whatever the drawing's size.

constexpr std::size_t CIRCLE_BATCH_CAPACITY = 2048;
constexpr std::size_t CIRCLE_QUEUE_SLOTS = 4;

enum class BatchEnd {
    MORE,         // the drawing goes on after this batch
    END,          // the drawing was read to its end
    READ_FAILED,  // reading the drawing failed after this batch
};

struct CircleBatch {
    std::array<CircleAttributes, CIRCLE_BATCH_CAPACITY> circles;
    std::size_t count = 0;
    BatchEnd end = BatchEnd::MORE;
    int error = 0;  // errno of a failed read
};

struct CircleQueue {
    std::array<CircleBatch, CIRCLE_QUEUE_SLOTS> slots;
    std::size_t handed_over = 0;  // batches handed over since the start
    std::size_t taken_back = 0;   // batches the writer has finished with
    std::mutex lock;
    std::condition_variable changed;
    // Set when no thread could be started: the scanning side then writes
    // every batch itself as it hands it over.
    std::function<void(const CircleBatch&)> write_at_once;
};

// Scanning side: waits until a slot is free and gives its batch, emptied.
CircleBatch& wait_for_free_batch(CircleQueue& queue);

// Scanning side: hands the batch from wait_for_free_batch to the writer, or
// writes it at once (see write_at_once).
void hand_over_batch(CircleQueue& queue);

// Writing side: waits for the next batch handed over.
const CircleBatch& wait_for_full_batch(CircleQueue& queue);

// Writing side: gives the batch from wait_for_full_batch back.
void give_back_batch(CircleQueue& queue);
