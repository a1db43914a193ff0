// The suite's sections as the main navigation names them, what shows each one's first rows and the clock in the
// page that times them, shared by the Chromium and the host benchmark of opening them, so both time the same thing
// (a clock outside the page would also hold the driver's click and the intervals it polls at).

export const SECTIONS = [
  { name: 'Dashboard', rows: '.metrics[aria-busy="false"] .metric-note' },
  { name: 'Invoices', rows: '.inv-table tbody tr' },
  { name: 'Customers', rows: '.cus-table tbody tr' },
  { name: 'Representatives', rows: '.rep-table tbody tr' },
  { name: 'Waivers', rows: '.wvr-table tbody tr' },
  { name: 'Returns', rows: '.ret-table tbody tr' },
  { name: 'Transit', rows: '.transit-table tbody tr' },
  { name: 'Audit', rows: '.audit-table tbody tr' },
  { name: 'Statistics', rows: '.stats-map-state' },
  { name: 'Accounting', rows: '.acc-recent li' },
  { name: 'Inventory', rows: '.inventory-table tbody tr' },
];

/**
 * What counts as the section shown: at the sample store a section may have no rows, and its empty state counts (a
 * loading state drawn as one makes that figure smaller, never larger).
 */
export const shownSelector = (section, orEmpty) => (orEmpty ? `${section.rows}, .page .empty-state` : section.rows);

// Page script: from the click on the section's button in the main navigation (or on the `link` named `name`) to
// the first frame with a visible element of `selector` (a box of its own and not hidden, as Playwright's
// visibility), under a level-one heading reading `heading` when one is given: a page left open while the next
// one loads may show rows of the same kind.
export function WATCH_SHOWN(selector, name, link = 'nav[aria-label="Main"] button', heading = undefined) {
  const state = { clicked: undefined, shown: undefined };
  window.__qmhSectionShown = state;
  const onClick = (event) => {
    const button = event.target instanceof Element ? event.target.closest(link) : null;
    if (state.clicked === undefined && button?.textContent.trim() === name) state.clicked = performance.now();
  };
  const headed = () => heading === undefined || [...document.querySelectorAll('h1')].some((title) => title.textContent.trim() === heading);
  document.addEventListener('click', onClick, true);
  const visible = (element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  };
  const frame = () => {
    if (state.clicked !== undefined && headed() && [...document.querySelectorAll(selector)].some(visible)) {
      state.shown = performance.now();
      document.removeEventListener('click', onClick, true);
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// Page script: calls `done` with the milliseconds WATCH_SHOWN measured, or with why there are none.
export function SHOWN_AFTER(timeoutMs, done) {
  const state = window.__qmhSectionShown;
  const deadline = performance.now() + timeoutMs;
  const poll = () => {
    if (state.shown !== undefined) done(Math.round(state.shown - state.clicked));
    else if (performance.now() > deadline) done(state.clicked === undefined ? 'no click reached the page' : 'no rows');
    else setTimeout(poll, 20);
  };
  poll();
}
