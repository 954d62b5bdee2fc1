/*
 * Captures a window as it currently appears on screen, frame included, and writes it out as an
 * uncompressed 24-bit bottom-up BMP. The function repaints the window, copies its screen rectangle
 * into a memory bitmap and reads the rows back with GetDIBits. It releases the GDI handles on
 * every path, and only then writes the file header, the info header and the pixels in that order.
 */
#include "winwindow/Screenshot.h"

#include <fstream>
#include <vector>

namespace linkmere::testing {

bool SaveScreenshot(HWND window, const std::string& path) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;

  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as BMP files keep it
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each BMP row is padded to a multiple of four bytes. For a width of 101: 303 + 3 = 306, and &
  // ~3 gives 304.
  const auto stride = static_cast<std::size_t>((width * 3 + 3) & ~3);
  std::vector<char> pixels(stride * static_cast<std::size_t>(height));

  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  // The bitmap is deselected again before GetDIBits, because GetDIBits needs a bitmap that is not
  // selected into a device context.
  const HGDIOBJ previous = ::SelectObject(memory, bitmap);
  // This copies from the screen itself, so it captures whatever covers the window's rectangle.
  const bool copied = ::BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY) != FALSE;
  ::SelectObject(memory, previous);
  const bool read = copied && ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                                          reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) == height;
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  // The handles are freed before this check, so failing to copy or read leaks nothing.
  if (!read) return false;

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // 14 + 40 = 54 bytes of headers come before the pixels. For 101×10 pixels, bfSize is 54 + 3040 =
  // 3094.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace linkmere::testing
