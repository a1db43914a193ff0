// qmh_embed: compresses every file of the given folders with Brotli and
// writes the C++ source of the embedded asset table, plus a depfile so
// the build reruns it when any input file (or folder listing) changes.
//
//   qmh_embed <output.cpp> <output.d> <dir | prefix=dir>...
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One file on its way into the table. The bytes are filled in after sorting and the duplicate
// check.
struct Input {
  std::string path;  // rooted table key
  fs::path file;
  std::string bytes;
};

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  // Inserting an empty buffer sets the stream's fail bit, but str() still returns the empty text,
  // so an empty file is read correctly.
  content << in.rdbuf();
  return content.str();
}

std::string compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  // Goes in as the capacity of out and comes back as the number of bytes written, to which out is
  // then cut.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// A content-security-policy hash source: 'sha256-<Base64 of the digest>'.
std::string script_hash(const std::string& bytes) {
  // Hashes the file's uncompressed bytes, since a browser checks a script's hash against the
  // content it receives after decoding.
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  gchar* base64 = g_base64_encode(digest, length);
  // Copies the Base64 text before g_free releases it.
  std::string hash = "'sha256-" + std::string(base64) + "'";
  g_free(base64);
  return hash;
}

// A C++ string literal; every byte that is not plain printable ASCII is a
// three-digit octal escape, so no following character can extend it.
void write_literal(std::ostream& out, std::string_view bytes) {
  out << '"';
  std::size_t column = 0;
  for (unsigned char c : bytes) {
    // Starts a new adjacent literal, which the compiler joins to the last one; this just keeps the
    // generated lines short.
    if (column >= 96) {
      out << "\"\n    \"";
      column = 0;
    }
    // '?' is escaped as well, so that no pair of them can form a trigraph.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out << static_cast<char>(c);
      ++column;
    } else {
      // Two bits, then three and three: 0xE9 is 233, giving 3, 5, 1 and the text \351.
      const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                             static_cast<char>('0' + (c & 7)), '\0'};
      out << digits;
      column += 4;
    }
  }
  out << '"';
}

std::string depfile_escape(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out.push_back('\\');
    if (c == '$') out.push_back('$');
    out.push_back(c);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) try {
  // Folders are optional; with the two outputs alone an empty table is written.
  if (argc < 3) {
    std::cerr << "usage: qmh_embed <output.cpp> <output.d> <dir | prefix=dir>...\n";
    return 2;
  }
  const fs::path output = argv[1];
  const fs::path depfile = argv[2];

  std::vector<Input> inputs;
  std::vector<std::string> watched;
  for (int i = 3; i < argc; ++i) {
    std::string spec = argv[i];
    std::string prefix;
    std::size_t equals = spec.find('=');
    // "docs=out/site" maps out/site/a/b.html to the key /docs/a/b.html. Without '=' the prefix is
    // empty and keys start at the root.
    if (equals != std::string::npos) {
      prefix = "/" + spec.substr(0, equals);
      spec = spec.substr(equals + 1);
    }
    const fs::path dir = spec;
    if (!fs::is_directory(dir)) throw std::runtime_error("not a folder: " + spec);
    // Folders are dependencies too: a newly added file is in no earlier depfile, but it changes
    // the modification time of its folder.
    watched.push_back(dir.string());
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.is_directory()) watched.push_back(entry.path().string());
      if (!entry.is_regular_file()) continue;
      Input input;
      input.path = prefix + "/" + entry.path().lexically_relative(dir).generic_string();
      input.file = entry.path();
      inputs.push_back(std::move(input));
    }
  }
  // Directory iteration has no fixed order, so sorting makes the output repeatable. It also puts
  // equal keys side by side for the check below, as when two folders without a prefix both hold
  // index.html.
  std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.path < b.path; });
  for (std::size_t i = 1; i < inputs.size(); ++i) {
    if (inputs[i].path == inputs[i - 1].path) throw std::runtime_error("two files for " + inputs[i].path);
  }
  for (Input& input : inputs) input.bytes = read_file(input.file);

  // Identical files are stored once.
  std::map<std::string, std::size_t> blob_of_content;
  std::vector<std::size_t> blob_index(inputs.size());
  // Points into inputs, which must not be resized or reordered from here on.
  std::vector<const std::string*> blob_sources;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The candidate index is the next free blob; if the content is known, the earlier index stays.
    // Contents A, B, A give the indexes 0, 1, 0 and two blobs.
    auto [it, added] = blob_of_content.emplace(inputs[i].bytes, blob_sources.size());
    if (added) blob_sources.push_back(&inputs[i].bytes);
    blob_index[i] = it->second;
  }
  // Quality 11 is slow on the large scripts: one worker per core.
  std::vector<std::string> blobs(blob_sources.size());
  // Each worker claims the next index from this counter, so no two write the same element, and
  // blobs already has its full size. No lock is needed.
  std::atomic<std::size_t> next_blob{0};
  std::vector<std::future<void>> workers;
  // hardware_concurrency may return 0 when the count is unknown.
  for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t b = next_blob++; b < blob_sources.size(); b = next_blob++) blobs[b] = compress(*blob_sources[b]);
    }));
  }
  // Waits for the workers and rethrows a compression failure here, so main can report it. The
  // blobs must not be read before this.
  for (auto& worker : workers) worker.get();

  std::ostringstream code;
  code << "// Generated by qmh_embed from the web application's build output.\n"
       << "#include \"assets/embedded_asset_table.h\"\n\n"
       << "namespace qmh::assets {\nnamespace {\n\n";
  for (std::size_t b = 0; b < blobs.size(); ++b) {
    code << "const unsigned char kBlob" << b << "[] =\n    ";
    write_literal(code, blobs[b]);
    code << ";\n";
  }
  code << "\nconst EmbeddedAsset kAssets[] = {\n";
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    code << "    {";
    write_literal(code, inputs[i].path);
    // The size is written out because the literal adds a terminating zero to the array, which is
    // not part of the stream.
    code << ", {kBlob" << blob_index[i] << ", " << blobs[blob_index[i]].size() << "}},\n";
  }
  // C++ has no zero-length arrays, so an empty table gets a placeholder. The count written below
  // stays 0 and keeps it out of the span; the hash list does the same.
  if (inputs.empty()) code << "    {\"\", {}},\n";
  code << "};\n\nconst std::string_view kScriptHashes[] = {\n";
  std::size_t scripts = 0;
  for (const Input& input : inputs) {
    if (!input.path.ends_with(".js") && !input.path.ends_with(".mjs")) continue;
    code << "    ";
    write_literal(code, script_hash(input.bytes));
    code << ",\n";
    ++scripts;
  }
  if (scripts == 0) code << "    \"\",\n";
  code << "};\n\n}  // namespace\n\n"
       << "const EmbeddedAssetTable& embedded_asset_table() {\n"
       << "  static const EmbeddedAssetTable table{std::span(kAssets, " << inputs.size() << "),\n"
       << "                                        std::span(kScriptHashes, " << scripts << "), {}};\n"
       << "  return table;\n}\n\n}  // namespace qmh::assets\n";

  // Opened after everything else has succeeded, so an earlier error leaves the previous output
  // untouched.
  std::ofstream(output, std::ios::binary) << code.str();
  std::ofstream deps(depfile, std::ios::binary);
  deps << depfile_escape(output.string()) << ":";
  for (const std::string& dir : watched) deps << " \\\n  " << depfile_escape(dir);
  for (const Input& input : inputs) deps << " \\\n  " << depfile_escape(input.file.string());
  deps << "\n";
  return 0;
} catch (const std::exception& error) {
  std::cerr << "qmh_embed: " << error.what() << "\n";
  return 1;
}
