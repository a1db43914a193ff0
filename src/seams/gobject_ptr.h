#pragma once
// Owners of GObject and GLib references, so that an early return, or a
// main-loop callback that never runs, releases what it holds.
#include <glib-object.h>

#include <memory>

namespace qmh::seams {

template <auto Release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* pointer) const {
    Release(pointer);
  }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;

// A boxed or reference-counted GLib value with its own release function.
template <typename T, auto Release>
using GlibPtr = std::unique_ptr<T, ReleaseWith<Release>>;

using GCharPtr = GlibPtr<gchar, g_free>;

}  // namespace qmh::seams
