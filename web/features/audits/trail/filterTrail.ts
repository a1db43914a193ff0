import type { MovementSeverity, TrailEvent } from './TrailEvent';

export const TRAIL_PAGE_SIZE = 25;

export interface TrailFilters {
  search: string;
  severity: MovementSeverity | 'All';
  action: string | 'All';
}

const SEARCHED_FIELDS = ['id', 'timestamp', 'product', 'sku', 'action', 'eventType', 'previousValue', 'newValue', 'performedBy', 'severity', 'location', 'detail'] as const;

/** A time to sort by; an unreadable one sorts after every readable one. */
const sortTime = (event: TrailEvent) => {
  const time = Date.parse(event.timestamp);
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

/**
 * The loaded events that pass the search and both lists, newest first by time as the date column reads:
 * the service answers in movement order, which a movement recorded late breaks. Equal times keep that order.
 */
export function filterTrail(events: readonly TrailEvent[], filters: TrailFilters): TrailEvent[] {
  const search = filters.search.trim().toLowerCase();
  return events
    .filter(
      (event) =>
        (!search || SEARCHED_FIELDS.map((field) => event[field]).join(' ').toLowerCase().includes(search)) &&
        (filters.severity === 'All' || event.severity === filters.severity) &&
        (filters.action === 'All' || event.action === filters.action),
    )
    .sort((a, b) => (sortTime(a) === sortTime(b) ? 0 : sortTime(b) > sortTime(a) ? 1 : -1));
}

export interface TrailPageView {
  rows: TrailEvent[];
  page: number;
  pageCount: number;
  from: number;
  to: number;
}

/** One page of the filtered events; a page past the end shows the last one. */
export function trailPage(filtered: readonly TrailEvent[], chosenPage: number): TrailPageView {
  const pageCount = Math.max(1, Math.ceil(filtered.length / TRAIL_PAGE_SIZE));
  const page = Math.min(chosenPage, pageCount);
  const start = (page - 1) * TRAIL_PAGE_SIZE;
  const rows = filtered.slice(start, start + TRAIL_PAGE_SIZE);
  return { rows, page, pageCount, from: rows.length ? start + 1 : 0, to: start + rows.length };
}

/** The distinct actions of the loaded events, in order of first appearance. */
export const trailActions = (events: readonly TrailEvent[]): string[] => [...new Set(events.map((event) => event.action))];

/** Older events appended after the loaded ones, without an id twice. */
export function appendOlderEvents(loaded: readonly TrailEvent[], older: readonly TrailEvent[]): TrailEvent[] {
  const ids = new Set(loaded.map((event) => event.id));
  return [...loaded, ...older.filter((event) => !ids.has(event.id))];
}
