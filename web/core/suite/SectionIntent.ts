import type { SuiteSection } from './SuiteSection';

export type SectionAction =
  | 'add-product'
  | 'filter-stock'
  | 'filter-attention'
  | 'show-product'
  | 'filter-in-transit'
  | 'show-shipment'
  | 'new-invoice'
  | 'filter-overdue'
  | 'filter-representative'
  | 'show-invoice'
  | 'new-return'
  | 'show-return'
  | 'new-waiver'
  | 'show-waiver'
  | 'show-representative'
  | 'show-customer';

/** Asks one section to do one thing when it opens; only the section it names receives it. */
export interface SectionIntent {
  section: SuiteSection;
  action: SectionAction;
  invoiceId?: string | number;
  customerId?: string;
  returnId?: string;
  waiverId?: string;
  representativeId?: string;
  shipmentId?: string;
  sku?: string;
  skus?: string[];
  status?: 'Low stock' | 'Out of stock';
}

/** Makes a section active and hands it the intent (none clears a pending one). */
export type OnNavigate = (section: SuiteSection, intent?: SectionIntent) => void;

/** What the section switch gives a section that takes intents. */
export interface IntentProps {
  intent: SectionIntent | null;
  onIntentHandled: () => void;
}
