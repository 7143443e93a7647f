// The uses' store: bytes come back as they went in, wherever their page
// is; pages stay in memory up to the store's memory exactly, and only what
// goes beyond it touches the disk.

#include "extraction/xml_reader/use_expansion/use_store.h"

#include "extraction/xml_reader/xml_memory_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t PAGE = UseStore::PAGE_SIZE;
const std::string NO_DIRECTORY = "/nonexistent-directory-of-dravik-tests";

std::size_t pages_memory(std::size_t pages) {
    return pages * XmlMemoryBudget::cost_of(PAGE);
}

// Bytes that tell their offset: a byte of 251 values a step.
std::string bytes_from(UseStore::Offset at, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>((at + i) % 251);
    }
    return bytes;
}

TEST(UseStore, PagesUpToItsMemoryExactlyStayInMemory) {
    const XmlMemoryBudget budget(std::size_t{64} * 1024 * 1024);
    UseStore store(pages_memory(3), NO_DIRECTORY);
    store.append(bytes_from(0, 3 * PAGE));
    EXPECT_FALSE(store.spilled());
    std::string back(3 * PAGE, '\0');
    store.read(0, back.data(), back.size());
    EXPECT_EQ(back, bytes_from(0, 3 * PAGE));
    try {
        store.append("x");
        ADD_FAILURE() << "a page beyond the store's memory went nowhere";
    } catch (const SpillFailure& failure) {
        EXPECT_EQ(failure.error, ENOENT);
        EXPECT_EQ(failure.directory, NO_DIRECTORY);
    }
}

TEST(UseStore, GivesBackWhatWentInWhereverItsPageIs) {
    const XmlMemoryBudget budget(std::size_t{64} * 1024 * 1024);
    UseStore store(pages_memory(2), "");
    const std::size_t total = 7 * PAGE + 123;
    for (UseStore::Offset at = 0; at < total;) {
        const std::size_t length = std::min<std::size_t>(at % 3 == 0 ? 70001 : 17, total - at);
        store.append(bytes_from(at, length));
        at += length;
    }
    EXPECT_TRUE(store.spilled());
    ASSERT_EQ(store.size(), total);
    // Rewritten bytes: one in a page on disk and cached, one across the
    // edge between the disk and memory.
    std::string probe(10, '\0');
    store.read(PAGE + 5, probe.data(), probe.size());
    store.write(PAGE + 7, "ab");
    store.write(5 * PAGE - 1, "cd");
    std::string expected = bytes_from(0, total);
    expected.replace(PAGE + 7, 2, "ab");
    expected.replace(5 * PAGE - 1, 2, "cd");
    for (const std::size_t length : {std::size_t{1}, std::size_t{1000}, PAGE + 2}) {
        SCOPED_TRACE(length);
        for (UseStore::Offset at = 0; at + length <= total; at += length / 2 + 4093) {
            std::string back(length, '\0');
            store.read(at, back.data(), length);
            ASSERT_EQ(back, expected.substr(at, length)) << at;
        }
    }
}

}  // namespace
