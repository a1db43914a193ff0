#pragma once
// Owns one GObject reference.
#include <glib-object.h>

#include <memory>

namespace qmh::seams {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

}  // namespace qmh::seams
