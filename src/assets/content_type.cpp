/*
 * Chooses a content type from a file's bytes and its path. mime_type_for() lets ".svg" go by
 * extension, then asks sniff_content_type(), and falls back to mime_from_extension() when the
 * bytes name nothing or just plain text. Sniffing tries the container formats and bitmaps with
 * checks of their own, then the signature table, and HTML last. The helpers work on views of the
 * content and check its length before they read at an offset.
 */
#include "assets/content_type.h"

#include <array>
#include <cstdint>

namespace qmh::assets {
namespace {

bool starts_with_bytes(std::string_view content, std::size_t offset, std::string_view signature) {
  // The length check comes first, as substr() throws when the offset lies past the end.
  return content.size() >= offset + signature.size() && content.substr(offset, signature.size()) == signature;
}

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// WHATWG MIME Sniffing: an HTML pattern, compared without regard to ASCII
// case after leading white space, then a space or ">".
bool looks_like_html(std::string_view content) {
  // Kept in upper case because the comparison folds the content alone.
  static constexpr std::array<std::string_view, 17> kPatterns = {
      "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1",    "<DIV",  "<FONT", "<TABLE",
      "<A",             "<STYLE", "<TITLE", "<B",    "<BODY",   "<BR",    "<P",    "<!--"};
  std::size_t start = 0;
  while (start < content.size() && (content[start] == '\t' || content[start] == '\n' || content[start] == '\f' ||
                                    content[start] == '\r' || content[start] == ' ')) {
    ++start;
  }
  for (std::string_view pattern : kPatterns) {
    // The extra byte is the one that must follow the pattern: "<B" needs at least three bytes, as
    // in "<B>".
    if (content.size() < start + pattern.size() + 1) continue;
    bool equal = true;
    for (std::size_t i = 0; i < pattern.size() && equal; ++i) {
      equal = ascii_upper(content[start + i]) == pattern[i];
    }
    char next = content[start + pattern.size()];
    // The byte after the pattern tells tags apart: in "<body>" the pattern "<B" matches but is
    // followed by "o", so the search goes on until "<BODY" is followed by ">".
    if (equal && (next == ' ' || next == '>')) return true;
  }
  return false;
}

std::uint32_t little_endian32(std::string_view content, std::size_t offset) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first, so the bytes 28 00 00 00 (hex) give 40. The caller must
  // make sure that four bytes exist at the offset.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(content[offset + i]);
  return value;
}

// "BM" alone starts too many texts; a bitmap also has a known header size.
bool looks_like_bitmap(std::string_view content) {
  // 18 bytes are the 14 of the file header plus the 4 of the header size read next.
  if (!starts_with_bytes(content, 0, "BM") || content.size() < 18) return false;
  std::uint32_t header = little_endian32(content, 14);
  return header == 12 || header == 40 || header == 52 || header == 56 || header == 108 || header == 124;
}

std::optional<std::string_view> sniff_iso_media(std::string_view content) {
  // "ftyp" stands at bytes 4 to 7 and the brand at 8 to 11, hence at least 12 bytes. Brands are
  // padded with spaces to four characters, and one not listed, such as "isom", counts as MP4.
  if (!starts_with_bytes(content, 4, "ftyp") || content.size() < 12) return std::nullopt;
  std::string_view brand = content.substr(8, 4);
  if (brand == "avif" || brand == "avis") return "image/avif";
  if (brand == "heic" || brand == "heix" || brand == "mif1") return "image/heif";
  if (brand == "M4A ") return "audio/mp4";
  if (brand == "qt  ") return "video/quicktime";
  if (brand.substr(0, 3) == "3gp") return "video/3gpp";
  return "video/mp4";
}

std::optional<std::string_view> sniff_riff(std::string_view content) {
  // The form type at bytes 8 to 11 follows the chunk size. An unlisted form gives nullopt, so the
  // caller goes on with its other checks.
  if (!starts_with_bytes(content, 0, "RIFF") || content.size() < 12) return std::nullopt;
  std::string_view form = content.substr(8, 4);
  if (form == "WEBP") return "image/webp";
  if (form == "WAVE") return "audio/wav";
  if (form == "AVI ") return "video/x-msvideo";
  return std::nullopt;
}

// ZIP containers: e-books and office documents are ZIP files whose first
// entries tell them apart.
std::string_view sniff_zip(std::string_view content) {
  // A ZIP local header is 30 bytes long, so the first entry's name starts at 30 and, after the 8
  // letters of "mimetype", its content at 38. This holds when that entry is stored uncompressed
  // and has no extra field.
  if (starts_with_bytes(content, 30, "mimetype")) {
    std::string_view rest = content.substr(38);
    if (rest.starts_with("application/epub+zip")) return "application/epub+zip";
    if (rest.starts_with("application/vnd.oasis.opendocument.text")) return "application/vnd.oasis.opendocument.text";
    if (rest.starts_with("application/vnd.oasis.opendocument.spreadsheet")) {
      return "application/vnd.oasis.opendocument.spreadsheet";
    }
    if (rest.starts_with("application/vnd.oasis.opendocument.presentation")) {
      return "application/vnd.oasis.opendocument.presentation";
    }
  }
  // Entry names stand uncompressed in a ZIP file, so a plain search finds them. One of the two
  // package parts must appear before a folder name such as "word/" counts; otherwise a ZIP that
  // merely has such a folder would pass for a document.
  if (content.find("[Content_Types].xml") != std::string_view::npos || content.find("_rels/.rels") != std::string_view::npos) {
    if (content.find("word/") != std::string_view::npos) {
      return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    }
    if (content.find("xl/") != std::string_view::npos) {
      return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    }
    if (content.find("ppt/") != std::string_view::npos) {
      return "application/vnd.openxmlformats-officedocument.presentationml.presentation";
    }
  }
  return "application/zip";
}

struct Signature {
  std::size_t offset;
  std::string_view bytes;
  std::string_view type;
};

using namespace std::string_view_literals;

// The first match wins. The sv suffix keeps NUL bytes: "II*\0"sv has four bytes, where a
// conversion from a C string would stop after three. "\x7F" "ELF" is split because E and F would
// otherwise be read as part of the hex escape.
constexpr std::array kSignatures = {
    Signature{0, "%PDF-"sv, "application/pdf"sv},
    Signature{0, "\x89PNG\r\n\x1A\n"sv, "image/png"sv},
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"sv},
    Signature{0, "GIF87a"sv, "image/gif"sv},
    Signature{0, "GIF89a"sv, "image/gif"sv},
    Signature{0, "II*\0"sv, "image/tiff"sv},
    Signature{0, "MM\0*"sv, "image/tiff"sv},
    Signature{0, "\0\0\1\0"sv, "image/vnd.microsoft.icon"sv},
    Signature{0, "\xFF\x0A"sv, "image/jxl"sv},
    Signature{0, "8BPS"sv, "image/vnd.adobe.photoshop"sv},
    Signature{0, "wOFF"sv, "font/woff"sv},
    Signature{0, "wOF2"sv, "font/woff2"sv},
    Signature{0, "\0\1\0\0\0"sv, "font/ttf"sv},
    Signature{0, "OTTO"sv, "font/otf"sv},
    Signature{0, "ID3"sv, "audio/mpeg"sv},
    Signature{0, "\xFF\xFB"sv, "audio/mpeg"sv},
    Signature{0, "\xFF\xF3"sv, "audio/mpeg"sv},
    Signature{0, "\xFF\xF2"sv, "audio/mpeg"sv},
    Signature{0, "OggS"sv, "audio/ogg"sv},
    Signature{0, "fLaC"sv, "audio/x-flac"sv},
    Signature{0, "MThd"sv, "audio/midi"sv},
    Signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"sv},
    Signature{0, "\x7F" "ELF"sv, "application/x-executable"sv},
    Signature{0, "\0asm"sv, "application/wasm"sv},
    Signature{0, "MZ"sv, "application/vnd.microsoft.portable-executable"sv},
    Signature{0, "\xCA\xFE\xBA\xBE"sv, "application/java-vm"sv},
    Signature{0, "\x1F\x8B"sv, "application/gzip"sv},
    Signature{0, "BZh"sv, "application/x-bzip2"sv},
    Signature{0, "\xFD" "7zXZ\0"sv, "application/x-xz"sv},
    Signature{0, "7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"sv},
    Signature{0, "Rar!\x1A\x07"sv, "application/vnd.rar"sv},
    Signature{0, "\x28\xB5\x2F\xFD"sv, "application/zstd"sv},
    Signature{257, "ustar"sv, "application/x-tar"sv},
    Signature{0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "application/x-ole-storage"sv},
    Signature{0, "{\\rtf"sv, "application/rtf"sv},
    Signature{0, "SQLite format 3\0"sv, "application/vnd.sqlite3"sv},
    Signature{0, "<?xml"sv, "text/xml"sv},
    Signature{0, "#!"sv, "text/x-shellscript"sv},
    // Byte-order marks say only that the file is text.
    Signature{0, "\xEF\xBB\xBF"sv, "text/plain"sv},
    Signature{0, "\xFE\xFF"sv, "text/plain"sv},
    Signature{0, "\xFF\xFE"sv, "text/plain"sv},
};

}  // namespace

std::optional<std::string_view> sniff_content_type(std::string_view content) {
  // ZIP content is settled here, at worst as "application/zip"; the checks below pass on what they
  // do not know.
  if (starts_with_bytes(content, 0, "PK\x03\x04")) return sniff_zip(content);
  if (auto riff = sniff_riff(content)) return riff;
  if (auto media = sniff_iso_media(content)) return media;
  if (looks_like_bitmap(content)) return "image/bmp";
  for (const Signature& signature : kSignatures) {
    if (starts_with_bytes(content, signature.offset, signature.bytes)) return signature.type;
  }
  if (looks_like_html(content)) return "text/html";
  return std::nullopt;
}

std::string_view mime_from_extension(std::string_view path) {
  std::size_t dot = path.rfind('.');
  // Without a dot the whole path is compared, and a dot in a folder name counts too: "/v1.2/app"
  // gives "2/app". Both end in the default, as does "A.CSS", since case matters.
  std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  struct Entry {
    std::string_view extension;
    std::string_view type;
  };
  static constexpr std::array<Entry, 16> kTable = {{
      {"bin", "application/octet-stream"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
  }};
  for (const Entry& entry : kTable) {
    if (entry.extension == extension) return entry.type;
  }
  // An unknown extension is served as HTML.
  return "text/html";
}

std::string mime_type_for(std::string_view content, std::string_view path) {
  // Comes before sniffing because an SVG file often opens with "<?xml", which would make it
  // "text/xml".
  if (path.ends_with(".svg")) return std::string(mime_from_extension(path));
  // "text/plain" comes from a byte-order mark alone, so a ".js" file that starts with one still
  // gets "text/javascript" from its extension.
  if (auto sniffed = sniff_content_type(content); sniffed && *sniffed != "text/plain") return std::string(*sniffed);
  return std::string(mime_from_extension(path));
}

}  // namespace qmh::assets
