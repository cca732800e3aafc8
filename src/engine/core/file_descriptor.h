// An open file, folder or socket of the operating system, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

class FileDescriptor {
public:
    // A negative number owns nothing.
    explicit FileDescriptor(int opened = -1) : descriptor(opened) {}
    ~FileDescriptor() {
        if (descriptor >= 0) close(descriptor);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }

    int Get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

}  // namespace engine
