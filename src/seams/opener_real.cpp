/*
 * Hands addresses and files to the desktop's default handler through GIO; paths are first turned
 * into file URIs.
 */
#include <gio/gio.h>

#include "seams/opener.h"

namespace qmh::seams {

namespace {

Status launch_default(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    std::string text = error ? error->message : "no handler for " + uri;
    g_clear_error(&error);
    return fail(text);
  }
  return done();
}

// Gives an empty string when GLib refuses the path, as it does a relative one; open_path turns
// that into an error.
std::string file_uri(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string out = uri ? uri : "";
  g_free(uri);
  return out;
}

class SystemOpener : public Opener {
 public:
  Status open_url(const std::string& url) override { return launch_default(url); }

  Status open_path(const std::string& path) override {
    auto uri = file_uri(path);
    if (uri.empty()) return fail("not an absolute path: " + path);
    return launch_default(uri);
  }

  // Without a file manager interface, the folder itself is opened.
  Status reveal(const std::string& path) override {
    // For "/a/b.txt" this is "/a". A bare "b.txt" gives ".", which open_path then refuses as not
    // absolute.
    gchar* folder = g_path_get_dirname(path.c_str());
    std::string dir = folder;
    g_free(folder);
    return open_path(dir);
  }
};

}  // namespace

std::unique_ptr<Opener> make_system_opener() { return std::make_unique<SystemOpener>(); }

}  // namespace qmh::seams
