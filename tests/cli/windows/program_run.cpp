/*
 * Starts a program with CreateProcessW and waits for it. Its standard input reads the NUL device,
 * and its output and error go to truncated files in scratch; the function returns the exit code
 * and both files' contents. The program path and each argument are converted from UTF-8 and
 * quoted, so that the child's parser splits them back into the same list. The environment block is
 * this process's, minus any TZ entry in any case, plus TZ=UTC, sorted without regard to case.
 */
#include "program_run.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/windows/wide_text.h"

namespace mervatil::testing {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void ThrowLastError(const char* what) {
  throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

// One argument as CommandLineToArgvW and the C runtime read it back.
std::wstring Quoted(const std::wstring& argument) {
  // A non-empty argument without blanks, tabs, newlines or quotes passes unquoted; an empty one
  // becomes "".
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return argument;
  std::wstring out = L"\"";
  // Backslashes matter only before a quote or before the closing quote. A run before a quote is
  // doubled plus one, so a\"b becomes "a\\\"b". A trailing run is doubled so that it cannot escape
  // the closing quote, and every other run stays as it is.
  for (auto at = argument.begin();; ++at) {
    std::size_t backslashes = 0;
    for (; at != argument.end() && *at == L'\\'; ++at) ++backslashes;
    if (at == argument.end()) {
      out.append(backslashes * 2, L'\\');
      break;
    }
    out.append(*at == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    out.push_back(*at);
  }
  out.push_back(L'"');
  return out;
}

// Environment names are compared without regard to case here, so an entry such as tz=... is
// dropped as well.
bool IsTimeZoneEntry(const std::wstring& entry) {
  return entry.size() >= 3 && std::towupper(entry[0]) == L'T' && std::towupper(entry[1]) == L'Z' &&
         entry[2] == L'=';
}

// This process's environment with TZ=UTC, as CreateProcessW takes it.
std::wstring EnvironmentWithUtc() {
  std::vector<std::wstring> entries;
  wchar_t* block = ::GetEnvironmentStringsW();
  // The block is a run of NUL-terminated entries that ends with an empty one.
  for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) {
    if (!IsTimeZoneEntry(entry)) entries.emplace_back(entry);
  }
  ::FreeEnvironmentStringsW(block);
  entries.emplace_back(L"TZ=UTC");
  std::sort(entries.begin(), entries.end(), [](const std::wstring& a, const std::wstring& b) {
    return ::_wcsicmp(a.c_str(), b.c_str()) < 0;
  });
  std::wstring joined;
  // Each entry keeps its own NUL, and one more NUL ends the block.
  for (const std::wstring& entry : entries) joined += entry + L'\0';
  joined += L'\0';
  return joined;
}

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  // The handle must be inheritable, and CreateProcessW is told to inherit handles, for the child
  // to receive it as a standard handle.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE file = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError("CreateFileW");
  return file;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch,
                         const std::filesystem::path& current) {
  const std::filesystem::path outPath = scratch / "stdout";
  const std::filesystem::path errPath = scratch / "stderr";

  std::wstring commandLine = Quoted(WideFromUtf8(program));
  for (const std::string& argument : arguments)
    commandLine += L" " + Quoted(WideFromUtf8(argument));
  std::wstring environment = EnvironmentWithUtc();

  const HANDLE in = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // commandLine.data() is passed as a writable buffer because CreateProcessW may change it. The
  // application name is the exact path, with no search.
  const bool started =
      ::CreateProcessW(WideFromUtf8(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, environment.data(),
                       current.empty() ? nullptr : current.c_str(), &startup, &process);
  // The error is saved before the CloseHandle calls, which may overwrite it, and restored so that
  // the thrown error says why the start failed.
  const DWORD startError = ::GetLastError();
  ::CloseHandle(in);
  ::CloseHandle(out);
  ::CloseHandle(err);
  // The parent's copies of the three handles are closed whether or not the start succeeded; the
  // child holds its own.
  if (!started) {
    ::SetLastError(startError);
    ThrowLastError(program.c_str());
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process.hProcess, &exitCode);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);

  ProgramResult result;
  // There is no signal case here. An exit code above INT_MAX, such as a status with its top bit
  // set, comes out negative.
  result.exitCode = static_cast<int>(exitCode);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

}  // namespace mervatil::testing
