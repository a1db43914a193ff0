const FRAME_LIFETIME_MS = 1000;

/** Prints a self-contained HTML page through the web view's print dialog, from a hidden frame. */
export function printHtmlDocument(html: string): void {
  const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  const frame = document.createElement('iframe');
  frame.setAttribute('aria-hidden', 'true');
  frame.tabIndex = -1;
  Object.assign(frame.style, { position: 'fixed', right: '0', bottom: '0', width: '1px', height: '1px', border: '0', opacity: '0' });
  frame.addEventListener(
    'load',
    () => {
      frame.contentWindow?.focus();
      frame.contentWindow?.print();
      setTimeout(() => {
        // The frame took the focus to print; removing it would drop the focus onto the page's body.
        const hadFocus = document.activeElement === frame;
        frame.remove();
        if (hadFocus && opener?.isConnected) opener.focus({ preventScroll: true });
      }, FRAME_LIFETIME_MS);
    },
    { once: true },
  );
  frame.srcdoc = html;
  document.body.appendChild(frame);
}
