#include "sharedobjectcheck.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Core {

namespace {

constexpr unsigned char NativeByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

class Descriptor
{
public:
    explicit Descriptor(const std::string& filePath)
        : m_fd(open(filePath.c_str(), O_RDONLY | O_CLOEXEC))
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }

    // Reads up to `size` bytes at `offset`; returns how many were read.
    std::size_t read(void* buffer, std::size_t size, std::uint64_t offset) const
    {
        std::size_t done = 0;
        while (done < size)
        {
            const ssize_t count = pread(m_fd, static_cast<char*>(buffer) + done, size - done, off_t(offset + done));
            if (count <= 0)
                break;
            done += std::size_t(count);
        }
        return done;
    }

private:
    const int m_fd;
};

std::uint64_t endOf(std::uint64_t offset, std::uint64_t size)
{
    return size > std::numeric_limits<std::uint64_t>::max() - offset ? std::numeric_limits<std::uint64_t>::max()
                                                                     : offset + size;
}

// `what` is the part that the file ends inside, with its verb: "its load segments reach".
std::string cutShort(std::uint64_t fileSize, const char* what, std::uint64_t end)
{
    return "it is cut short: it ends at byte " + std::to_string(fileSize) + ", but " + what + " to byte "
        + std::to_string(end);
}

} // namespace

std::string sharedObjectShortfall(const std::string& filePath)
{
    const Descriptor file(filePath);
    struct stat status;
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::string();
    const auto fileSize = std::uint64_t(status.st_size);

    Elf64_Ehdr header;
    const std::size_t headerBytes = file.read(&header, sizeof header, 0);
    if (headerBytes < EI_NIDENT || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != NativeByteOrder)
        return std::string();
    if (headerBytes < sizeof header)
        return cutShort(fileSize, "its ELF header reaches", sizeof header);
    if (header.e_phentsize != sizeof(Elf64_Phdr))
        return std::string();

    const std::uint64_t headersEnd = endOf(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr));
    if (headersEnd > fileSize)
        return cutShort(fileSize, "its program headers reach", headersEnd);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    const std::size_t segmentBytes = segments.size() * sizeof(Elf64_Phdr);
    if (file.read(segments.data(), segmentBytes, header.e_phoff) != segmentBytes)
        return std::string();

    // The loader maps each load segment's bytes from the file; the rest of its memory is zero-filled.
    std::uint64_t loadEnd = 0;
    for (const Elf64_Phdr& segment : segments)
    {
        if (segment.p_type == PT_LOAD)
            loadEnd = std::max(loadEnd, endOf(segment.p_offset, segment.p_filesz));
    }
    if (loadEnd > fileSize)
        return cutShort(fileSize, "its load segments reach", loadEnd);

    // Debuggers and the sanitizers' symbolizers read the sections; the section headers come last, so a
    // file that lacks them is cut short too. With no section headers e_shoff is 0; with very many, e_shnum
    // is 0 and the first header holds their number.
    const std::uint64_t sectionHeaders = header.e_shnum != 0 ? header.e_shnum : (header.e_shoff != 0 ? 1 : 0);
    const std::uint64_t sectionsEnd = endOf(header.e_shoff, sectionHeaders * header.e_shentsize);
    if (sectionsEnd > fileSize)
        return cutShort(fileSize, "its section headers reach", sectionsEnd);
    return std::string();
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
