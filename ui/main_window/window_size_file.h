#pragma once
// Form.dat: the main window's outer size between runs.
//
// Layout (little-endian): offset 0, 2 bytes: the width's type tag (written
// as 4, a single-precision float); offset 2: the width's value of that type;
// offset 20, 8 bytes: the height as a double. Bytes 6 to 19 and anything
// after byte 27 are never written, and writing never shortens the file.
#include <filesystem>
#include <optional>

namespace ui {

inline constexpr float DefaultWindowWidth = 10000.0f;
inline constexpr float DefaultWindowHeight = 6000.0f;

struct StoredWindowSize {
    float width;
    float height;
};

// Form.dat in the folder of the running program's executable, its name taken
// as the bytes the system gives (it need not be valid UTF-8). Empty when that
// folder cannot be found: reading and writing an empty path fail, so the
// window takes its default size and nothing is written anywhere else.
std::filesystem::path DefaultFormDatPath();

// Creates the file, empty, where it is missing and may be created, and reads
// the stored size: the file is opened for reading and writing, or for reading
// alone where writing it is refused.
// Nothing when it cannot be opened, is shorter than 28 bytes, or its width
// tag names no number: 2 (16-bit integer), 3 (32-bit integer), 4 (float) and
// 5 (double) are numbers. Whether the window takes the size is the caller's
// test.
[[nodiscard]] std::optional<StoredWindowSize> CreateOrReadWindowSize(const std::filesystem::path& path);

// Writes the tag 4 with the width at offset 0 and the height, widened to a
// double, at offset 20. Gives false on any failure (a file or folder that may
// not be written included), which leaves the rest of the file as it was.
[[nodiscard]] bool WriteWindowSize(const std::filesystem::path& path, float width, float height);

}  // namespace ui
