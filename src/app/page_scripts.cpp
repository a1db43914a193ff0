/*
 * Builds the two halves of the page-to-host bridge as script text with the app's origin filled in.
 * The page half numbers each call, keeps its promise in a map and posts the call to its own
 * window; the relay half picks it up, passes it to the native handler and posts the reply back
 * under the same id. Both halves hear every such post, and the qmhBridge tag tells each which ones
 * to take. Channel messages and host events come back without a call id: the host calls a function
 * of the relay, which posts them on to the page half.
 */
#include "app/page_scripts.h"

namespace qmh::app {

namespace {

// Replaces every "@ORIGIN@" with the JSON-quoted origin.
std::string with_origin(std::string_view script, std::string_view origin) {
  // The origin is put between quotes as it stands, without escaping, so it must hold no quote,
  // backslash or line break.
  std::string quoted = "\"" + std::string(origin) + "\"";
  std::string out(script);
  for (std::size_t at = out.find("@ORIGIN@"); at != std::string::npos; at = out.find("@ORIGIN@", at)) {
    // 8 is the length of "@ORIGIN@"; the two must change together.
    out.replace(at, 8, quoted);
    // The search goes on behind the inserted text, so the loop ends even for an origin that
    // contains the marker itself.
    at += quoted.size();
  }
  return out;
}

// PIECE_LENGTH is 262144 UTF-16 units: a message of 600000 goes as pieces of 262144, 262144 and
// 75712, then {"pieces": key} claims it. When a cut would fall after a high surrogate, that piece
// is one unit shorter and the next starts with the whole pair. The key joins a UUID made per
// document with a counter, so long calls under way together do not mix, and it holds no colon,
// which MessagePieces::add needs to split it from the text. If a piece is rejected, the rest is
// not sent and the call is answered with ok false.
constexpr std::string_view kRelay = R"JS((function () {
  'use strict';
  const ORIGIN = @ORIGIN@;
  // Only the app's own pages: a blob:, about: or data: document shares
  // the origin but is none of them.
  if (window.top !== window || !window.location.href.startsWith(ORIGIN + '/')) return;
  const handler = window.webkit.messageHandlers.qmh;
  // The host delivers channel messages by calling this in this world.
  window.__qmhDeliver = function (channel, message) {
    window.postMessage({ qmhBridge: 'channel', channel: channel, message: message }, ORIGIN);
  };
  window.__qmhDeliverEvent = function (detail) {
    window.postMessage({ qmhBridge: 'event', detail: detail }, ORIGIN);
  };
  // Only a click of the user's (never one a script makes) in this frame is
  // reported, before the page's own listeners run, and it holds for that
  // click's own navigation: its end is reported once the click's task is over.
  function linkOf(event) {
    for (const node of event.composedPath()) {
      if ((node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement) && node.href) return node.href;
      if (node instanceof SVGAElement && node.href.baseVal) return new URL(node.href.baseVal, node.baseURI).href;
    }
    return null;
  }
  function reportClick(report) {
    window.webkit.messageHandlers.qmhFollowedLink.postMessage(JSON.stringify(report));
  }
  window.addEventListener('click', function (event) {
    if (!event.isTrusted) return;
    reportClick({ link: linkOf(event) });
    setTimeout(function () { reportClick({ ended: true }); }, 0);
  }, true);
  // The page's theme is the data-theme of its root element.
  let reportedTheme = null;
  function reportTheme() {
    const root = document.documentElement;
    const theme = root && root.getAttribute('data-theme');
    if (!theme || theme === reportedTheme) return;
    reportedTheme = theme;
    window.webkit.messageHandlers.qmhPageTheme.postMessage(theme);
  }
  new MutationObserver(reportTheme).observe(document, { attributes: true, attributeFilter: ['data-theme'], subtree: true });
  // The page sends its arguments as JSON text already; the message is
  // written around it, never parsed again.
  function messageOf(data) {
    const name = JSON.stringify(String(data.name));
    if (data.bytes !== undefined) return '{"name":' + name + ',"bytes":' + JSON.stringify(String(data.bytes)) + '}';
    return '{"name":' + name + ',"args":' + String(data.argsJson) + '}';
  }
  // A long message crosses in pieces, each one quickly, and the call then
  // claims them; a piece never ends between the two halves of a character.
  // The host takes one piece at a time and answers it, so the window runs
  // between them.
  const pieces = window.webkit.messageHandlers.qmhMessagePiece;
  const PIECE_LENGTH = 1 << 18;
  const documentKey = crypto.randomUUID();
  let nextPieces = 1;
  function send(message) {
    if (message.length <= PIECE_LENGTH) return handler.postMessage(message);
    const key = documentKey + '-' + nextPieces++;
    function sendFrom(at) {
      if (at >= message.length) return handler.postMessage(JSON.stringify({ pieces: key }));
      let end = Math.min(at + PIECE_LENGTH, message.length);
      const last = message.charCodeAt(end - 1);
      if (end < message.length && last >= 0xD800 && last <= 0xDBFF) end -= 1;
      return pieces.postMessage(key + ':' + message.slice(at, end)).then(function () { return sendFrom(end); });
    }
    return sendFrom(0);
  }
  window.addEventListener('message', function (event) {
    // Only the top frame itself may call: sub-frames post with their own
    // window as source, other origins with their own origin.
    if (event.source !== window || event.origin !== ORIGIN) return;
    const data = event.data;
    if (!data || data.qmhBridge !== 'call' || typeof data.id !== 'number') return;
    function answer(reply) { window.postMessage({ qmhBridge: 'reply', id: data.id, reply: reply }, ORIGIN); }
    function refuse(error) { answer(JSON.stringify({ ok: false, error: String(error && error.message || error) })); }
    // Every call is answered, whatever goes wrong on the way.
    new Promise(function (resolve) { resolve(send(messageOf(data))); }).then(answer, refuse);
  });
})();)JS";

// Arguments are encoded before the call enters the pending map, so a throw there rejects the
// promise and leaves no entry behind. An entry is removed before it settles, so a second reply
// with the same id is ignored. Base64 input is read 32768 bytes at a time, because apply turns
// each byte into an argument and engines limit their number: 70000 bytes take steps of 32768,
// 32768 and 4464. The shell listener sits on the body and the opener's on the window, so the
// shell's runs first, and its preventDefault keeps a _blank link from opening twice.
constexpr std::string_view kPageHost = R"JS((function () {
  'use strict';
  const ORIGIN = @ORIGIN@;
  // Only the app's own pages: a blob:, about: or data: document shares
  // the origin but is none of them.
  if (window.top !== window || !window.location.href.startsWith(ORIGIN + '/')) return;
  const pending = new Map();
  const channels = new Map();
  let nextId = 1;
  let nextChannel = 1;
  window.addEventListener('message', function (event) {
    if (event.source !== window || event.origin !== ORIGIN) return;
    const data = event.data;
    if (data && data.qmhBridge === 'channel') {
      const listener = channels.get(data.channel);
      if (listener) listener(data.message);
      return;
    }
    if (data && data.qmhBridge === 'event') {
      window.dispatchEvent(new CustomEvent('qmh:host-event', { detail: data.detail }));
      return;
    }
    if (!data || data.qmhBridge !== 'reply' || !pending.has(data.id)) return;
    const settle = pending.get(data.id);
    pending.delete(data.id);
    let answer;
    try { answer = JSON.parse(data.reply); } catch (e) { answer = { ok: false, error: 'malformed reply' }; }
    if (answer.ok) settle.resolve(answer.value === undefined ? null : answer.value);
    else settle.reject(String(answer.error));
  });
  // A raw-bytes payload travels as Base64 beside the name.
  function base64(bytes) {
    const view = bytes instanceof ArrayBuffer ? new Uint8Array(bytes)
                                              : new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let binary = '';
    for (let i = 0; i < view.length; i += 0x8000) binary += String.fromCharCode.apply(null, view.subarray(i, i + 0x8000));
    return btoa(binary);
  }
  // The arguments travel as JSON text: what JSON cannot hold (a cycle, a
  // BigInt, a function) is refused at once instead of never answering.
  function argumentsJson(name, args) {
    let json;
    try {
      json = JSON.stringify(args === undefined ? {} : args);
    } catch (error) {
      throw 'The arguments of ' + name + ' cannot be sent to the host: ' + String(error && error.message || error);
    }
    if (typeof json !== 'string') throw 'The arguments of ' + name + ' cannot be sent to the host: not a JSON value';
    return json;
  }
  function invoke(name, args) {
    return new Promise(function (resolve, reject) {
      const call = { qmhBridge: 'call', id: nextId++, name: String(name) };
      if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) call.bytes = base64(args);
      else call.argsJson = argumentsJson(call.name, args);
      pending.set(call.id, { resolve: resolve, reject: reject });
      window.postMessage(call, ORIGIN);
    });
  }
  Object.defineProperty(window, '__QMH_HOST__', {
    value: Object.freeze({
      invoke: invoke,
      createChannel: function (onMessage) {
        const id = nextChannel++;
        channels.set(id, onMessage);
        return id;
      },
      closeChannel: function (id) { channels.delete(id); },
    }),
    writable: false, configurable: false, enumerable: false,
  });

  // Dialog: alert shows nothing the page waits for; confirm answers a promise.
  window.alert = function (message) {
    invoke('plugin:dialog|message', { message: String(message) }).catch(function () {});
  };
  window.confirm = function (message) {
    return invoke('plugin:dialog|confirm', { message: String(message) });
  };

  // Shell: external links with target _blank open in the system handler.
  function attachShellListener() {
    document.body.addEventListener('click', function (event) {
      let element = event.target;
      while (element && element.tagName !== 'A') element = element.parentElement;
      if (!element) return;
      const href = element.href;
      if (href && /^(https?:\/\/|mailto:|tel:)/.test(href) && element.target === '_blank') {
        invoke('plugin:shell|open', { path: href }).catch(function () {});
        event.preventDefault();
      }
    });
  }
  if (document.readyState === 'complete' || document.readyState === 'interactive') attachShellListener();
  else window.addEventListener('DOMContentLoaded', attachShellListener, true);

  // Opener: Ctrl- or Shift-clicks (and _blank links the shell left alone).
  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find(function (node) {
      return node instanceof HTMLAnchorElement || (node && node.tagName === 'A');
    });
    if (!anchor || !anchor.href) return;
    if (!(anchor.target === '_blank' || event.ctrlKey || event.shiftKey)) return;
    let url;
    try { url = new URL(anchor.href); } catch (e) { return; }
    if (['http:', 'https:', 'mailto:', 'tel:'].indexOf(url.protocol) === -1) return;
    event.preventDefault();
    invoke('plugin:opener|open_url', { url: url.toString() }).catch(function () {});
  });
})();)JS";

}  // namespace

// The origin must come without a trailing slash: the script looks for the origin plus "/" at the
// start of the page's address and compares event.origin with it exactly.
std::string bridge_relay_script(std::string_view origin) { return with_origin(kRelay, origin); }
// Needs the same origin as the relay script, since each half posts with it as the target and drops
// messages from any other.
std::string page_host_script(std::string_view origin) { return with_origin(kPageHost, origin); }

}  // namespace qmh::app
