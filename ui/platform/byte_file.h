#pragma once
// A file read and written at byte offsets.
//
//   ui::ByteFile f;
//   if (f.Open(path)) {                 // creates a missing file, truncates nothing
//       std::uint8_t tag[2];
//       if (f.ReadAt(0, tag, 2)) ...    // false when fewer bytes are there
//       if (!f.WriteAt(20, bytes, 8))   // extends the file if needed, never shortens it
//           ...
//   }                                   // closed by Close() or the destructor
//
// OpenForReading opens an existing file for reading alone, where writing it is
// refused; WriteAt then fails. Every call reports failure by returning false;
// nothing throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace ui {

class ByteFile {
public:
    ByteFile() = default;
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    [[nodiscard]] bool Open(const std::filesystem::path& path);
    [[nodiscard]] bool OpenForReading(const std::filesystem::path& path);  // creates nothing
    [[nodiscard]] std::int64_t Size() const;                               // -1 when unknown
    [[nodiscard]] bool ReadAt(std::int64_t offset, void* data, std::size_t length) const;
    [[nodiscard]] bool WriteAt(std::int64_t offset, const void* data, std::size_t length);
    [[nodiscard]] bool Close();

private:
    bool OpenWith(const std::filesystem::path& path, int flags);

    int fd_ = -1;
};

}  // namespace ui
