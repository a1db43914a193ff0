// Reads the X server's screen from outside the programs being measured and
// tells when a page was painted: the time of the first frame of the screen's
// final state. Start it on an empty screen: it prints "watching" once it has
// that screen, then, when a window has shown a page (not a bare background or
// a splash) unchanged for the settle time, "milestone painted <epoch ms>", and
// ends. Gives up with exit 1 after the time limit.
// Usage: qmh_screen_watch [settle ms, 1000] [limit ms, 30000]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::system_clock;

// Pixels that may differ between two frames of one state: a text caret, an
// anti-aliasing wobble.
constexpr std::size_t kSameStatePixels = 400;
// A page covers more than this share of its window with something other than
// its background; the start-up splash (a small ring) and a bare window do not.
constexpr double kPageCoverage = 0.01;
constexpr auto kPollEvery = std::chrono::milliseconds(8);

long long epoch_ms(Clock::time_point when) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
}

std::vector<std::uint32_t> pixels_of(const XImage& image) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line);
    std::copy(row, row + image.width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
  }
  return pixels;
}

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += (a[i] & 0xffffff) != (b[i] & 0xffffff);
  return count;
}

// What differs from the empty screen is the window; a page shows in it.
bool shows_a_page(const std::vector<std::uint32_t>& pixels, const std::vector<std::uint32_t>& empty) {
  std::unordered_map<std::uint32_t, std::size_t> counts;
  for (std::size_t i = 0; i < pixels.size(); i += 7) {
    if ((pixels[i] & 0xffffff) != (empty[i] & 0xffffff)) ++counts[pixels[i] & 0xffffff];
  }
  std::size_t most = 0, sampled = 0;
  if (counts.empty()) return false;
  for (const auto& [colour, count] : counts) {
    most = std::max(most, count);
    sampled += count;
  }
  return static_cast<double>(sampled - most) / static_cast<double>(sampled) > kPageCoverage;
}

}  // namespace

int main(int argc, char** argv) {
  const auto settle = std::chrono::milliseconds(argc > 1 ? std::atoi(argv[1]) : 1000);
  const auto limit = std::chrono::milliseconds(argc > 2 ? std::atoi(argv[2]) : 30000);
  // In long benchmark runs opening the display failed now and then; it is tried again for up to 2 s.
  Display* display = XOpenDisplay(nullptr);
  for (int attempt = 0; !display && attempt < 40; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    display = XOpenDisplay(nullptr);
  }
  if (!display) {
    std::fprintf(stderr, "screen_watch: the X display could not be opened\n");
    return 2;
  }
  if (!XShmQueryExtension(display)) {
    std::fprintf(stderr, "screen_watch: the X display has no shared-memory extension\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                  nullptr, &segment, DisplayWidth(display, screen), DisplayHeight(display, screen));
  if (!image || image->bits_per_pixel != 32) {
    std::fprintf(stderr, "screen_watch: the screen is not 32 bits a pixel\n");
    return 2;
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  XSync(display, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);

  const auto started = Clock::now();
  XShmGetImage(display, root, image, 0, 0, AllPlanes);
  const std::vector<std::uint32_t> empty = pixels_of(*image);
  std::vector<std::uint32_t> state = empty;
  auto state_since = started;
  std::printf("watching\n");
  std::fflush(stdout);
  while (Clock::now() - started < limit) {
    const auto grabbed = Clock::now();
    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    std::vector<std::uint32_t> frame = pixels_of(*image);
    if (differing(frame, state) > kSameStatePixels) {
      state = std::move(frame);
      state_since = grabbed;
    } else if (grabbed - state_since >= settle && shows_a_page(state, empty)) {
      std::printf("milestone painted %lld\n", epoch_ms(state_since));
      std::fflush(stdout);
      return 0;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  std::fprintf(stderr, "screen_watch: no page settled on the screen in time\n");
  return 1;
}
