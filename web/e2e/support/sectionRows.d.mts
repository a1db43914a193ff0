// Types of sectionRows.mjs, which the host's benchmark imports as plain JavaScript.
export interface Section {
  name: string;
  rows: string;
}
export const SECTIONS: readonly Section[];
export function shownSelector(section: Section, orEmpty: boolean): string;
/** Page scripts, handed to the page as source text. */
export function WATCH_SHOWN(selector: string, name: string, link?: string, heading?: string): void;
export function SHOWN_AFTER(timeoutMs: number, done: (shown: number | string) => void): void;
