import type { Site } from '../model/Site';

/** The one open dialog of the app. The operations dialogs join with the demo pages. */
export type CommerceModal =
  | { type: 'siteCreate' }
  | { type: 'siteClone'; data: Site }
  | { type: 'siteSettings'; data: Site }
  | { type: 'siteDetails'; data: Site };

export type CommerceModalType = CommerceModal['type'];

export const WIDE_MODAL_KINDS: ReadonlySet<string> = new Set(['product', 'promotion', 'productDetails', 'promotionDetails', 'siteCreate', 'siteSettings', 'siteDetails']);
