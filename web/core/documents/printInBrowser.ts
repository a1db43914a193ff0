import { PRINT_FRAME_LIFETIME_MS } from './documentTimings';

/** Prints a PDF through a hidden frame; where the frame cannot print, the PDF opens in a new window. */
export function printInBrowser(body: Blob): Promise<void> {
  const url = URL.createObjectURL(body);
  const frame = document.createElement('iframe');
  frame.setAttribute('aria-hidden', 'true');
  frame.tabIndex = -1;
  Object.assign(frame.style, { position: 'fixed', right: '0', bottom: '0', width: '0', height: '0', border: '0' });
  return new Promise((resolve) => {
    frame.addEventListener(
      'load',
      () => {
        try {
          frame.contentWindow!.focus();
          frame.contentWindow!.print();
        } catch {
          window.open(url, '_blank');
        }
        setTimeout(() => {
          frame.remove();
          URL.revokeObjectURL(url);
        }, PRINT_FRAME_LIFETIME_MS);
        resolve();
      },
      { once: true },
    );
    frame.src = url;
    document.body.appendChild(frame);
  });
}
