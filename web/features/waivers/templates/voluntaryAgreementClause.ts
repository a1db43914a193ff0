import type { WaiverClause, WaiverLanguage } from './WaiverTemplate';

/** The last clause of every template, in each language. */
export const VOLUNTARY_AGREEMENT_CLAUSE: Readonly<Record<WaiverLanguage, WaiverClause>> = {
  en: {
    heading: 'Voluntary agreement',
    text: 'Customer acknowledges that this waiver is signed voluntarily and that Customer has read and understands its contents. Customer has had the opportunity to ask questions and seek clarification before signing.',
  },
  es: {
    heading: 'Acuerdo voluntario',
    text: 'El Cliente reconoce que firma esta exoneración de manera voluntaria y que ha leído y comprende su contenido. El Cliente ha tenido la oportunidad de hacer preguntas y de solicitar aclaraciones antes de firmar.',
  },
};
