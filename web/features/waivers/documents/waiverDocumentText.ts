import { fixedT } from '../../../core/i18n/fixedT';
import { localeFor } from '../../../core/i18n/moduleLanguage';
import { BUSINESS_TIME_ZONE } from '../../../core/dates/businessTimeZone';
import { fillWaiverText } from '../templates/fillWaiverText';
import type { WaiverTemplate } from '../templates/WaiverTemplate';
import type { WaiverDocumentInput } from './WaiverDocumentInput';

const FIELD_BLANK = '_'.repeat(16);

/** The documents' texts, in the waiver's own language whatever the interface shows. */
export const waiverDocumentT = (template: WaiverTemplate) => fixedT(template.language, 'waivers');

/** A long date ("March 5, 2026", "5 de marzo de 2026") in the waiver's language, as the business's day. */
export function waiverLongDate(value: string | null | undefined, template: WaiverTemplate): string {
  const date = value ? new Date(value) : new Date();
  if (Number.isNaN(date.getTime())) return '';
  return new Intl.DateTimeFormat(localeFor(template.language), { year: 'numeric', month: 'long', day: 'numeric', timeZone: BUSINESS_TIME_ZONE }).format(date);
}

/** Each clause as heading and filled text; the blank variant puts a line of underscores for every field. */
export function waiverClauses({ template, data, blank }: WaiverDocumentInput, business: string): { heading: string; text: string }[] {
  const values = blank ? Object.fromEntries(template.fields.map((field) => [field.key, FIELD_BLANK])) : (data.details ?? {});
  return template.clauses.map((clause) => ({ heading: clause.heading, text: fillWaiverText(clause.text, values, business) }));
}

/** "Name · location" of the store, empty parts left out. */
export const storeLine = (store: { name: string; location: string }) => [store.name, store.location].filter((part) => part.trim() !== '').join(' · ');
