#pragma once

// Reading a fuzz input as the fields of a test case, and stopping on a broken expectation.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Fuzz {

// Takes little-endian fields from the front of the input; past its end every field reads 0.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    template <typename T>
    T take()
    {
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T) && m_offset < m_size; ++i, ++m_offset)
            value = T(value | T(T(m_data[m_offset]) << (8 * i)));
        return value;
    }

    // The bytes not taken yet.
    const std::uint8_t* rest() const { return m_data + m_offset; }
    std::size_t restSize() const { return m_size - m_offset; }
    bool atEnd() const { return m_offset >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

// A result that contradicts what the code under test promises: reported like a crash.
[[noreturn]] inline void fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, what);
    std::abort();
}

} // namespace Fuzz

#define FUZZ_EXPECT(condition) \
    do \
    { \
        if (!(condition)) \
            ::Fuzz::fail(__FILE__, __LINE__, #condition); \
    } while (false)
