// Clients that try to take the service down: values nested too deep to
// walk, bodies too large to read, and connections held idle or fed one byte
// at a time while ordinary clients still need answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "rest/commerce/sample_commerce.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using HostileClientsTest = StandInTest;
using Clock = std::chrono::steady_clock;

const std::string kDriver = std::string("/api/v1/products/") + sample::kImpactDriverId;

// A connected socket to the service's plain-HTTP port; -1 when it cannot connect.
int connect_to_service() {
  // A raw socket lets the tests send half a head, a body that does not fit its length, or nothing
  // at all, which an HTTP client library would not do.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(StandInTest::server().http_port()));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // On failure the descriptor is closed here, so a caller that gets -1 has nothing to release.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// What the service sends within the time: up to the end of its headers, or until it closes the connection.
std::string read_within(int fd, std::chrono::milliseconds within, bool until_headers) {
  std::string answer;
  // Set once for the whole read, so an answer that drips in cannot extend the wait.
  auto deadline = Clock::now() + within;
  while (Clock::now() < deadline && !(until_headers && answer.find("\r\n\r\n") != std::string::npos)) {
    pollfd ready{fd, POLLIN, 0};
    // The time left is worked out anew for each wait and held at 0 or more, because poll() takes a
    // negative timeout as "wait for ever".
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (poll(&ready, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) break;
    char buffer[4096];
    ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    // 0 is an orderly close and a negative value an error. Both end the read, and what arrived
    // before is still returned.
    if (got <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  return answer;
}

// Returns as soon as the headers are whole, so the answer's body may be missing or cut short. Use
// it for checks on the status line.
std::string read_answer(int fd, std::chrono::milliseconds within) { return read_within(fd, within, true); }

// A small send buffer, so what the client got to send is close to what the service read.
int connect_with_small_send_buffer() {
  int fd = connect_to_service();
  int size = 64 * 1024;
  // Set after connecting and only on a real descriptor. Linux doubles the value for its own
  // bookkeeping, so 64 KiB becomes about 128 KiB.
  if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  return fd;
}

// The bytes are body bytes the socket accepted, counted in whole pieces of 1 MiB. Some may still
// sit in the buffers, so the number is an upper view of what the service read.
struct Sent {
  std::size_t bytes = 0;
  std::string answer;
};

// Sends `head`, then up to `body_bytes` of body (as chunks when `chunked`) for as
// long as the service takes them, reading its answer meanwhile.
Sent send_while_reading(int fd, const std::string& head, std::size_t body_bytes, bool chunked) {
  Sent sent;
  send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  const std::string piece(1024 * 1024, 'x');
  // The chunk size line is hexadecimal: 100000 is 1048576, exactly the length of the piece. No
  // closing zero-length chunk is ever sent, so to the service a chunked body has no end.
  std::string chunk = chunked ? "100000\r\n" + piece + "\r\n" : piece;
  // The offset within the current chunk. It outlives one round of the loop, so a partial write
  // goes on where it stopped and the chunk framing stays intact.
  std::size_t at = 0;
  // Turns false once the service has ended its side. A closed socket stays readable, so polling on
  // for input would spin without ever getting to write.
  bool open = true;
  auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline && (sent.bytes < body_bytes || sent.answer.find("\r\n\r\n") == std::string::npos)) {
    pollfd ready{fd, static_cast<short>((open ? POLLIN : 0) | (sent.bytes < body_bytes ? POLLOUT : 0)), 0};
    // Nothing happened for a second: go round again, so that the deadline is looked at.
    if (poll(&ready, 1, 1000) <= 0) continue;
    // Reading comes before writing, so an early answer is picked up while there is still body to
    // send.
    if (ready.revents & POLLIN) {
      char buffer[4096];
      ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got > 0) sent.answer.append(buffer, static_cast<std::size_t>(got));
      open = got > 0;
    } else if (ready.revents & POLLOUT) {
      // MSG_DONTWAIT keeps a full buffer from blocking here, where the answer could no longer be
      // read. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
      // that would end the test process.
      ssize_t put = send(fd, chunk.data() + at, chunk.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
      // EAGAIN only means that the buffer is full. Any other error means that the connection takes
      // no more.
      if (put < 0 && errno != EAGAIN) break;
      if (put > 0) at += static_cast<std::size_t>(put);
      if (at == chunk.size()) {
        at = 0;
        // Counts the piece without its chunk framing, and only once the whole chunk has been
        // handed over.
        sent.bytes += piece.size();
      }
    } else {
      // Neither readable nor writable leaves an error or a hang-up, after which polling again
      // would return at once.
      break;
    }
  }
  return sent;
}

// A depth of 3 gives [[[]]]. The text is well-formed JSON at each depth, so a refusal is about the
// nesting and not the syntax.
std::string nested_value(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(HostileClientsTest, ValuesNestedTooDeepAreRefusedBeforeAnythingReadsThem) {
  struct Case {
    const char* name;
    const char* user;
    std::string path;
    std::string body;
  };
  // 100000 levels are enough to exhaust the stack of code that recurses once a level, which would
  // end the process and not just the request.
  std::string deep = nested_value(100000);
  // The body's own object is a level too: 64 arrays inside it make 65 and are refused, while the
  // 63 at the end of the test make 64 and are accepted.
  const Case cases[] = {
      {"a new workspace", sample::kNoWorkspaceId, "/api/v1/workspaces", R"({"name": "Deep", "slug": "deep", "x": )" + deep + "}"},
      {"a category", sample::kStaffId, "/api/v1/categories", R"({"name": )" + deep + "}"},
      {"received units", sample::kStaffId, kDriver + "/receive", R"({"quantity": 1, "note": )" + deep + "}"},
      {"new serials", sample::kStaffId, kDriver + "/serials/generate", R"({"count": 1, "x": )" + deep + "}"},
      {"just past the limit", sample::kStaffId, "/api/v1/categories", R"({"name": "A", "x": )" + nested_value(64) + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own idempotency key, so no case can be given an answer kept for another.
    httplib::Headers headers = {{"Authorization", "Bearer " + minter().id_token(c.user)},
                                {"Idempotency-Key", std::string("deep-") + c.name}};
    // Posted as raw text through the plain client, so the deep value is not built as a json object
    // in the test itself.
    auto reply = api().http().Post(c.path, headers, c.body, "application/json");
    // An empty result means that no answer came. It has to stop the test, as the next lines read
    // through it.
    ASSERT_TRUE(reply) << "no answer: the service is down";
    EXPECT_EQ(reply->status, 400);
    EXPECT_EQ(nlohmann::json::parse(reply->body)["error"], "invalid_json");
  }
  // The sign-up route is a different protocol: it names the fault in __type and not in the error
  // key, but must stop at the same kind of body.
  auto sign_up = api().http().Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService.SignUp"}},
                                   R"({"ClientId": "qmhlocalclient0000000000", "Username": )" + deep + "}",
                                   "application/x-amz-json-1.1");
  ASSERT_TRUE(sign_up) << "no answer: the service is down";
  EXPECT_EQ(sign_up->status, 400);
  EXPECT_EQ(nlohmann::json::parse(sign_up->body)["__type"], "SerializationException");
  // 63 levels inside the body's object are still a body.
  Reply within = api().send("POST", "/api/v1/categories", sample::kStaffId,
                            nlohmann::json::parse(R"({"name": "Nested", "x": )" + nested_value(63) + "}"));
  EXPECT_EQ(within.status, 201) << within.body;
}

// The Content-Length alone gives the size away, so the service can refuse on the head. Several
// cases declare one byte over 4 MiB, 4194305, to hold the limit to the exact byte.
TEST_F(HostileClientsTest, BodiesLargerThanTheirRouteTakesAreRefusedBeforeTheyAreSent) {
  const std::string site = std::string("/api/v1/sites/") + sample::kLiveSiteId;
  const std::pair<std::string, std::size_t> cases[] = {
      {"POST /api/v1/categories", 4 * 1024 * 1024 + 1},
      {"POST /", 5 * 1024 * 1024},
      {"PUT /uploads/0123456789abcdefghij", 10 * 1024 * 1024 + 1},
      // A site's design takes up to 16 MiB; the site's other routes keep 4 MiB.
      {"PUT " + site, 17 * 1024 * 1024},
      {"POST /api/v1/sites", 4 * 1024 * 1024 + 1},
      {"PUT " + site + "/collections/any", 4 * 1024 * 1024 + 1},
      {"POST " + site + "/status", 4 * 1024 * 1024 + 1},
      {"POST /api/v1/public/harbor/sites/tools/cart/items", 4 * 1024 * 1024 + 1},
  };
  for (const auto& [request_line, length] : cases) {
    SCOPED_TRACE(request_line);
    // A new connection for each case, since the declared body is not sent and the old one could
    // not carry another request.
    int fd = connect_to_service();
    ASSERT_GE(fd, 0);
    std::string head = request_line + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                      "Content-Length: " + std::to_string(length) + "\r\n\r\n";
    ASSERT_EQ(send(fd, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    // Not a byte of the body is sent: the answer comes without waiting for it.
    std::string answer = read_answer(fd, std::chrono::milliseconds(2000));
    close(fd);
    // rfind with position 0 asks whether the answer begins with this text, without searching the
    // rest of it.
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
  }
  // Up to 4 MiB is a body like any other.
  nlohmann::json large = {{"name", std::string(4 * 1024 * 1024 - 100, 'n')}};
  // 4194304 - 100 characters and the 11 of {"name":""} make 4194215 bytes, just under 4 MiB. The
  // 422 that names the field shows that the body was read and parsed, and refused only by the rule
  // on names.
  Reply read = api().send("POST", "/api/v1/categories", sample::kStaffId, large);
  EXPECT_EQ(read.status, 422) << read.body.substr(0, 200);
  EXPECT_EQ(read.json()["details"]["field"], "name");
}

// A chunked body declares no length, so its size can be known only by counting while reading.
// Without a valid token even that is not needed, and the answer is 401.
TEST_F(HostileClientsTest, ChunkedBodiesAreCappedWhileReadAndRefusedUnreadWithoutAToken) {
  // Far above each at_most below, so a service that went on reading would be plain from the number
  // of bytes it took.
  constexpr std::size_t kOffered = 256 * 1024 * 1024;
  constexpr std::size_t kMiB = 1024 * 1024;
  const std::string token = minter().id_token(sample::kStaffId);
  const std::string categories = "/api/v1/categories";
  struct Case {
    const char* name;
    std::string request_line;
    std::string authorization;
    std::size_t offered;
    std::string status;
    // The route's cap, and what the sockets' buffers held besides (loopback grows them to tens of MiB).
    std::size_t at_most;
  };
  const Case cases[] = {
      {"a token and more than the cap", "POST " + categories, "Authorization: Bearer " + token + "\r\n", kOffered,
       "HTTP/1.1 413", 48 * kMiB},
      {"no token: refused before the body is read", "POST " + categories, "", kOffered, "HTTP/1.1 401", 48 * kMiB},
      {"a token that is no token", "POST " + categories, "Authorization: Bearer nonsense\r\n", kOffered,
       "HTTP/1.1 401", 48 * kMiB},
      {"a site's design past its 16 MiB", std::string("PUT /api/v1/sites/") + sample::kLiveSiteId,
       "Authorization: Bearer " + minter().id_token(sample::kAdminId) + "\r\n", kOffered, "HTTP/1.1 413", 60 * kMiB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int fd = connect_with_small_send_buffer();
    ASSERT_GE(fd, 0);
    std::string head = c.request_line + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                       c.authorization + "Transfer-Encoding: chunked\r\n\r\n";
    Sent sent = send_while_reading(fd, head, c.offered, true);
    close(fd);
    EXPECT_EQ(sent.answer.rfind(c.status, 0), 0u) << sent.answer;
    // Both bounds leave the buffers the same room: 48 - 4 and 60 - 16 are each 44 MiB. The count
    // grows in whole MiB, so at most 47 or 59 pieces may have gone out.
    EXPECT_LT(sent.bytes, c.at_most);
  }
}

// Closing a socket with unread input makes TCP reset the connection, and a reset can discard an
// answer the client has not read yet. The service therefore has to keep taking the body for a
// while after it has answered.
TEST_F(HostileClientsTest, AClientStillSendingABodyAnsweredEarlyReadsTheAnswer) {
  // The first body is over the 4 MiB cap and has a token, the second is under the cap and has
  // none, so each early answer has a different cause.
  const std::pair<std::string, std::string> cases[] = {
      {"POST /api/v1/categories HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: Bearer " +
           minter().id_token(sample::kStaffId) + "\r\nContent-Length: " + std::to_string(15 * 1024 * 1024) + "\r\n\r\n",
       "HTTP/1.1 413"},
      {"POST /api/v1/categories HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
           std::to_string(3 * 1024 * 1024) +
           "\r\n\r\n",
       "HTTP/1.1 401"},
  };
  for (const auto& [head, status] : cases) {
    SCOPED_TRACE(status);
    int fd = connect_to_service();
    ASSERT_GE(fd, 0);
    // Taken back from the head, so that the two cannot disagree. "Content-Length: " is 16
    // characters long, and stoul stops at the line end.
    std::size_t length = std::stoul(head.substr(head.find("Content-Length: ") + 16));
    // As simple clients do (Python's urllib): the head, the whole body in one write, then the answer.
    ASSERT_EQ(send(fd, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    const std::string body(length, 'x');
    std::size_t sent = 0;
    // A blocking send may take only part of the body, so it is repeated. Nothing is read until the
    // loop ends, which is what makes this client a simple one.
    while (sent < length) {
      ssize_t put = send(fd, body.data() + sent, length - sent, MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<std::size_t>(put);
    }
    std::string answer = read_answer(fd, std::chrono::milliseconds(5000));
    close(fd);
    // A short count means that the connection broke before the client had finished writing.
    EXPECT_EQ(sent, length) << "the service closed while the body was being sent";
    EXPECT_EQ(answer.rfind(status, 0), 0u) << answer;
  }
}

// Reads on past the first headers, so that a second answer on the same connection is seen as well.
std::string read_until_closed(int fd, std::chrono::milliseconds within) { return read_within(fd, within, false); }

// Counts matches that do not overlap: "aa" is found once in "aaa". The part must not be empty, or
// the search would find the same place for ever.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(HostileClientsTest, ABodyIsNeverParsedAsTheNextRequestWhateverTheMethod) {
  // The body is a whole request of its own; a service that leaves it unread answers it too.
  const std::string inner = "GET /api/v1/workspaces HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  struct Case {
    const char* method;
    const char* extra_header;
    bool chunked;
  };
  // Methods that usually carry no body stand next to those that do, with an unknown one, a chunked
  // body and a Range header, since each may take another way through the server's reading of
  // bodies.
  const Case cases[] = {
      {"GET", "", false},     {"HEAD", "", false},   {"OPTIONS", "", false}, {"OPTIONS", "", true},
      {"TRACE", "", false},   {"POST", "", false},   {"PUT", "", false},     {"PATCH", "", false},
      {"DELETE", "", false},  {"BREW", "", false},   {"POST", "Range: lines=1-2\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + (c.chunked ? " chunked" : "") + " " + c.extra_header);
    std::string body = inner;
    if (c.chunked) {
      std::ostringstream size;
      // Chunk sizes are written in hexadecimal. The inner request is 52 bytes long, so its size
      // line reads 34.
      size << std::hex << inner.size();
      body = size.str() + "\r\n" + inner + "\r\n0\r\n\r\n";
    }
    // A request has either a chunked body or a Content-Length, not both, so there is one way to
    // tell where the body ends.
    std::string request = std::string(c.method) + " /api/v1/products HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                          c.extra_header +
                          (c.chunked ? "Transfer-Encoding: chunked\r\n" : "Content-Length: " + std::to_string(body.size()) + "\r\n") +
                          "\r\n" + body;
    int fd = connect_to_service();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    // Ends the sending side only. The service sees that no further request will come and can
    // close, so the read below need not wait its full 10 seconds.
    shutdown(fd, SHUT_WR);
    std::string answers = read_until_closed(fd, std::chrono::milliseconds(10000));
    close(fd);
    // One status line is the answer to the outer request. A second one would mean that the body
    // was taken for a request, and none that the service did not answer.
    EXPECT_EQ(count_of(answers, "HTTP/1.1 "), 1u) << answers;
  }
}

TEST_F(HostileClientsTest, AHeadThatTricklesInPastItsBoundEndsTheConnection) {
  int fd = connect_to_service();
  ASSERT_GE(fd, 0);
  // No line end follows the padding, so the head never becomes whole. At half a second a byte its
  // 244 bytes would last about two minutes, well past the 20 seconds the loop allows.
  const std::string line = "GET /api/v1/workspaces HTTP/1.1\r\nX-Padding: " + std::string(200, 'p');
  auto started = Clock::now();
  bool closed = false;
  // A byte every half second: never a stall of 5 s, but the head is not whole within 10 s.
  for (std::size_t at = 0; at < line.size() && Clock::now() - started < std::chrono::seconds(20); ++at) {
    // A failed send means that the connection is already gone. MSG_NOSIGNAL makes that an error
    // value here and not a signal.
    if (send(fd, &line[at], 1, MSG_NOSIGNAL) != 1) {
      closed = true;
      break;
    }
    pollfd ready{fd, POLLIN, 0};
    // The wait for the service's word is also the half second between two bytes. Anything readable
    // before the head is complete, an answer or an orderly end, finishes the loop.
    if (poll(&ready, 1, 500) > 0) {
      char buffer[512];
      closed = recv(fd, buffer, sizeof buffer, 0) >= 0;
      break;
    }
  }
  close(fd);
  EXPECT_TRUE(closed);
  // The bound of 10 seconds with 3 to spare. It also fails a loop that ran its full 20 seconds.
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(13));
}

// The threads of this test's child process started on `data_dir`; 0 when there is none.
std::size_t service_threads(const std::filesystem::path& data_dir) {
  // Linux lists child processes under the thread that started them, so all threads of the test
  // process are looked through.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    for (std::string pid; children >> pid;) {
      std::ifstream command("/proc/" + pid + "/cmdline");
      // The arguments in cmdline are separated by zero bytes. The file is read whole into a
      // string, whose find() does not stop at them. A child that has gone gives an empty line and
      // is passed over.
      std::string line((std::istreambuf_iterator<char>(command)), std::istreambuf_iterator<char>());
      if (line.find(data_dir.string()) == std::string::npos) continue;
      std::ifstream status("/proc/" + pid + "/status");
      // "Threads:" is 8 characters long, and stoul skips the blanks that follow it.
      for (std::string entry; std::getline(status, entry);)
        if (entry.rfind("Threads:", 0) == 0) return std::stoul(entry.substr(8));
    }
  }
  return 0;
}

TEST_F(HostileClientsTest, WorkersAreMadeForConnectionsAndLeaveWhenIdle) {
  TempDir dir;
  // A process of its own, so that connections left by other tests do not add to its threads. Its
  // data directory is what service_threads() knows it by.
  StandInProcess fresh(dir.path());
  auto threads = [&] { return service_threads(dir.path()); };
  // Checked first because 0 stands for "process not found" and would satisfy the upper bound
  // below.
  ASSERT_GT(threads(), 0u);
  // The main thread, the second listener and a few of the libraries' own.
  EXPECT_LE(threads(), 12u);
  std::vector<int> open;
  for (int i = 0; i < 100; ++i) {
    // The same steps as connect_to_service(), but to the port of the fresh process and not the
    // shared one.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(fresh.http_port()));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) open.push_back(fd);
    else close(fd);
  }
  // With fewer connections the thread count below would prove nothing. The test stops here in that
  // case.
  ASSERT_EQ(open.size(), 100u);
  auto until = Clock::now() + std::chrono::seconds(10);
  while (threads() < 100 && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Threads start a little after their connections, hence the loop above that waits up to 10
  // seconds for them.
  EXPECT_GE(threads(), 100u) << "a connection is served by a worker of its own";
  for (int fd : open) close(fd);
  // Idle workers leave after a few seconds.
  until = Clock::now() + std::chrono::seconds(30);
  while (threads() > 12 && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // The same bound as before the connections, so the extra workers must be gone and not merely
  // fewer.
  EXPECT_LE(threads(), 12u);
}

TEST_F(HostileClientsTest, OrdinaryClientsAreAnsweredWhileIdleAndSlowConnectionsOutnumberTheWorkers) {
  // Up to 768 workers a listener: more connections than that hold back, idle or a byte a second.
  constexpr int kIdle = 300;
  // With the 300 idle ones this makes 800 open connections, 32 more than the 768 workers of a
  // listener.
  constexpr int kSlow = 500;
  std::vector<int> idle, slow;
  for (int i = 0; i < kIdle; ++i) idle.push_back(connect_to_service());
  for (int i = 0; i < kSlow; ++i) slow.push_back(connect_to_service());
  // A single failed connect would lower the load, so it stops the test before the thread is
  // started.
  ASSERT_EQ(std::count(idle.begin(), idle.end(), -1) + std::count(slow.begin(), slow.end(), -1), 0);

  // The slow ones send the start of a request line, a byte a second, for the whole test.
  std::atomic<bool> done{false};
  // The line has 33 bytes and lasts about 33 seconds at one a second. The eight rounds below take
  // about 12 seconds if each request keeps within its limit, so the slow clients are still sending
  // when the rounds end.
  std::thread trickle([&] {
    const std::string line = "GET /api/v1/workspaces HTTP/1.1\r\n";
    for (std::size_t at = 0; at < line.size() && !done; ++at) {
      for (int fd : slow) send(fd, &line[at], 1, MSG_NOSIGNAL);
      // Ten short sleeps instead of one long one, so that the thread notices the end within about
      // a tenth of a second.
      for (int tick = 0; tick < 10 && !done; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // Gives the thread time to send a first byte on the slow connections before anything is
  // measured.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  std::string token = minter().id_token(sample::kOwnerId);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto client = server().client();
    client->set_connection_timeout(5);
    auto started = Clock::now();
    auto reply = client->Get("/api/v1/workspaces", {{"Authorization", "Bearer " + token}});
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    // The clock runs from before the request, and httplib connects as part of it, so waiting for a
    // free worker counts towards the second.
    EXPECT_LT(took.count(), 1000);
    // No ASSERT here: the trickling thread must be joined below.
    EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no answer");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // The order matters: the thread is told to stop and joined before the sockets are closed.
  // Otherwise it could write to a descriptor number that had been closed and given out again.
  done = true;
  trickle.join();
  for (int fd : idle) close(fd);
  for (int fd : slow) close(fd);
}

}  // namespace
}  // namespace qmh::service::testing
