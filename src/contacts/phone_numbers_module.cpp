#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "contacts/phone_number_module/phone_number_module.h"
#include "contacts/phone_numbers.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// The module's functions, or none and why when it cannot be loaded.
struct Module {
  decltype(&mervatil_phone_region_known) regionKnown = nullptr;
  decltype(&mervatil_phone_number_key) numberKey = nullptr;
  std::string problem;
};

// Where the build put it for a program of the build, else where the installation puts it
// beside the program; never a build's module for an installed program.
void* OpenModule() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  const std::string build = fs::weakly_canonical(MERVATIL_BUILD_DIR, error).string() + "/";
  const fs::path module = !error && program.string().rfind(build, 0) == 0
                              ? fs::path(MERVATIL_PHONE_MODULE_BUILD_DIR)
                              : program.parent_path() / MERVATIL_PHONE_MODULE_FROM_BIN;
  return dlopen((module / MERVATIL_PHONE_MODULE_NAME).c_str(), RTLD_NOW | RTLD_LOCAL);
}

const Module& TheModule() {
  static const Module module = [] {
    Module found;
    // Kept open for the life of the process.
    void* handle = OpenModule();
    if (handle) {
      found.regionKnown = reinterpret_cast<decltype(found.regionKnown)>(
          dlsym(handle, "mervatil_phone_region_known"));
      found.numberKey =
          reinterpret_cast<decltype(found.numberKey)>(dlsym(handle, "mervatil_phone_number_key"));
    }
    if (!found.regionKnown || !found.numberKey) {
      const char* reason = dlerror();
      return Module{nullptr, nullptr,
                    std::string("matching numbers by region is not available: ") +
                        (reason ? reason : MERVATIL_PHONE_MODULE_NAME " is missing")};
    }
    return found;
  }();
  return module;
}

}  // namespace

bool CanMatchPhoneNumbers() {
  return TheModule().numberKey != nullptr;
}

std::string PhoneMatchingProblem() {
  return TheModule().problem;
}

bool IsKnownPhoneRegion(std::string_view region) {
  if (!CanMatchPhoneNumbers()) return LooksLikeRegionCode(region);
  return TheModule().regionKnown(std::string(region).c_str()) != 0;
}

std::optional<std::string> PhoneNumberKeys::KeyOf(std::string_view number) const {
  if (!CanMatchPhoneNumbers()) return std::nullopt;
  char key[64];
  const std::size_t length =
      TheModule().numberKey(region_.c_str(), std::string(number).c_str(), key, sizeof key);
  if (length == 0) return std::nullopt;
  return std::string(key, length);
}

}  // namespace mervatil
