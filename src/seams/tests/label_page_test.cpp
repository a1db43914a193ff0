/*
 * Draws a marked image onto in-memory pages with draw_label_page and reads pixels back to see
 * where it landed. The image is red in its top-left quarter, so the corner that turns red tells
 * whether and which way it was turned. The page starts out blue, a colour the image lacks, so blue
 * left at an edge shows that the image did not cover the page.
 */
#include <cairo.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "seams/label_printer.h"

namespace qmh::seams {
namespace {

struct SurfaceFree {
  // Lets unique_ptr drop its reference to the surface, also when an ASSERT leaves a test early.
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// An image whose top-left quarter is red and the rest white.
Surface marked_image(int width, int height) {
  Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(image.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, width / 2.0, height / 2.0);
  cairo_fill(cr);
  // The context holds its own reference to the surface, so destroying it leaves the image alive
  // for the caller.
  cairo_destroy(cr);
  return image;
}

// Tells whether the pixel is close to pure red. The limits leave room for blending when the image
// is scaled, while white fails on green and blue, and blue fails on red.
bool red_at(cairo_surface_t* page, int x, int y) {
  // Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(page);
  // The stride is in bytes and may exceed four times the width, so the row is found in bytes
  // before the cast to 32-bit pixels.
  const unsigned char* row = cairo_image_surface_get_data(page) + y * cairo_image_surface_get_stride(page);
  std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) < 50 && (pixel & 0xFF) < 50;
}

// True where the page's corner is expected to be red. A quarter of the image reaches one corner,
// so one field is true in each case.
struct Corner {
  bool top_left, top_right, bottom_left, bottom_right;
};

struct Case {
  const char* name;
  int image_width, image_height;
  int page_width, page_height;
  // Where the image's red top-left quarter lands on the page.
  Corner red;
};

class DrawLabelPageTest : public testing::TestWithParam<Case> {};

TEST_P(DrawLabelPageTest, FillsThePageTurningOnlyLandscapeOntoPortrait) {
  const Case& c = GetParam();
  Surface image = marked_image(c.image_width, c.image_height);
  Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.page_width, c.page_height));
  cairo_t* cr = cairo_create(page.get());
  // Blue marks what the drawing leaves uncovered.
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  draw_label_page(cr, image.get(), c.page_width, c.page_height);
  cairo_destroy(cr);

  // Corners are probed one pixel inside the edge, away from blending at the border: on a 176 by 82
  // page, right is 174 and bottom is 80.
  const int right = c.page_width - 2, bottom = c.page_height - 2;
  EXPECT_EQ(red_at(page.get(), 1, 1), c.red.top_left);
  EXPECT_EQ(red_at(page.get(), right, 1), c.red.top_right);
  EXPECT_EQ(red_at(page.get(), 1, bottom), c.red.bottom_left);
  EXPECT_EQ(red_at(page.get(), right, bottom), c.red.bottom_right);
  // Stretched over the whole page: no background left at the edges' middles.
  cairo_surface_flush(page.get());
  for (auto [x, y] : {std::pair{c.page_width / 2, 0}, std::pair{0, c.page_height / 2},
                      std::pair{c.page_width - 1, c.page_height / 2}, std::pair{c.page_width / 2, c.page_height - 1}}) {
    const unsigned char* row = cairo_image_surface_get_data(page.get()) + y * cairo_image_surface_get_stride(page.get());
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    // RGB24 leaves the top byte undefined, so it is masked off before comparing with the blue
    // background.
    EXPECT_NE(pixel & 0xFFFFFF, 0x0000FFu) << "background at " << x << "," << y;
  }
}

// Only a landscape image on a portrait page is turned. There the image's origin (0, 0) goes to the
// page's top right, so red moves from the left corner to the right one. Portrait on landscape is
// stretched without turning, and a square image is not turned either.
INSTANTIATE_TEST_SUITE_P(
    Pages, DrawLabelPageTest,
    testing::Values(
        // The label image on the label page as listed upright: not turned.
        Case{"landscape_on_landscape", 732, 342, 176, 82, {true, false, false, false}},
        // Listed turned: a quarter turn clockwise, image (x, y) to page (width - y, x).
        Case{"landscape_on_portrait", 732, 342, 82, 176, {false, true, false, false}},
        Case{"square_on_portrait", 300, 300, 82, 176, {true, false, false, false}},
        Case{"portrait_on_portrait", 342, 732, 82, 176, {true, false, false, false}},
        Case{"portrait_on_landscape", 342, 732, 176, 82, {true, false, false, false}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmh::seams
