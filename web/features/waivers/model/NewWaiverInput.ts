import type { WaiverLanguage } from '../templates/WaiverTemplate';

export interface NewWaiverInput {
  templateId: string;
  /** "en" when not given. */
  language?: WaiverLanguage;
  invoiceId: string | null;
  invoiceNumber: string;
  customerName: string;
  customerEmail: string;
  customerPhone: string;
  address: string;
  /** One entry per field of the template, empty when not filled. */
  details: Record<string, string>;
}
