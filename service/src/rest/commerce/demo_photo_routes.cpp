// /cdn/demo/{name}.svg: the demo storefront's photographs, drawn here so the
// demo needs no outside image service. The sizing query (w, q, fit, auto)
// an image CDN takes is accepted and has nothing to do: the pictures are
// vector drawings.
#include <map>
#include <string>

#include "rest/api_error.h"
#include "rest/commerce/commerce_routes.h"

namespace qmh::service {
namespace {

// Three texts pasted unescaped into the drawing by svg_of, so each has to be valid there: the
// first two as colours inside an attribute, the last as whole elements. The pointers own nothing;
// they refer to string literals, which live as long as the program.
struct DemoPhoto {
  const char* sky;     // background, top
  const char* ground;  // background, bottom
  const char* shape;   // the object, as SVG elements over a 1200 × 800 canvas
};

// The key is the name in the address. The route captures lower-case letters only, so a key with a
// digit, a capital or a hyphen could not be reached.
const std::map<std::string, DemoPhoto>& demo_photos() {
  // Filled on the first call and not changed after, so requests on several threads can read it
  // without a lock.
  static const std::map<std::string, DemoPhoto> photos = {
      {"driver", {"#2f3b45", "#151c22", R"svg(<rect x="380" y="300" width="420" height="130" rx="40" fill="#16875e"/><rect x="560" y="420" width="110" height="250" rx="30" fill="#1f2a33"/><rect x="800" y="335" width="120" height="60" fill="#9aa5ad"/>)svg"}},
      {"tire", {"#3d3f44", "#1b1c1f", R"svg(<circle cx="600" cy="400" r="260" fill="#111"/><circle cx="600" cy="400" r="130" fill="#9aa5ad"/><circle cx="600" cy="400" r="40" fill="#3d3f44"/>)svg"}},
      {"light", {"#2a2f38", "#0f1216", R"svg(<rect x="430" y="230" width="340" height="260" rx="24" fill="#f4c542"/><rect x="470" y="270" width="260" height="180" rx="12" fill="#fff6cf"/><rect x="585" y="490" width="30" height="200" fill="#444"/>)svg"}},
      {"jack", {"#4a4e55", "#202226", R"svg(<rect x="300" y="560" width="600" height="70" rx="20" fill="#c0392b"/><rect x="540" y="330" width="120" height="240" fill="#c0392b"/><rect x="500" y="300" width="200" height="40" rx="10" fill="#9aa5ad"/>)svg"}},
      {"gloves", {"#e6e1d6", "#b9b2a3", R"svg(<rect x="470" y="300" width="260" height="330" rx="90" fill="#f08a24"/><rect x="470" y="180" width="50" height="200" rx="25" fill="#f08a24"/><rect x="540" y="150" width="50" height="200" rx="25" fill="#f08a24"/><rect x="610" y="170" width="50" height="200" rx="25" fill="#f08a24"/><rect x="680" y="210" width="50" height="180" rx="25" fill="#f08a24"/>)svg"}},
      {"meter", {"#30343b", "#15171a", R"svg(<rect x="460" y="170" width="280" height="460" rx="40" fill="#f4c542"/><rect x="500" y="220" width="200" height="120" rx="10" fill="#c9e4d6"/><circle cx="600" cy="470" r="70" fill="#222"/>)svg"}},
      {"cabinet", {"#dfe3e6", "#aab2b8", R"svg(<rect x="400" y="160" width="400" height="520" rx="16" fill="#b3261e"/><rect x="430" y="200" width="340" height="80" fill="#8e1c16"/><rect x="430" y="300" width="340" height="80" fill="#8e1c16"/><rect x="430" y="400" width="340" height="80" fill="#8e1c16"/><rect x="430" y="500" width="340" height="140" fill="#8e1c16"/>)svg"}},
      {"laser", {"#1d2b36", "#0b1218", R"svg(<rect x="470" y="280" width="260" height="240" rx="30" fill="#f4c542"/><circle cx="600" cy="400" r="60" fill="#222"/><rect x="730" y="395" width="470" height="10" fill="#ff3b30"/>)svg"}},
      {"sockets", {"#3a3f46", "#1a1d21", R"svg(<rect x="300" y="300" width="600" height="260" rx="20" fill="#111"/><circle cx="400" cy="430" r="45" fill="#c7ced4"/><circle cx="520" cy="430" r="50" fill="#c7ced4"/><circle cx="650" cy="430" r="55" fill="#c7ced4"/><circle cx="790" cy="430" r="60" fill="#c7ced4"/>)svg"}},
      {"headlamp", {"#14202b", "#05090d", R"svg(<ellipse cx="600" cy="420" rx="260" ry="120" fill="none" stroke="#333" stroke-width="40"/><rect x="520" y="260" width="160" height="120" rx="30" fill="#f08a24"/><circle cx="600" cy="320" r="40" fill="#fff6cf"/>)svg"}},
      {"bench", {"#d9c6a5", "#9c8463", R"svg(<rect x="240" y="330" width="720" height="60" fill="#8a5a2b"/><rect x="280" y="390" width="40" height="300" fill="#4a4f55"/><rect x="880" y="390" width="40" height="300" fill="#4a4f55"/><rect x="280" y="560" width="640" height="30" fill="#4a4f55"/>)svg"}},
  };
  return photos;
}

// Joins fixed markup with the photo's three parts. SVG paints in document order, so the shape
// comes after the full-size background rectangle; before it, the background would cover it. The
// gradient runs from y 0 to y 1, which puts the sky colour at the top and the ground colour at the
// bottom.
std::string svg_of(const DemoPhoto& photo) {
  // The first literal is made a std::string because two plain literals cannot be joined with +.
  return std::string(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 800" width="1200" height="800">)svg") +
         R"svg(<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")svg" + photo.sky +
         R"svg("/><stop offset="1" stop-color=")svg" + photo.ground + R"svg("/></linearGradient></defs>)svg" +
         R"svg(<rect width="1200" height="800" fill="url(#bg)"/>)svg" + photo.shape + "</svg>";
}

// The name from the address serves only as a lookup key and is not written into the drawing. An
// unknown name leaves with a 404 before the cache header is set.
void demo_photo(RequestContext& context) {
  auto found = demo_photos().find(context.path_param(1));
  if (found == demo_photos().end()) throw ApiError::not_found("Photo not found.");
  // 86400 seconds are one day, for shared caches too, so a changed drawing may show in its old
  // form for that long.
  context.response.set_header("Cache-Control", "public, max-age=86400");
  context.response.set_content(svg_of(found->second), "image/svg+xml");
}

}  // namespace

// The backslash is doubled for C++, so the pattern sees an escaped dot, a literal one. For
// /cdn/demo/tire.svg the group captures tire, which demo_photo reads as parameter 1.
void install_demo_photo_routes(ApiRouter& router) {
  router.get("/cdn/demo/([a-z]+)\\.svg", Access::anyone(), demo_photo);
}

}  // namespace qmh::service
