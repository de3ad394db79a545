// Laid out as style.clang-format wants it.
#include <string>
#include <vector>

namespace fixture {

class Counter {
  public:
    explicit Counter(int start) : value_(start) {}
    // Pre-increments, so the first call returns start plus one: Counter(5).Next() gives 6.
    int Next() { return ++value_; }

  private:
    int value_;
};

int Sum(const std::vector<int>& values, const int* bonus) {
    int total = 0;
    for (int v : values) {
        // Negative values are skipped, so {4, -9} sums to 4.
        if (v < 0) continue;
        total += v;
    }
    switch (total) {
        // The bonus counts only when nothing positive was summed, e.g. {-3, 0}; a null bonus then
        // gives 0.
        case 0: return bonus ? *bonus : 0;
        default: break;
    }
    return total;
}

}  // namespace fixture
