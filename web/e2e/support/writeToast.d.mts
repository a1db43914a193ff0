// Types of writeToast.mjs, which the host's benchmark imports as plain JavaScript.
/** Page scripts, handed to the page as functions or as source text. */
export function WATCH_TOAST(button: Element, text: string): void;
export function TOAST_AFTER(timeoutMs: number, done: (shown: number | string) => void): void;
export function TOAST_SHOWING(text: string): boolean;
