// Checks the resources of a Windows program as Windows reads them: its
// version (the numbers, the texts and the file name it is installed under)
// and its manifest (long paths, run as the user, the versions of Windows it
// knows; the ANSI code page left as the system's). Prints each fault and
// exits 1 when there is any.
// Usage: program_resources <program.exe> <version, as "1.1.0"> <file name>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"

namespace {

// Counted across both checks; wmain's exit code depends on it.
int faults = 0;

// Prints and counts without stopping, so one run lists every fault.
void Fault(const std::string& what) {
  std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  ++faults;
}

// Only the StringFileInfo table named 040904E4 is searched, so a string kept only in another table
// reads as (none), as does an empty one.
std::string VersionText(const std::vector<char>& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
  if (!::VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return "(none)";
  return linkmere::Utf8Text(static_cast<const wchar_t*>(value));
}

void CheckVersion(const std::wstring& program, const std::string& version, const std::string& fileName) {
  // Zero means the file has no version resource or cannot be read.
  const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), nullptr);
  std::vector<char> block(size);
  if (size == 0 || !::GetFileVersionInfoW(program.c_str(), 0, size, block.data())) {
    Fault("no version information");
    return;
  }
  // Each text must match exactly; ProductName is fixed, the others come from the command line.
  const struct {
    const wchar_t* name;
    std::string expected;
  } texts[] = {{L"FileVersion", version},
               {L"ProductVersion", version},
               {L"ProductName", "Linkmere"},
               {L"OriginalFilename", fileName}};
  for (const auto& text : texts) {
    const std::string found = VersionText(block, text.name);
    if (found != text.expected)
      Fault(linkmere::Utf8Text(text.name) + " is " + found + ", not " + text.expected);
  }
  // FileDescription only has to be there; its text is not compared.
  if (VersionText(block, L"FileDescription") == "(none)") Fault("no FileDescription");
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root path returns the fixed binary version block.
  if (!::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr) {
    Fault("no fixed version information");
    return;
  }
  // Only the first three numbers are compared: for "1.1.0" the fourth, in the low word of
  // dwFileVersionLS, is ignored.
  const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS));
  if (numbers != version) Fault("the file version's numbers are " + numbers + ", not " + version);
}

void CheckManifest(const std::wstring& program) {
  // Loaded as data, so its resources can be read without running any of its code.
  const HMODULE module = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) {
    Fault("the program cannot be loaded to read its resources");
    return;
  }
  // The manifest is looked for under resource ID 1 only.
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  const HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
  const char* bytes = loaded != nullptr ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
  // Copied before FreeLibrary, since the locked bytes lie in the module's image.
  const std::string manifest = bytes != nullptr ? std::string(bytes, ::SizeofResource(module, found)) : "";
  ::FreeLibrary(module);
  if (manifest.empty()) {
    Fault("no manifest");
    return;
  }
  // Each piece is found as exact text, so the same setting with other spacing or quoting counts as
  // missing.
  for (const char* piece :
       {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<",
        "<requestedExecutionLevel level=\"asInvoker\"",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"}) {
    if (manifest.find(piece) == std::string::npos) Fault(std::string("the manifest has no ") + piece);
  }
  // Any mention counts, whatever its value, so the system's ANSI code page is left in place.
  if (manifest.find("activeCodePage") != std::string::npos) Fault("the manifest sets the code page");
}

}  // namespace

// Exits with 2 on wrong usage, with 1 on any fault and with 0 otherwise.
int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: program_resources <program.exe> <version> <file name>\n");
    return 2;
  }
  // The arguments arrive as wide text and become UTF-8 to compare with the texts read back.
  CheckVersion(argv[1], linkmere::Utf8Text(argv[2]), linkmere::Utf8Text(argv[3]));
  CheckManifest(argv[1]);
  return faults == 0 ? 0 : 1;
}
