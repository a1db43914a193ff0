// Page scripts shared by the Chromium and the host benchmarks of a write: the clock from the click on the button
// that writes to the first frame showing the shell's toast that reports it, timed in the page as sectionRows.mjs
// times a section (a clock outside the page would also hold the driver's click and the intervals it polls at).

// Page script: watches `button` for its click and the page for a toast saying `text`.
export function WATCH_TOAST(button, text) {
  const showing = (wanted) => [...document.querySelectorAll('[role="status"]')].some((toast) => toast.textContent?.includes(wanted));
  const state = { clicked: undefined, shown: undefined };
  window.__qmhWriteToast = state;
  button.addEventListener('click', () => (state.clicked = performance.now()), { capture: true, once: true });
  const frame = () => {
    if (state.clicked !== undefined && showing(text)) state.shown = performance.now();
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// Page script: calls `done` with the milliseconds WATCH_TOAST measured, or with why there are none.
export function TOAST_AFTER(timeoutMs, done) {
  const state = window.__qmhWriteToast;
  const deadline = performance.now() + timeoutMs;
  const poll = () => {
    if (state.shown !== undefined) done(Math.round(state.shown - state.clicked));
    else if (performance.now() > deadline) done(state.clicked === undefined ? 'no click reached the page' : 'no toast');
    else setTimeout(poll, 20);
  };
  poll();
}

// Page script: whether a toast saying `text` shows (a run waits for the last one's to go).
export function TOAST_SHOWING(text) {
  return [...document.querySelectorAll('[role="status"]')].some((toast) => toast.textContent?.includes(text));
}
