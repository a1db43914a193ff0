import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import type { Site } from '../model/Site';
import type { CommerceDemoCustomer, CommerceDemoOrder, CommerceDemoPromotion } from '../operations/demoOperations';

/** The one open dialog of the app. */
export type CommerceModal =
  | { type: 'order'; data: CommerceDemoOrder }
  | { type: 'customer'; data: CommerceDemoCustomer }
  | { type: 'productDetails'; data: CommerceDemoProduct }
  | { type: 'promotionDetails'; data: CommerceDemoPromotion }
  | { type: 'sync' }
  | { type: 'product' }
  | { type: 'promotion' }
  | { type: 'siteCreate' }
  | { type: 'siteClone'; data: Site }
  | { type: 'siteSettings'; data: Site }
  | { type: 'siteDetails'; data: Site };

export type CommerceModalType = CommerceModal['type'];

export const WIDE_MODAL_KINDS: ReadonlySet<string> = new Set(['product', 'promotion', 'productDetails', 'promotionDetails', 'siteCreate', 'siteSettings', 'siteDetails']);
