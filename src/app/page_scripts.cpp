#include "app/page_scripts.h"

namespace qmh::app {

namespace {

// Replaces every "@ORIGIN@" with the JSON-quoted origin.
std::string with_origin(std::string_view script, std::string_view origin) {
  std::string quoted = "\"" + std::string(origin) + "\"";
  std::string out(script);
  for (std::size_t at = out.find("@ORIGIN@"); at != std::string::npos; at = out.find("@ORIGIN@", at)) {
    out.replace(at, 8, quoted);
    at += quoted.size();
  }
  return out;
}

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
  window.addEventListener('message', function (event) {
    // Only the top frame itself may call: sub-frames post with their own
    // window as source, other origins with their own origin.
    if (event.source !== window || event.origin !== ORIGIN) return;
    const data = event.data;
    if (!data || data.qmhBridge !== 'call' || typeof data.id !== 'number') return;
    const message = data.bytes === undefined ? { name: data.name, args: data.args }
                                             : { name: data.name, bytes: data.bytes };
    handler.postMessage(JSON.stringify(message)).then(
      function (reply) { window.postMessage({ qmhBridge: 'reply', id: data.id, reply: reply }, ORIGIN); },
      function (error) {
        const reply = JSON.stringify({ ok: false, error: String(error && error.message || error) });
        window.postMessage({ qmhBridge: 'reply', id: data.id, reply: reply }, ORIGIN);
      });
  });
})();)JS";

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
  function invoke(name, args) {
    return new Promise(function (resolve, reject) {
      const id = nextId++;
      pending.set(id, { resolve: resolve, reject: reject });
      const call = { qmhBridge: 'call', id: id, name: String(name) };
      if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) call.bytes = base64(args);
      else call.args = args === undefined ? {} : args;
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

std::string bridge_relay_script(std::string_view origin) { return with_origin(kRelay, origin); }
std::string page_host_script(std::string_view origin) { return with_origin(kPageHost, origin); }

}  // namespace qmh::app
