// A file descriptor that closes itself.
#pragma once

#include <unistd.h>

namespace brannock::devtools {

class Descriptor {
public:
    // Negative for none.
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_number >= 0) close(m_number);
    }

    int Get() const { return m_number; }

private:
    int m_number;
};

}  // namespace brannock::devtools
