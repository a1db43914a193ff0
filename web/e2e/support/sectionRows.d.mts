// Types of sectionRows.mjs, which the host's benchmark imports as plain JavaScript.
export interface Section {
  name: string;
  rows: string;
}
export const SECTIONS: readonly Section[];
export function shownSelector(section: Section, orEmpty: boolean): string;
