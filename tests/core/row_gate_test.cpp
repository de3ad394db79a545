#include "core/row_gate.h"

#include <gtest/gtest.h>

#include <thread>

namespace tessera {
namespace {

TEST(RowGate, AReaderWaitsForItsRowsAndLearnsWhenTheyWillNotCome) {
    RowGate gate;
    std::thread decoder([&gate] {
        for (std::int32_t rows = 0; rows <= 500; ++rows) gate.Open(rows);
        gate.End();
    });
    EXPECT_TRUE(gate.Await(0));
    EXPECT_TRUE(gate.Await(300));
    EXPECT_TRUE(gate.Await(500));
    EXPECT_FALSE(gate.Await(501));  // the decoder ended at 500
    decoder.join();
    EXPECT_TRUE(gate.Await(17));  // what was opened stays open
}

}  // namespace
}  // namespace tessera
