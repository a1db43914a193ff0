/*
 * Runs requests on one worker thread around a curl multi handle. Starting one creates an Exchange
 * and queues a command; the worker turns it into a Hop with its own easy handle, whose callbacks
 * feed the exchange. Redirects are not left to curl: a finished hop that redirects updates the
 * Chain and starts the next hop, so one exchange spans them all. While the worker runs, it alone
 * drives the transfers and hops_; other threads reach it through commands_ and stopping_, both
 * under mutex_, and a wakeup that ends its poll.
 */
#include "http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "http/trusted_authorities.h"

namespace qmh::http {
namespace {

struct CurlMultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlShareDeleter {
  void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
struct CurlEasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool has_header(const Headers& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [name](const auto& header) { return equals_ignoring_case(header.first, name); });
}

void remove_headers(Headers& headers, std::initializer_list<std::string_view> names) {
  std::erase_if(headers, [names](const auto& header) {
    return std::any_of(names.begin(), names.end(),
                       [&header](std::string_view name) { return equals_ignoring_case(header.first, name); });
  });
}

std::string trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string transport_error(const Url& url, std::string_view reason) {
  return "error sending request for url (" + url.serialize() + "): " + std::string(reason);
}

// The system's bundle first, then the authorities of this build: curl takes
// a blob in place of its bundle file, not beside it.
std::string trust_bundle(const std::string& extra) {
  std::string bundle;
  const char* path = nullptr;
  CurlEasy probe(curl_easy_init());
  // If curl names no bundle file, or it can't be read, the result holds just the extra
  // authorities.
  if (probe && curl_easy_getinfo(probe.get(), CURLINFO_CAINFO, &path) == CURLE_OK && path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    bundle = content.str();
  }
  // A PEM block has to begin on a line of its own, so a bundle without a final newline gets one
  // before the extra text.
  if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
  return bundle + extra;
}

}  // namespace

class HttpClient::Engine {
 public:
  explicit Engine(ClientOptions options)
      : options_(std::move(options)), trust_(trust_bundle(options_.extra_trusted_pem)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    curl_slist* connect_to = nullptr;
    for (const auto& entry : options_.connect_to) connect_to = curl_slist_append(connect_to, entry.c_str());
    connect_to_.reset(connect_to);
    multi_.reset(curl_multi_init());
    // Requests beyond the bound wait in the multi handle for a connection of
    // their host, and a finished one hands its kept connection on.
    curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, options_.max_connections_per_host);
    share_.reset(curl_share_init());
    // Every handle is driven by the worker thread alone, so the shared
    // cookie jar needs no lock callbacks.
    curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    // The thread starts last, since run uses the multi handle, the share and the options from its
    // first pass on.
    worker_ = std::thread([this] { run(); });
  }

  ~Engine() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Without the wakeup the join could wait until the worker's poll times out. After the join
    // this thread is the only one using hops_.
    curl_multi_wakeup(multi_.get());
    worker_.join();
    for (auto& [easy, hop] : hops_) {
      curl_multi_remove_handle(multi_.get(), easy);
      hop->exchange->fail_with("the HTTP client has shut down");
    }
    // The easy handles are freed here, while the multi handle, the share and the trust text they
    // refer to still exist.
    hops_.clear();
  }

  void submit(Request request, HopCheck hop_check, std::shared_ptr<Exchange> exchange) {
    post([this, request = std::move(request), hop_check = std::move(hop_check),
          exchange = std::move(exchange)]() mutable {
      // The command runs once, so it may move its captures on into the chain. The chain is shared
      // because each following hop takes it over.
      start_hop(std::make_shared<Chain>(Chain{std::move(request), std::move(hop_check), std::move(exchange), 0}));
    });
  }

  const ClientOptions& options() const { return options_; }

 private:
  // What carries over from one hop to the next.
  struct Chain {
    Request request;
    HopCheck hop_check;
    std::shared_ptr<Exchange> exchange;
    int redirects = 0;
  };

  struct Hop {
    Engine* engine = nullptr;
    std::shared_ptr<Chain> chain;
    std::shared_ptr<Exchange> exchange;
    CurlEasy easy;
    CurlList headers;
    long status = 0;
    std::string status_text;
    Headers response_headers;
    std::optional<std::string> location;
    bool head_done = false;
    char error[CURL_ERROR_SIZE] = {};
  };

  void post(std::function<void()> command) {
    {
      std::lock_guard lock(mutex_);
      commands_.push_back(std::move(command));
    }
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // command queued just before the poll is not left waiting.
    curl_multi_wakeup(multi_.get());
  }

  void run() {
    while (true) {
      std::deque<std::function<void()>> commands;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // The queue is swapped out so that commands run without the lock. A command may end in a
        // callback that posts again, which would deadlock otherwise; what it posts runs in the
        // next round.
        commands.swap(commands_);
      }
      for (auto& command : commands) command();
      drop_cancelled();
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        // Both fields are read before complete is entered, because removing the handle from the
        // multi handle invalidates the message.
        if (message->msg == CURLMSG_DONE) complete(message->easy_handle, message->data.result);
      }
      // The timeout also bounds how long a cancelled request lingers: Exchange::cancel doesn't
      // wake the worker, so an idle loop notices it after about a second at the latest.
      curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
  }

  void drop_cancelled() {
    for (auto it = hops_.begin(); it != hops_.end();) {
      if (it->second->exchange->cancelled()) {
        // The handle has to leave the multi handle before erase destroys the hop and with it the
        // easy handle.
        curl_multi_remove_handle(multi_.get(), it->first);
        it = hops_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void start_hop(std::shared_ptr<Chain> chain) {
    // A request cancelled while it was queued, or between two redirects, ends here without a
    // connection.
    if (chain->exchange->cancelled()) return;
    auto hop = std::make_unique<Hop>();
    hop->engine = this;
    hop->exchange = chain->exchange;
    hop->chain = std::move(chain);
    hop->easy.reset(curl_easy_init());
    if (!hop->easy) return hop->exchange->fail_with(transport_error(hop->chain->request.url, "out of memory"));
    configure(*hop);
    CURL* easy = hop->easy.get();
    // configure has given curl the address of the hop. Moving the unique_ptr into the map leaves
    // the Hop itself in place, so that address stays valid until the entry is removed.
    hops_.emplace(easy, std::move(hop));
    curl_multi_add_handle(multi_.get(), easy);
  }

  void configure(Hop& hop) {
    CURL* easy = hop.easy.get();
    const Request& request = hop.chain->request;
    const std::string url = request.url.serialize();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // follow handles redirects itself, so that each new address passes hop_check before curl
    // connects to it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SHARE, share_.get());
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // With NOCOPY curl keeps a pointer to the bytes, so trust_ must stay unchanged for as long as
    // an easy handle exists.
    curl_blob blob{trust_.data(), trust_.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, static_cast<long>(options_.idle_connection_max_age.count()));
    // No limit on the total time is set here: a long download may go on as long as it keeps above
    // this speed, and a stalled one ends as a timeout.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.low_speed_bytes_per_second);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.low_speed_time.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, hop.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &hop);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Engine::on_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &hop);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Engine::on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &hop);
    if (connect_to_) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect_to_.get());

    if (request.method == "HEAD") {
      // NOBODY makes curl send HEAD and not wait for the body that a Content-Length in the answer
      // may announce.
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.body) {
      // curl does not copy the body; it reads from the string in the chain, which must not change
      // while the transfer runs. The explicit size lets the body contain zero bytes. POSTFIELDS
      // would make the method POST, so the real name is set after it.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (request.method == "POST" || request.method == "PUT") {
      // As the page's own fetch does: a POST or PUT without a body says it has none, or a server may wait for one.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
      // "Name;" is how curl is told to send a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      list = curl_slist_append(list, line.c_str());
    }
    // curl would add a form type and an Expect of its own to a body.
    const bool sends_length = request.body || request.method == "POST" || request.method == "PUT";
    // A name with nothing behind its colon tells curl to leave that header out.
    if (sends_length && !has_header(request.headers, "content-type")) list = curl_slist_append(list, "Content-Type:");
    list = curl_slist_append(list, "Expect:");
    // curl uses the list during the transfer without copying it, so the hop owns it.
    hop.headers.reset(list);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, hop.headers.get());
  }

  // curl calls this once per header line. Returning the line's length lets the transfer go on;
  // another value aborts it.
  static size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto& hop = *static_cast<Hop*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // A new answer begins (after a 1xx, or the first one).
      hop.response_headers.clear();
      hop.location.reset();
      auto first_space = line.find(' ');
      auto second_space = line.find(' ', first_space + 1);
      // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, which gives status 404 and the
      // text "Not Found". A status line without a reason leaves the text empty.
      hop.status = std::strtol(std::string(line.substr(first_space + 1, 3)).c_str(), nullptr, 10);
      hop.status_text = second_space == std::string_view::npos ? "" : trim(line.substr(second_space + 1));
      return line.size();
    }
    if (trim(line).empty()) {
      // The blank line after an interim 1xx answer ends only that answer; the real head is still
      // to come.
      if (hop.status >= 100 && hop.status < 200) return line.size();
      hop.head_done = true;
      // A redirect status without a Location can't be followed, so it is published like an
      // ordinary response.
      if (is_redirect(hop.status) && hop.location) {
        // The redirect's own body is of no use: end this hop here.
        return 0;
      }
      hop.exchange->publish_head(
          ResponseHead{hop.status, hop.status_text, hop.chain->request.url.serialize(), hop.response_headers});
      return line.size();
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    std::string name = trim(line.substr(0, colon));
    std::string value = trim(line.substr(colon + 1));
    if (equals_ignoring_case(name, "location")) hop.location = value;
    hop.response_headers.emplace_back(std::move(name), std::move(value));
    return line.size();
  }

  static size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto& hop = *static_cast<Hop*>(user);
    const size_t length = size * count;
    Engine* engine = hop.engine;
    CURL* easy = hop.easy.get();
    // The reader may drain the buffer on another thread, but curl handles belong to the worker, so
    // unpausing is posted as a command. By the time it runs the hop may be finished or dropped,
    // hence the lookup in hops_.
    auto resume = [engine, easy] {
      engine->post([engine, easy] {
        if (engine->hops_.count(easy)) curl_easy_pause(easy, CURLPAUSE_CONT);
      });
    };
    // After PAUSE curl keeps this piece and delivers it again once the transfer continues, which
    // matches offer_body not storing what it refuses.
    return hop.exchange->offer_body(data, length, resume) ? length : CURL_WRITEFUNC_PAUSE;
  }

  void complete(CURL* easy, CURLcode code) {
    auto found = hops_.find(easy);
    if (found == hops_.end()) return;
    curl_multi_remove_handle(multi_.get(), easy);
    // The hop leaves the map but lives on in this local until the method returns, so follow can
    // still read its status and location.
    std::unique_ptr<Hop> hop = std::move(found->second);
    hops_.erase(found);
    const Url& url = hop->chain->request.url;
    // This comes before the result code is looked at: on_header ended the redirect by returning 0,
    // which curl reports as an error.
    if (hop->head_done && is_redirect(hop->status) && hop->location) return follow(*hop);
    if (code != CURLE_OK) {
      // curl's error buffer holds the more specific text; if it is empty, the general text for the
      // code is used.
      std::string reason = hop->error[0] ? hop->error : curl_easy_strerror(code);
      const auto kind = code == CURLE_OPERATION_TIMEDOUT ? FailureKind::timed_out : FailureKind::unreachable;
      if (hop->head_done) return hop->exchange->fail_with("error reading a body from connection: " + reason, kind);
      return hop->exchange->fail_with(transport_error(url, reason), kind);
    }
    if (!hop->head_done) return hop->exchange->fail_with(transport_error(url, "connection closed before an answer"));
    hop->exchange->finish();
  }

  // One hop further, as a browser would go: the method and body per the
  // status, credentials kept only on the same origin, and the next address
  // checked against the allow-list before anything is sent there.
  void follow(Hop& hop) {
    auto chain = hop.chain;
    Request& request = chain->request;
    // Location may be relative, so it is resolved against the address of the hop that sent it.
    auto next = parse_url(*hop.location, &request.url);
    if (!next) return chain->exchange->fail_with(transport_error(request.url, "invalid redirect: " + next.error()));
    if (!next->fragment && request.url.fragment) next->fragment = request.url.fragment;
    // The counter is raised before the test: with a limit of 2, two redirects are followed and the
    // third fails.
    if (++chain->redirects > options_.max_redirects) {
      return chain->exchange->fail_with(transport_error(request.url, "too many redirects"));
    }
    if (auto allowed = chain->hop_check(*next); !allowed) {
      return chain->exchange->fail_with(allowed.error(), FailureKind::refused);
    }
    // A POST answered with 301 or 302 becomes a GET, as does any method but GET and HEAD on 303. A
    // PUT on 302 stays a PUT, and 307 and 308 keep method and body.
    const bool to_get = ((hop.status == 301 || hop.status == 302) && request.method == "POST") ||
                        (hop.status == 303 && request.method != "GET" && request.method != "HEAD");
    if (to_get) {
      request.method = "GET";
      request.body.reset();
      remove_headers(request.headers, {"content-type", "content-length", "content-encoding", "content-language",
                                       "content-location"});
    }
    // The origins must be compared before the new address replaces the old one. The headers are
    // removed from the chain's request itself, so a later redirect back to the first origin
    // doesn't bring them back.
    if (next->origin() != request.url.origin()) remove_headers(request.headers, {"authorization", "x-tenant-id"});
    request.url = std::move(next.value());
    start_hop(std::move(chain));
  }

  ClientOptions options_;
  // Declared after options_, because its initialiser reads the extra authorities from there.
  std::string trust_;
  CurlList connect_to_;
  std::unique_ptr<CURLM, CurlMultiDeleter> multi_;
  std::unique_ptr<CURLSH, CurlShareDeleter> share_;
  std::map<CURL*, std::unique_ptr<Hop>> hops_;
  std::mutex mutex_;
  std::deque<std::function<void()>> commands_;
  bool stopping_ = false;
  std::thread worker_;
};

HttpClient::HttpClient(ClientOptions options) : engine_(std::make_unique<Engine>(std::move(options))) {}

// Defined here, where Engine is a complete type, as destroying engine_ requires.
HttpClient::~HttpClient() = default;

std::shared_ptr<Exchange> HttpClient::start(Request request, HopCheck hop_check) {
  auto exchange = std::make_shared<Exchange>(engine_->options().body_buffer_limit);
  // The exchange is returned without waiting for the worker; later failures, such as a refused
  // redirect, reach the caller through its callbacks.
  engine_->submit(std::move(request), std::move(hop_check), exchange);
  return exchange;
}

ClientOptions default_client_options() {
  ClientOptions options;
  options.extra_trusted_pem = std::string(kTrustedAuthoritiesPem);
  return options;
}

}  // namespace qmh::http
