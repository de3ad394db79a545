#pragma once
// A seam: the implementation of an interface the program uses now, which is the system's
// own unless a test has put one of its own in place for the length of a scope.
#include <utility>

namespace tessera::win {

template <class Interface>
class Seam {
public:
    // The implementation installed last, else `system`.
    static Interface& Current(Interface& system) { return installed_ ? *installed_ : system; }

    // Installs an implementation for its lifetime and puts the previous one back.
    class Scope {
    public:
        explicit Scope(Interface& replacement)
            : previous_(std::exchange(installed_, &replacement)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { installed_ = previous_; }

    private:
        Interface* previous_;
    };

private:
    static inline Interface* installed_ = nullptr;
};

}  // namespace tessera::win
