/*
 * Checks how a file gets its MIME type, in three parameterised suites. The first tests detection
 * by leading bytes alone, the second the lookup by extension alone, and the third the combination
 * of both, where their order of precedence shows. Helpers build small ZIP and bitmap headers whose
 * fields have to sit at fixed offsets. To cover a new type, add a row to the suite for the step
 * that should recognise it, and one to the last suite if content and extension could disagree.
 */
#include "assets/content_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qmh::assets {
namespace {

using namespace std::string_literals;

// Builds the start of a ZIP archive: a local file header, then the entry's name and data. The 4
// signature bytes and 22 zeros put the name length at offset 26 and the name at offset 30. For
// "mimetype", 8 characters long, the data therefore begins at offset 38.
std::string zip_entry(const std::string& name, const std::string& data) {
  std::string header = "PK\x03\x04"s + std::string(22, '\0');
  // Only the low byte of the two-byte length is written, so `name` must be shorter than 256
  // characters.
  header += static_cast<char>(name.size());
  // The high byte of the name length and a two-byte extra length of zero. Without the "s" suffix
  // the literal would end at its first null and add nothing.
  header += "\0\0\0"s;
  return header + name + data;
}

// Builds 18 bytes: a 14-byte file header, then the size of the next header as a little-endian
// 32-bit number, so 40 is stored as 28 00 00 00. The case "text_starting_bm" opens with the same
// two letters and expects no type, so these letters alone must not decide.
std::string bitmap(unsigned char header_size) {
  std::string bytes = "BM"s + std::string(12, '\0');
  bytes += static_cast<char>(header_size);
  bytes += std::string(3, '\0');
  return bytes;
}

struct SniffCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string rather than a C string, since many signatures contain null bytes.
  std::string content;
  // nullopt when the content must not be recognised.
  std::optional<std::string> type;
};

class SniffTest : public testing::TestWithParam<SniffCase> {};

TEST_P(SniffTest, NamesTheSignaturesType) {
  std::optional<std::string_view> sniffed = sniff_content_type(GetParam().content);
  // The view is copied into an optional string so that both sides have the same type, and a
  // missing result compares equal to a nullopt in the case.
  EXPECT_EQ(sniffed ? std::optional<std::string>(std::string(*sniffed)) : std::nullopt, GetParam().type);
}

// Literals with null bytes need the "s" suffix, or they end at the first null. Some are split, as
// in "\x1C" "ftypavif", because a hex escape takes in every hex digit that follows and would
// swallow the "f". The 257 filler bytes of the tar case put its mark at offset 257. The docx and
// xlsx cases open with the same entry name, so only the path in the data tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Signatures, SniffTest,
    testing::Values(
        SniffCase{"page_doctype", "<!doctype html><html></html>", "text/html"},
        SniffCase{"page_after_white_space", "\n\t  <!DOCTYPE html>\n<html>", "text/html"},
        SniffCase{"html_mixed_case", "<HtMl>", "text/html"},
        SniffCase{"html_comment", "<!-- note -->", "text/html"},
        SniffCase{"div_then_space", "<div class=x>", "text/html"},
        // A pattern must be followed by a space or ">".
        SniffCase{"tag_prefix_only", "<divider>", std::nullopt},
        SniffCase{"html_pattern_at_end", "<html", std::nullopt},
        SniffCase{"html_pattern_then_newline", "<html\n>", std::nullopt},
        SniffCase{"png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "image/png"},
        SniffCase{"jpeg", "\xFF\xD8\xFF\xE0"s, "image/jpeg"},
        SniffCase{"gif", "GIF89a\x01\0"s, "image/gif"},
        SniffCase{"webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
        SniffCase{"wav", "RIFF\x10\0\0\0WAVEfmt "s, "audio/wav"},
        SniffCase{"riff_unknown_form", "RIFF\x10\0\0\0ABCD"s, std::nullopt},
        SniffCase{"bitmap", bitmap(40), "image/bmp"},
        SniffCase{"text_starting_bm", "BMW,Audi,Seat\n1,2,3\n", std::nullopt},
        SniffCase{"icon", "\0\0\1\0\1\0"s, "image/vnd.microsoft.icon"},
        SniffCase{"tiff", "II*\0\x08\0"s, "image/tiff"},
        SniffCase{"avif", "\0\0\0\x1C" "ftypavif"s, "image/avif"},
        SniffCase{"mp4", "\0\0\0\x18" "ftypisom"s, "video/mp4"},
        SniffCase{"pdf", "%PDF-1.7\n", "application/pdf"},
        SniffCase{"zip", zip_entry("data.bin", "xx"), "application/zip"},
        SniffCase{"epub", zip_entry("mimetype", "application/epub+zip"), "application/epub+zip"},
        SniffCase{"docx", zip_entry("[Content_Types].xml", "...word/document.xml"),
                  "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        SniffCase{"xlsx", zip_entry("[Content_Types].xml", "...xl/workbook.xml"),
                  "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        SniffCase{"gzip", "\x1F\x8B\x08"s, "application/gzip"},
        SniffCase{"tar", std::string(257, 'x') + "ustar\0"s, "application/x-tar"},
        SniffCase{"elf", "\x7F" "ELF\x02"s, "application/x-executable"},
        SniffCase{"wasm", "\0asm\1\0\0\0"s, "application/wasm"},
        SniffCase{"woff2", "wOF2\0\1\0\0"s, "font/woff2"},
        SniffCase{"truetype", "\0\1\0\0\0\x10"s, "font/ttf"},
        SniffCase{"mp3", "ID3\x03\0"s, "audio/mpeg"},
        SniffCase{"ogg", "OggS\0\x02"s, "audio/ogg"},
        SniffCase{"xml", "<?xml version=\"1.0\"?><a/>", "text/xml"},
        SniffCase{"shell_script", "#!/bin/sh\necho hi\n", "text/x-shellscript"},
        SniffCase{"utf8_mark", "\xEF\xBB\xBFname,qty\n"s, "text/plain"},
        // Text kinds without a signature of their own name nothing.
        SniffCase{"javascript", "import{a as b}from\"./core-D9.js\";", std::nullopt},
        SniffCase{"json", "{\"name\":\"qmh\"}", std::nullopt},
        SniffCase{"css", ":root{--x:1}", std::nullopt},
        SniffCase{"svg_without_declaration", "<svg xmlns=\"http://www.w3.org/2000/svg\">", std::nullopt},
        SniffCase{"empty", "", std::nullopt},
        SniffCase{"short_png_prefix", "\x89PN"s, std::nullopt}),
    [](const testing::TestParamInfo<SniffCase>& info) { return std::string(info.param.name); });

// `path` is never opened; the lookup sees nothing but its text.
struct ExtensionCase {
  const char* path;
  const char* type;
};

class ExtensionTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionTest, UsesTheFixedTable) { EXPECT_EQ(mime_from_extension(GetParam().path), GetParam().type); }

// The text after the last "." decides, and whatever the table lacks falls back to text/html.
// "archive.tar.gz" is looked up as "gz", "v1.2/js" as "2/js", and neither is found. "label.png"
// falls back too: an image like this gets its type from its content, as the last suite shows.
INSTANTIATE_TEST_SUITE_P(Paths, ExtensionTest,
                         testing::Values(ExtensionCase{"a.bin", "application/octet-stream"},
                                         ExtensionCase{"s.css", "text/css"}, ExtensionCase{"s.less", "text/css"},
                                         ExtensionCase{"s.sass", "text/css"}, ExtensionCase{"s.styl", "text/css"},
                                         ExtensionCase{"r.csv", "text/csv"}, ExtensionCase{"p.html", "text/html"},
                                         ExtensionCase{"f.ico", "image/vnd.microsoft.icon"},
                                         ExtensionCase{"assets/index-B1.js", "text/javascript"},
                                         ExtensionCase{"w.min-D1.mjs", "text/javascript"},
                                         ExtensionCase{"d.json", "application/json"},
                                         ExtensionCase{"d.jsonld", "application/ld+json"},
                                         ExtensionCase{"v.mp4", "video/mp4"}, ExtensionCase{"t.rtf", "application/rtf"},
                                         ExtensionCase{"logo.svg", "image/svg+xml"}, ExtensionCase{"n.txt", "text/plain"},
                                         // Compared exactly: letter case matters.
                                         ExtensionCase{"LOGO.SVG", "text/html"}, ExtensionCase{"a.Js", "text/html"},
                                         ExtensionCase{"manifest.webmanifest", "text/html"},
                                         ExtensionCase{"label.png", "text/html"},
                                         // The last "." of the whole path, even inside a folder name.
                                         ExtensionCase{"v1.2/js", "text/html"}, ExtensionCase{"inventory", "text/html"},
                                         ExtensionCase{"archive.tar.gz", "text/html"}, ExtensionCase{"name.", "text/html"},
                                         ExtensionCase{"", "text/html"}));

// `content` and `path` may contradict each other on purpose: the expected `type` shows which one
// wins.
struct TypeCase {
  const char* name;
  std::string content;
  const char* path;
  const char* type;
};

class MimeTypeForTest : public testing::TestWithParam<TypeCase> {};

TEST_P(MimeTypeForTest, ContentFirstThenExtension) {
  EXPECT_EQ(mime_type_for(GetParam().content, GetParam().path), GetParam().type);
}

const std::string kPage = "<!DOCTYPE html>\n<html lang=\"en\"><head></head></html>";
// Without the "s" suffix the string would stop at the first null and keep just the 8 signature
// bytes of its 16.
const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;

// The rows fix the precedence: an .svg path wins over any content, then a recognised signature
// wins over the extension, and the extension decides the rest. Page content under
// "assets/missing.js" is what resolve_asset passes on when it falls back to the page, and it must
// stay text/html. "notes" starts with a byte order mark, but plain text yields to the extension
// lookup, which ends at text/html.
INSTANTIATE_TEST_SUITE_P(
    Files, MimeTypeForTest,
    testing::Values(TypeCase{"page", kPage, "index.html", "text/html"},
                    TypeCase{"page_fallback_for_script", kPage, "assets/missing.js", "text/html"},
                    // SVG paths by extension alone, whatever the content.
                    TypeCase{"page_fallback_for_svg", kPage, "assets/missing.svg", "image/svg+xml"},
                    TypeCase{"svg_with_xml_declaration", "<?xml version=\"1.0\"?><svg/>", "logo.svg", "image/svg+xml"},
                    TypeCase{"png_by_content", kPng, "assets/logo_square-R.png", "image/png"},
                    TypeCase{"png_content_under_js_name", kPng, "x.js", "image/png"},
                    TypeCase{"script", "export const a=1;", "assets/index-B1.js", "text/javascript"},
                    TypeCase{"worker_module", "var e=1;", "assets/pdf.worker.min-D1.mjs", "text/javascript"},
                    TypeCase{"style_sheet", "body{margin:0}", "assets/index-D1.css", "text/css"},
                    TypeCase{"manifest", "{\"name\":\"x\"}", "manifest.webmanifest", "text/html"},
                    // A sniffed plain-text type gives way to the extension.
                    TypeCase{"csv_with_byte_order_mark", "\xEF\xBB\xBF" "a,b\n"s, "r.csv", "text/csv"},
                    TypeCase{"plain_text_unknown_extension", "\xEF\xBB\xBFhello"s, "notes", "text/html"},
                    TypeCase{"pdf_in_temp", "%PDF-1.4", "/run/user/0/qmh/invoice_1.pdf", "application/pdf"}),
    [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmh::assets
