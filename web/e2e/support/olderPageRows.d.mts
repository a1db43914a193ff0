// Types of olderPageRows.mjs, which the host's benchmark imports as plain JavaScript.
export interface OlderPage {
  name: string;
  heading: string;
  rows: string;
}
export const OLDER_LINK: string;
export const OLDER_START: string;
export const OLDER_PAGES: readonly OlderPage[];
