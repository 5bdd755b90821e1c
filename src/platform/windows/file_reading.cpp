/*
 * Reads a whole file into memory on Windows, together with its last-write time in Unix seconds.
 * The size taken from the open handle sets the first buffer, and the read loop copes with a file
 * that changes while it is read.
 */
#include <windows.h>

#include <algorithm>

#include "platform/file_buffer.h"
#include "platform/file_io.h"
#include "platform/system_path.h"
#include "platform/windows/file_time.h"
#include "platform/windows/windows_error.h"

namespace mervatil {

FileContents ReadFileContents(const std::filesystem::path& path) {
  const std::string name = PathText(path);
  // Others may read, write, rename or delete the file meanwhile, as on Linux.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw LastIoError(name);
  struct Closer {
    HANDLE handle;
    ~Closer() { ::CloseHandle(handle); }
  } closer{file};

  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(file, &information)) throw LastIoError(name);
  FileContents contents;
  contents.lastWrite = UnixSecondsOf(information.ftLastWriteTime);
  const std::uintmax_t size =
      (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  // One byte more than the size tells a file that grew since.
  std::string& bytes = contents.bytes;
  // Example: a 10-byte file gets an 11-byte buffer. If reads reach 10 bytes the loop stops; if the
  // file grew, 11 bytes fill the buffer, it doubles to 22 and reading goes on; if it shrank, a
  // read of 0 ends it.
  SizeBuffer(bytes, size + 1, name);
  std::size_t filled = 0;
  for (;;) {
    // Each ReadFile is capped at 1 GiB, since its length is a DWORD.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1 << 30));
    DWORD got = 0;
    if (!::ReadFile(file, bytes.data() + filled, wanted, &got, nullptr)) throw LastIoError(name);
    filled += got;
    if (got == 0 || filled == size) break;
    if (filled == bytes.size()) SizeBuffer(bytes, bytes.size() * 2, name);
  }
  bytes.resize(filled);
  return contents;
}

}  // namespace mervatil
