import type { SignatureMethod, WaiverStatus } from '../model/WaiverRecord';
import type { WaiverLanguage } from '../templates/WaiverTemplate';

export interface WaiverSeedRow {
  templateId: string;
  status: WaiverStatus;
  daysAgo: number;
  method: SignatureMethod | null;
  /** The details, given the first product name of the invoice (empty when it has no line). */
  details: (firstProduct: string) => Record<string, string>;
  language: WaiverLanguage;
}

/** The demo waivers, newest first, one per recent invoice. */
export const WAIVER_SEED_ROWS: readonly WaiverSeedRow[] = [
  { templateId: 'delivery-damage', status: 'Pending signature', daysAgo: 0, method: null, details: () => ({ accessNotes: 'Second-floor office, narrow stairwell.' }), language: 'en' },
  {
    templateId: 'declined-service',
    status: 'Signed',
    daysAgo: 3,
    method: 'On screen',
    details: (firstProduct) => ({
      recommendation: `Replace remaining tires to match ${firstProduct || 'the new set'}`,
      reason: 'Tread depth at 3/32"; mismatched tires affect handling and braking.',
    }),
    language: 'en',
  },
  { templateId: 'warranty-decline', status: 'Signed', daysAgo: 6, method: 'Paper', details: () => ({ coverage: 'Protección contra riesgos en carretera por 3 años' }), language: 'es' },
  { templateId: 'delivery-damage', status: 'Signed', daysAgo: 11, method: 'On screen', details: () => ({ accessNotes: '' }), language: 'en' },
  {
    templateId: 'installation',
    status: 'Voided',
    daysAgo: 15,
    method: null,
    details: () => ({ work: 'Mount and balance four customer-supplied tires', conditions: 'Corroded lug nuts on rear axle.' }),
    language: 'en',
  },
];
