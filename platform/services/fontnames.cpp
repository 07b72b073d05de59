// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/fontnames.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace wg {
namespace {

// Big-endian fields, read only where they lie wholly inside `data`.
bool U16(std::string_view data, std::size_t at, std::uint32_t& value) {
  // The first test keeps the subtraction from wrapping round, and subtracting rather than adding
  // to `at` cannot overflow either. In 10 bytes of data, 8 is the last offset that passes.
  if (at > data.size() || data.size() - at < 2) return false;
  // Each byte goes through uint8_t first, since a plain char may be signed and a byte such as 0xE9
  // would otherwise fill the high bits with ones.
  value = (std::uint32_t(std::uint8_t(data[at])) << 8) | std::uint8_t(data[at + 1]);
  return true;
}

// Made of two 16-bit reads, so `value` stays as it was unless all four bytes lie inside the data.
bool U32(std::string_view data, std::size_t at, std::uint32_t& value) {
  std::uint32_t high = 0, low = 0;
  if (!U16(data, at, high) || !U16(data, at + 2, low)) return false;
  value = (high << 16) | low;
  return true;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which both callers see to. 0xE9 takes
// the second branch and gives the bytes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// UTF-16BE, as the Unicode and Windows platforms store names; a lone
// surrogate becomes U+FFFD.
std::string FromUtf16(std::string_view bytes) {
  std::string out;
  // The bound needs a whole pair of bytes, so an odd byte at the end is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t c = 0;
    U16(bytes, i, c);
    std::uint32_t low = 0;
    // A high surrogate counts only with a low one right after it; at the end of the bytes U16
    // fails and the half falls through to U+FFFD. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600, and the extra step of 2 passes over the second half.
    if (c >= 0xD800 && c < 0xDC00 && U16(bytes, i + 2, low) && low >= 0xDC00 && low < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// The Macintosh platform's Roman names: ASCII is all that a family name
// needs to be compared; other bytes stand as U+FFFD.
std::string FromMacRoman(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) AppendUtf8(out, std::uint8_t(b) < 0x80 ? std::uint8_t(b) : 0xFFFD);
  return out;
}

// Both ends are given to std::equal, so names of different length never match. Bytes beyond ASCII
// must be equal as they stand.
bool SameFamily(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// `out` has its full size even when the read fails, so its content counts only on true. A failed
// read also leaves the stream failed, which is why callers give up at once.
bool ReadAt(std::ifstream& file, std::uint64_t at, std::size_t size, std::string& out) {
  out.assign(size, '\0');
  file.seekg(std::streamoff(at));
  return file.read(out.data(), std::streamsize(size)) && std::size_t(file.gcount()) == size;
}

// No face's name table comes near this; a larger one is not read.
constexpr std::uint32_t MostNameTable = 1 << 20;

}  // namespace

std::vector<std::string> FamilyNames(std::string_view table) {
  std::vector<std::string> names;
  std::uint32_t count = 0, strings = 0;
  // The header holds the number of records at byte 2 and the start of the string storage at byte
  // 4; records of 12 bytes each follow from byte 6.
  if (!U16(table, 2, count) || !U16(table, 4, strings)) return names;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t record = 6 + 12 * std::size_t(i);
    std::uint32_t platform = 0, encoding = 0, id = 0, length = 0, offset = 0;
    if (!U16(table, record, platform) || !U16(table, record + 2, encoding) || !U16(table, record + 6, id) ||
        !U16(table, record + 8, length) || !U16(table, record + 10, offset)) {
      // Later records lie still farther out, so the walk ends here and keeps the names found so
      // far.
      break;
    }
    // ID 1 is the family name, ID 16 the typographic family that groups more styles than ID 1 can.
    if (id != 1 && id != 16) continue;
    const std::size_t start = std::size_t(strings) + offset;
    // One record that points outside the table costs only itself; the others are still read.
    if (start > table.size() || table.size() - start < length) continue;
    const std::string_view bytes = table.substr(start, length);
    std::string name;
    // The platform decides how the bytes are read: 0 (Unicode) and 3 (Windows) as UTF-16BE, 1
    // (Macintosh) only in its Roman encoding. Records of any other kind are passed over.
    if (platform == 0 || platform == 3) {
      name = FromUtf16(bytes);
    } else if (platform == 1 && encoding == 0) {
      name = FromMacRoman(bytes);
    } else {
      continue;
    }
    // The same name often stands once per platform and language; it is kept once, in the order of
    // first appearance.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

std::string NameTableOf(const std::string& path, int index) {
  std::ifstream file(path, std::ios::binary);
  std::string head;
  // Twelve bytes cover both kinds of header: a single font's, and a collection's tag, version and
  // number of faces.
  if (!file || index < 0 || !ReadAt(file, 0, 12, head)) return {};
  std::uint32_t tag = 0, face = 0;
  U32(head, 0, tag);
  if (tag == 0x74746366) {  // "ttcf": a collection, each face at its offset
    std::uint32_t faces = 0;
    U32(head, 8, faces);
    std::string entry;
    // The offsets of the faces follow the collection's 12 bytes, 4 bytes each: face 2 has its
    // offset at byte 20.
    if (std::uint32_t(index) >= faces || !ReadAt(file, 12 + 4 * std::uint64_t(index), 4, entry)) return {};
    U32(entry, 0, face);
    // `head` now holds the face's own header, so that the number of tables below is read alike for
    // both kinds of file.
    if (!ReadAt(file, face, 12, head)) return {};
  } else if (index != 0) {
    return {};
  }
  std::uint32_t tables = 0;
  U16(head, 4, tables);
  std::string directory;
  // At most 65535 records of 16 bytes are read, just under 1 MiB. Once this succeeds, the U32
  // calls in the loop stay inside `directory` and need no check.
  if (!ReadAt(file, std::uint64_t(face) + 12, 16 * std::size_t(tables), directory)) return {};
  for (std::uint32_t i = 0; i < tables; ++i) {
    std::uint32_t name = 0, offset = 0, length = 0;
    U32(directory, 16 * i, name);
    U32(directory, 16 * i + 8, offset);
    U32(directory, 16 * i + 12, length);
    if (name != 0x6E616D65) continue;  // "name"
    std::string table;
    // Table offsets count from the start of the file, in a collection too, so `face` is not added.
    // The length is checked first because ReadAt allocates that much before it reads.
    if (length > MostNameTable || !ReadAt(file, offset, length, table)) return {};
    return table;
  }
  return {};
}

bool NamesFamily(const std::vector<std::string>& names, std::string_view family) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameFamily(n, family); });
}

}  // namespace wg
