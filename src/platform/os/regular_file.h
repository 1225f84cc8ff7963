#pragma once
// Reading a file named by the user (an input file) safely: only a regular file is read, so a
// FIFO cannot hang the run and a device cannot feed it without end; its size is capped and
// every read is checked.
#include <cstddef>
#include <string>

namespace kilat {

/// Reads the whole of the regular file at `path` (a link to one is followed) into `text`.
/// False, with the reason in `error`, for a folder, a FIFO, a device or a socket, a file over
/// `limit` bytes, or a failed open or read.
bool read_regular_file(const std::string& path, std::size_t limit, std::string& text,
                       std::string& error);

}  // namespace kilat
