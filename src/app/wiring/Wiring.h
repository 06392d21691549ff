#pragma once

#include <vector>

namespace Vexlin {

/// Fills in the ports through which low code reaches what lies above it. Each file of this folder defines
/// one, for the ports that one module answers: `const Wiring popups([] { ... });`. They all run once, before
/// any manager exists, so they only install functions.
class Wiring {
public:
    explicit Wiring(void (*connect)()) { All().push_back(connect); }

    static void ConnectAll() {
        for (const auto connect : All()) {
            connect();
        }
    }

private:
    static std::vector<void (*)()>& All() {
        static std::vector<void (*)()> all;
        return all;
    }
};

} // namespace Vexlin
