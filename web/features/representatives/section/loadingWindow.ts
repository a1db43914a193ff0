/**
 * What the section loads: returns from the earlier of January 1 and the 1st of the month five months
 * back, so every period and the six-month trend are covered; sales a year before that, so payments
 * in the window on older invoices count too.
 */
export function loadingWindow(now: Date = new Date()): { from: Date; salesFrom: Date } {
  const january = new Date(now.getFullYear(), 0, 1);
  const fiveBack = new Date(now.getFullYear(), now.getMonth() - 5, 1);
  const from = january < fiveBack ? january : fiveBack;
  return { from, salesFrom: new Date(from.getFullYear() - 1, from.getMonth(), 1) };
}
